#include "platform/UserInterface.h"

#include <QDebug>
#include <QDir>

#include <utility>

namespace quillory {
namespace {

class AbsentUser : public UserInterface {
public:
    Answer Ask(const Question& question, QObject*) override
    {
        qWarning().noquote() << question.message << question.explanation;
        return Answer::Cancel;
    }
    std::optional<FileChoice> ChooseFile(const FileRequest&, QObject*) override { return std::nullopt; }
    std::unique_ptr<Progress> ShowProgress(const QString&, int, QObject*) override
    {
        return std::make_unique<Progress>();
    }
    void ShowBusy(bool) override {}
    bool OpenUrl(const QUrl&) override { return false; }
    void RequestQuit() override {}
};

UserInterface* current = nullptr;
int busyDepth = 0;

} // namespace

UserInterface& User()
{
    static AbsentUser absent;
    return current ? *current : absent;
}

UserInterface* SetUserInterface(UserInterface* userInterface)
{
    return std::exchange(current, userInterface);
}

Busy::Busy()
{
    if (busyDepth++ == 0)
        User().ShowBusy(true);
}

Busy::~Busy()
{
    if (--busyDepth == 0)
        User().ShowBusy(false);
}

void MsgBox(const QString& message)
{
    User().Ask({.message = message}, nullptr);
}

void OpenOnDesktop(const QUrl& url, QObject* parent)
{
    if (User().OpenUrl(url))
        return;
    const QString named = url.isLocalFile() ? QDir::toNativeSeparators(url.toLocalFile()) : url.toString();
    User().Ask({.message = "Could not open " + named + ".",
                .explanation = "This desktop has no program to open it.",
                .icon = Question::Icon::Caution},
               parent);
}

} // namespace quillory
