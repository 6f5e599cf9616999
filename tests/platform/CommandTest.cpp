#include "platform/Command.h"

#include "platform/Database.h"
#include "support/ScriptedUser.h"
#include "support/Test.h"

#include <QPushButton>

namespace quillory {
namespace {

TEST(Command, CommitsWhatIsBeingTypedFirst)
{
    QStringList order;
    std::optional<PendingEdit> edit;
    edit.emplace([&] {
        edit.reset();
        order << "commit";
    });
    QPushButton button;
    ConnectCommand(&button, &QPushButton::clicked, &button, [&] { order << "command"; });

    button.click();
    button.click();

    EXPECT_THAT(order, ElementsAre("commit", "command", "command"));
}

TEST(Command, AFailureBecomesItsMessageAndOnlyAFaultQuits)
{
    ScriptedUser user;
    EXPECT_FALSE(RunCommand([] { Database().Execute("DROP TABLE Nothing"); }));
    EXPECT_THAT(user.messages, ElementsAre("Database Error: 1\n\nno such table: Nothing"));
    EXPECT_FALSE(user.quitRequested);

    EXPECT_FALSE(RunCommand([] { throw std::logic_error("fault"); }));
    EXPECT_THAT(user.messages.last(), HasText("Quillory has encountered a problem"));
    EXPECT_TRUE(user.quitRequested);
}

} // namespace
} // namespace quillory
