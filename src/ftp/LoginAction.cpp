#include "ftp/LoginAction.h"

#include <utility>

namespace quillory {

LoginAction::LoginAction(QString user, QString password, bool secure)
    : FTPAction("LOGIN", "Logging In..."),
      m_user(std::move(user)),
      m_password(std::move(password)),
      m_secure(secure)
{
}

NextStep LoginAction::SendCommand(FTPStatus& status)
{
    if (!std::exchange(status.loggedIn, false))
        return std::nullopt;
    status.transferType.clear();
    status.currentDirectory.clear();
    return FTPStep{FTPCommand("REIN"), "Initializing session"};
}

NextStep LoginAction::GotResponse(FTPStatus& status, const FTPResponse& reply)
{
    const auto secure = [](const char* command, const char* parameter) {
        return FTPStep{FTPCommand(command, parameter), "Securing Connection"};
    };
    const auto after = [this](int code, const FTPStep& step) {
        return Expect(code) ? NextStep(step) : std::nullopt;
    };
    const FTPStep user{FTPCommand("USER", m_user), "Sending Username"};

    const FTPCommand& last = LastCommand();
    if (last.Is(u"AUTH"))
        return after(234, secure("PBSZ", "0"));
    if (last.Is(u"PBSZ"))
        return after(200, secure("PROT", "C")); // data connections stay clear
    if (last.Is(u"PROT"))
        return after(200, user);
    if (last.Is(u"USER") && reply.code == 331)
        return FTPStep{FTPCommand("PASS", m_password), "Sending Password"};
    if (last.Is(u"USER") || last.Is(u"PASS"))
        return after(230, {FTPCommand("PWD"), "Getting Directory"});
    if (last.Is(u"PWD")) {
        status.loggedIn = true;
        return std::nullopt;
    }
    return m_secure ? secure("AUTH", "TLS") : user; // after the greeting
}

} // namespace quillory
