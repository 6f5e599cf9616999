#include "app/OpenFailures.h"

#include "model/Document.h"
#include "platform/Files.h"

namespace quillory {

OpenFailure FailureOf(const QString& file, const std::exception& error)
{
    if (dynamic_cast<const NewerSchema*>(&error))
        return {file, NewerSchema().Message(), true};
    if (const auto* fileError = dynamic_cast<const FileError*>(&error))
        return {file, fileError->Reason()};
    if (dynamic_cast<const NotADocument*>(&error))
        return {file, NotADocument().Message()};
    // Something the document's pages could not take: it is no document of this program as far as the user
    // can tell, and the detail is for whoever reports it.
    return {file, NotADocument().Message() + u' ' + QString::fromUtf8(error.what()).simplified()};
}

Question CouldNotOpen(const QList<OpenFailure>& failures, qsizetype leftOut, qsizetype most)
{
    QStringList lines;
    for (const OpenFailure& failure : failures)
        lines << failure.file + ": " + failure.reason;
    if (failures.size() == 1)
        lines = QStringList{failures.constFirst().file};
    if (leftOut > 0) {
        if (!lines.isEmpty())
            lines << QString();
        const QString files = leftOut == 1 ? "1 more file was" : QString("%1 more files were").arg(leftOut);
        lines << files + QString(" left out: at most %1 open at once.").arg(most);
    }
    if (failures.isEmpty())
        return {lines.join(u'\n')};
    if (failures.size() == 1)
        return {failures.constFirst().reason, lines.join(u'\n')};
    return {QString("%1 files could not be opened.").arg(failures.size()), lines.join(u'\n')};
}

} // namespace quillory
