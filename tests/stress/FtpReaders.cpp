#include "stress/FtpReaders.h"

#include "ftp/FTPListing.h"
#include "ftp/FTPModule.h"
#include "ftp/FTPResponse.h"
#include "ftp/FTPSocket.h"

#include <QCoreApplication>
#include <QTcpServer>
#include <QTcpSocket>

namespace quillory {
namespace {

void ReadFtp(const QByteArray& bytes)
{
    ReplyReader reader;
    for (const QByteArray& packet : {bytes.first(bytes.size() / 2), bytes.sliced(bytes.size() / 2)}) {
        reader.Append(packet);
        while (const std::optional<FTPResponse> reply = reader.Next(QStringConverter::Utf8)) {
            FTPModule::FormatBytes(reply->Size().value_or(0));
            FTPModule::ParentDirectory(FTPModule::DirectoryFromResponse(reply->message), "/");
        }
    }
    for (const FTPListItem& item : FTPListing("/site", QString::fromUtf8(bytes))) {
        Require(!item.Name().contains(u'/') && !item.Name().contains(QChar()),
                "an entry stays in its folder");
        FTPModule::FormatBytes(item.Size());
    }
}

QByteArrayList FtpTexts()
{
    return {"220-Hello\r\n there\r\n220 Ready\r\n257 \"/a \"\"b\"\"\" is current\r\n213 4096\r\n",
            "total 8\r\ndrwxr-xr-x 2 ann staff 4096 Mar  1 12:30 site\r\n"
            "lrwxrwxrwx 1 ann 7 Feb 29  2020 new -> old\r\ncrw-rw-rw- 1 root root 1, 3 Jan 1 00:00 null\r\n",
            "03-01-24  09:15PM       <DIR>          site\r\n12-31-1999  23:59  1024 a b.html\r\n"};
}

void StartWork(FTPSocket& client, int turn)
{
    switch (turn % 6) {
    case 0:
        return client.ListFiles("/site", true);
    case 1:
        return client.UploadFile(QByteArray("page"), "/site/a.html");
    case 2:
        return client.ResumeDownload("/site/a.html", 2);
    case 3:
        return client.Rename("/site/a.html", "/site/b.html");
    case 4:
        return client.Delete("/site", true);
    default:
        return client.ChangeDirectory("/");
    }
}

// A server sends the lines one by one, whatever it is asked. Its data port stands in the place of "@"; commas
// are left out, so that no line can name somebody else's port.
void ReadFtpSession(const QByteArray& bytes)
{
    QTcpServer control;
    QTcpServer data;
    Require(control.listen(QHostAddress::LocalHost) && data.listen(QHostAddress::LocalHost),
            "a port is free");
    QObject::connect(&data, &QTcpServer::newConnection, [&] {
        QTcpSocket* connection = data.nextPendingConnection();
        connection->write(FtpTexts().last());
        connection->disconnectFromHost();
    });
    const QByteArray address =
        u"127,0,0,1,%1,%2"_qs.arg(data.serverPort() / 256).arg(data.serverPort() % 256).toLatin1();

    FTPSocket client;
    client.Login("127.0.0.1", control.serverPort(), "ann", "secret");
    while (!control.hasPendingConnections())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    QTcpSocket* server = control.nextPendingConnection();
    server->setSocketOption(QAbstractSocket::LowDelayOption, 1);

    int turn = static_cast<int>(bytes.size());
    for (QByteArray line : bytes.split('\n')) {
        if (line == "!")
            client.Abort(turn % 2 == 0);
        else
            server->write(line.replace(',', ' ').replace('@', address) + "\r\n");
        for (int hop = 0; hop < 4; ++hop)
            QCoreApplication::processEvents();
        if (client.IsLoggedIn() && client.IsIdle())
            StartWork(client, turn++);
    }
}

QByteArrayList FtpSessions()
{
    const QByteArray login = "220 Hi\n331 Pass\n230 In\n257 \"/\"\n";
    const QByteArray transfer = "200 Type\n227 (@)\n150 Go\n226 Done\n";
    QByteArrayList samples;
    for (const QByteArray& work :
         {transfer, "250 Ok\n" + transfer + "250 Ok\n250 Ok\n", "213 9\n350 Go\n" + transfer,
          "350 Go\n250 Ok\n"_qba, "200 Type\n227 (@)\n!\n426 Cut\n226 Ok\n"_qba}) {
        for (int turn = 0; turn < 6; ++turn)
            samples << login + work + work + QByteArray(turn, ' ');
    }
    return samples;
}

} // namespace

const Reader kFtpTextReader = {"ftp-text", ReadFtp, FtpTexts};
const Reader kFtpSessionReader = {"ftp-session", ReadFtpSession, FtpSessions};

} // namespace quillory
