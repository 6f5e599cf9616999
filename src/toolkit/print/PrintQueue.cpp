#include "toolkit/print/PrintQueue.h"

#include <cups/cups.h>

#include <memory>

namespace quillory::PrintQueue {
namespace {

QString LastError()
{
    return QString::fromUtf8(cupsLastErrorString()).trimmed();
}

bool Failed(ipp_status_t status)
{
    return status > IPP_STATUS_OK_EVENTS_COMPLETE;
}

} // namespace

std::optional<QString> Refusal(const QString& printer)
{
    const QByteArray name = printer.section(u'/', 0, 0).toUtf8();
    const QByteArray instance = printer.section(u'/', 1).toUtf8();
    const std::unique_ptr<cups_dest_t, void (*)(cups_dest_t*)> dest(
        cupsGetNamedDest(CUPS_HTTP_DEFAULT, name.constData(),
                         instance.isEmpty() ? nullptr : instance.constData()),
        [](cups_dest_t* found) { cupsFreeDests(1, found); });
    if (!dest)
        return Failed(cupsLastError()) ? LastError() : QString("the print service does not know it");

    const char* accepting = cupsGetOption("printer-is-accepting-jobs", dest->num_options, dest->options);
    if (accepting && QByteArray(accepting) == "false")
        return QString("it is not accepting jobs");
    return {};
}

std::optional<QString> JobRefusal()
{
    if (!Failed(cupsLastError()))
        return {};
    const QString reason = LastError();
    return reason.isEmpty() ? QString("the print service gave no reason") : reason;
}

} // namespace quillory::PrintQueue
