#include "platform/Command.h"
#include "support/ScriptedUser.h"
#include "support/Test.h"
#include "toolkit/PrintServer.h"
#include "toolkit/print/Printer.h"

#include <QPrinter>

#include <unistd.h>

#include <functional>
#include <optional>

namespace quillory {
namespace {

class QueuePrinting : public testing::Test {
protected:
    void SetUp() override
    {
        if (!PrintServer::Installed())
            GTEST_SKIP() << "cupsd is not installed";
        if (::geteuid() != 0)
            GTEST_SKIP() << "a private print service of this kind runs only for the superuser";
        server.emplace();
        previous = SetPrintDialogs({{}, [](QPrinter& printer, QWidget*) {
                                        printer.setOutputFormat(QPrinter::NativeFormat);
                                        printer.setPrinterName(PrintServer::Queue());
                                        return printer.printerName() == PrintServer::Queue();
                                    }});
    }
    void TearDown() override
    {
        if (server)
            SetPrintDialogs(previous);
    }

    // Prints one sheet as a command does; `meanwhile` runs after the dialog, while the job is made.
    void Print(const std::function<void()>& meanwhile = [] {})
    {
        RunCommand([&] {
            RunPrintJob(PageSetupFromText({}), "Sheet", nullptr, [&](PrintJob& job) {
                job.NextPage();
                job.Draw(PrintSheet::Text{"Sheet", {100, 100}, {}});
                meanwhile();
            });
        });
    }

    std::optional<PrintServer> server;
    PrintDialogs previous;
    ScriptedUser user;
};

TEST_F(QueuePrinting, AQueueThatTakesNoJobsIsNamedAndOneThatDoesGetsTheJob)
{
    const QString refused = "The printer '" + PrintServer::Queue() + "' did not take the print job";

    server->Accept(false);
    Print();
    ASSERT_EQ(user.messages.size(), 1);
    EXPECT_THAT(user.messages[0], HasText(refused));
    EXPECT_THAT(user.messages[0], HasText("not accepting jobs"));
    EXPECT_EQ(server->Jobs(), 0);

    server->Accept(true);
    Print();
    EXPECT_EQ(user.messages.size(), 1);
    EXPECT_EQ(server->Jobs(), 1);

    Print([&] { server->Accept(false); }); // refused only once the dialog has closed
    ASSERT_EQ(user.messages.size(), 2);
    EXPECT_THAT(user.messages[1], HasText(refused));
    EXPECT_EQ(server->Jobs(), 1);
}

} // namespace
} // namespace quillory
