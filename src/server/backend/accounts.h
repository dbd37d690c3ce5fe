#pragma once

#include <string>
#include <vector>

#include "server/backend/database.h"
#include "server/backend/throttle.h"

namespace server {

struct MailSettings {
    std::string command;    ///< Empty when no mail can be sent.
    std::string resetLink;  ///< The token is appended to it.
};

/// Sign-up, login and password resets. Any thread may call it. Every call blocks for a noticeable time, and throws a
/// Refusal for whatever is not allowed. Clients tell the refusals apart by the words "username" and "email".
class Accounts {
public:
    Accounts(Database& database, MailSettings mail) : database_(database), mail_(std::move(mail)) {}

    /// An account call from the client at that address.
    std::vector<Row> Serve(const protocol::backend::Request& request, const std::string& address);

    /// Spends the token from a reset mail.
    void SetPassword(const std::string& token, const std::string& password, const std::string& address);

private:
    Row SignUp(Row user, const std::string& address);
    Row Login(const Row& given, const std::string& address);
    void MailResetLink(const std::string& email, const std::string& address);
    void RefuseIfUnusable(const std::string& name, const std::string& email);

    Database& database_;
    const MailSettings mail_;
    Throttle signUps_{{.perSecond = 1.0 / 60, .burst = 20}};
    Throttle guesses_{{.perSecond = 1.0 / 30, .burst = 10}};
    Throttle resets_{{.perSecond = 1.0 / 300, .burst = 5}};
};

}  // namespace server
