// The way from the server's greeting to a session that is logged in.
#pragma once

#include "ftp/FTPAction.h"

#include <QString>

namespace quillory {

class LoginAction : public FTPAction {
public:
    // `secure` asks for TLS before anything is told; a server that refuses it fails the login.
    LoginAction(QString user, QString password, bool secure);

private:
    NextStep SendCommand(FTPStatus& status) override;
    NextStep GotResponse(FTPStatus& status, const FTPResponse& reply) override;

    QString m_user;
    QString m_password;
    bool m_secure;
};

} // namespace quillory
