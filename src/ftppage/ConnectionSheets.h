// Shows a connection's progress and failures in sheets on a window. Neither sheet makes its caller wait.
#pragma once

#include <QPointer>
#include <QQueue>
#include <QWidget>

namespace quillory {

class ErrorWin;
class ProgressWin;
class RemoteSite;

class ConnectionSheets : public QObject {
    Q_OBJECT

public:
    ConnectionSheets(RemoteSite& site, QWidget* page);

private:
    ProgressWin& ShowProgress();
    void CloseProgress();
    void ShowError(const QString& title, const QString& message);
    void ShowNextError();

    RemoteSite& m_site;
    QWidget* m_page;
    QPointer<ProgressWin> myProgress;
    QPointer<ErrorWin> m_error;
    QQueue<std::pair<QString, QString>> m_waitingErrors;
};

} // namespace quillory
