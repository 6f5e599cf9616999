#include "ftppage/ConnectionSheets.h"

#include "ftppage/ErrorWin.h"
#include "ftppage/ProgressWin.h"
#include "ftppage/RemoteSite.h"

namespace quillory {

ConnectionSheets::ConnectionSheets(RemoteSite& site, QWidget* page)
    : QObject(page), m_site(site), m_page(page)
{
    connect(&site.mySocket(), &FTPSocket::ProgressChange, this,
            [this](const QString& task, const QString& progress) { ShowProgress().Update(task, progress); });
    connect(&site.mySocket(), &FTPSocket::TransferProgress, this,
            [this](qint64 done, qint64 total) { ShowProgress().Transfer(done, total); });
    connect(&site, &RemoteSite::BecameIdle, this, &ConnectionSheets::CloseProgress);
    connect(&site, &RemoteSite::Failed, this, &ConnectionSheets::ShowError);
}

ProgressWin& ConnectionSheets::ShowProgress()
{
    if (!myProgress) {
        myProgress = new ProgressWin(m_page);
        connect(myProgress, &ProgressWin::AbortRequested, &m_site, &RemoteSite::AbortTransfer);
    }
    if (!myProgress->isVisible())
        myProgress->show();
    return *myProgress;
}

void ConnectionSheets::CloseProgress()
{
    if (myProgress)
        myProgress->Hide();
}

void ConnectionSheets::ShowError(const QString& title, const QString& message)
{
    CloseProgress();
    m_waitingErrors.enqueue({title, message});
    if (!m_error)
        ShowNextError();
}

void ConnectionSheets::ShowNextError()
{
    if (m_error)
        std::exchange(m_error, nullptr)->deleteLater();
    if (m_waitingErrors.isEmpty())
        return;

    const auto [title, message] = m_waitingErrors.dequeue();
    m_error = new ErrorWin(m_page, title, message);
    connect(m_error, &QDialog::finished, this, &ConnectionSheets::ShowNextError);
    m_error->show();
}

} // namespace quillory
