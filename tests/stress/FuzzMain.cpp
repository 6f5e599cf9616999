// libFuzzer's entries, for scripts/fuzz. QUILLORY_READER names the reader, and its samples are written to the
// folder QUILLORY_CORPUS. Without a name the program lists the readers.
#include "platform/Files.h"
#include "stress/Readers.h"
#include "support/TestApplication.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <iostream>

using namespace quillory;

namespace {

const Reader* chosen = nullptr;

} // namespace

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** argv)
{
    const auto found = std::ranges::find(Readers(), qgetenv("QUILLORY_READER").toStdString(), &Reader::name);
    if (found == Readers().end()) {
        for (const Reader& reader : Readers())
            std::cout << reader.name << '\n';
        std::exit(qEnvironmentVariableIsSet("QUILLORY_READER") ? EXIT_FAILURE : EXIT_SUCCESS);
    }
    chosen = &*found;

    // Never destroyed: libFuzzer ends by exit(), when some of Qt's own statics have gone already.
    static int argumentCount = 1;
    [[maybe_unused]] static const auto* application = new TestApplication(argumentCount, *argv);
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
        if (type == QtFatalMsg)
            std::cerr << message.toStdString() << '\n';
    });

    if (const QString corpus = qEnvironmentVariable("QUILLORY_CORPUS"); !corpus.isEmpty()) {
        int number = 0;
        for (const QByteArray& sample : chosen->samples())
            ReplaceFile(ChildPath(corpus, u"sample-%1"_qs.arg(++number)), sample);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Feed(*chosen, QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    return 0;
}
