// The application object: it opens and creates documents, owns their windows, and quits.
#pragma once

#include "app/OpenFailures.h"
#include "app/StartWindow.h"
#include "model/Document.h"

#include <QObject>
#include <QPointer>
#include <QThread>
#include <QTimer>

#include <memory>
#include <optional>
#include <vector>

namespace quillory {

class wMainWin;

class App : public QObject {
    Q_OBJECT

public:
    // Of the files that one start names, only so many are opened.
    static constexpr qsizetype kMostFilesAtOnce = 30;

    App();
    ~App() override;

    // Opens the documents. Without any, it opens the last one or else asks for a new one.
    void Launch(const QStringList& documents);

    // These three say what goes wrong, and throw nothing.
    void OpenDocument(const QString& file);
    void MenuAction_FileOpen();
    void MenuAction_FileNew();

    // Closes every document and ends the program, unless the user cancels or a save fails. A later start that
    // hands files over meanwhile keeps the program: it gets its documents, or else the Start window.
    void Quit();

    // The same, once the running command has ended.
    void RequestQuit();

    // The open document windows, oldest first.
    QList<wMainWin*> Windows() const;

    // A later start of the program handed its files over: they open once no command runs, and the start's
    // window comes forward, the newest document that it opened or else the window in front. Without files
    // only that. Every start so leaves the program with a window, the Start window when no document is left.
    void HandedOver(const QStringList& files);

signals:
    void Finished();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The files of one start, as many as are opened, and how many more it named.
    struct Start {
        QStringList files;
        qsizetype leftOut = 0;
    };

    static Start Bounded(const QStringList& files);
    void BindCommands();
    void NewDocument();
    std::optional<OpenFailure> OpenFile(const QString& file);
    QList<OpenFailure> OpenDocuments(const Start& start);
    void OpenChosenFile(const QString& file);
    void Report(const QList<OpenFailure>& failures, qsizetype leftOut);
    wMainWin& ShowDocument(std::unique_ptr<Document> document, const QString& file);
    void WindowClosed(const wMainWin* window);
    void ShowStartWindowIfAlone();
    void DoPutOffWork();
    void OpenHandedOver();
    QWidget* FrontWindow();

    std::unique_ptr<StartWindow> m_startWindow; // built when it is first shown
    std::vector<std::unique_ptr<wMainWin>> m_windows;
    std::vector<std::unique_ptr<wMainWin>> m_closedWindows;
    QTimer m_putOffWork;
    QList<Start> m_handedOver;
    QPointer<wMainWin> m_frontWindow;
    bool m_quitRequested = false;
    bool m_quitting = false;
    std::unique_ptr<QThread> m_fontReader;
};

} // namespace quillory
