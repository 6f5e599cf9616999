#include "platform/UserInterface.h"

#include <QDebug>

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
    void OpenUrl(const QUrl&) override {}
    void RequestQuit() override {}
};

UserInterface* current = nullptr;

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

void MsgBox(const QString& message)
{
    User().Ask({.message = message}, nullptr);
}

} // namespace quillory
