// A user who gives prepared answers and remembers what was shown.
#pragma once

#include "platform/UserInterface.h"

#include <QQueue>

namespace quillory {

// Plugged in for as long as it lives. When the prepared answers have run out it cancels.
class ScriptedUser : public UserInterface {
    Q_DISABLE_COPY_MOVE(ScriptedUser)

public:
    ScriptedUser();
    ~ScriptedUser() override;

    QQueue<Answer> answers; // for questions that offer a choice
    QQueue<FileChoice> files;

    QStringList messages;
    QList<Question> questions;
    QList<FileRequest> fileRequests;
    QStringList progressCaptions;
    QList<bool> busyShown; // each time that the program began or ended showing that it is busy
    QList<QUrl> openedUrls;
    bool quitRequested = false;
    bool desktopOpens = true; // whether the desktop has a program for what it is handed

    Answer Ask(const Question& question, QObject* parent) override;
    std::optional<FileChoice> ChooseFile(const FileRequest& request, QObject* parent) override;
    std::unique_ptr<Progress> ShowProgress(const QString& caption, int maximum, QObject* parent) override;
    void ShowBusy(bool busy) override { busyShown << busy; }
    bool OpenUrl(const QUrl& url) override
    {
        openedUrls << url;
        return desktopOpens;
    }
    void RequestQuit() override { quitRequested = true; }

private:
    UserInterface* m_previous;
};

} // namespace quillory
