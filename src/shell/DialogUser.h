// The user interface of the running program: real dialogs, and the desktop for web addresses.
#pragma once

#include "platform/UserInterface.h"

#include <QtGlobal>

#include <functional>

namespace quillory {

// Plugged in for as long as it lives.
class DialogUser : public UserInterface {
    Q_DISABLE_COPY_MOVE(DialogUser)

public:
    explicit DialogUser(std::function<void()> requestQuit);
    ~DialogUser() override;

    Answer Ask(const Question& question, QObject* parent) override;
    std::optional<FileChoice> ChooseFile(const FileRequest& request, QObject* parent) override;
    std::unique_ptr<Progress> ShowProgress(const QString& caption, int maximum, QObject* parent) override;
    void ShowBusy(bool busy) override;
    bool OpenUrl(const QUrl& url) override;
    void RequestQuit() override { m_requestQuit(); }

private:
    std::function<void()> m_requestQuit;
    UserInterface* m_previous;
};

} // namespace quillory
