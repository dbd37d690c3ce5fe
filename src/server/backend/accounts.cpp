#include "server/backend/accounts.h"

#include <algorithm>
#include <cctype>

#include <fmt/core.h>

#include "server/backend/refusal.h"
#include "server/backend/secrets.h"
#include "server/backend/sendmail.h"

namespace server {
namespace {

constexpr std::size_t kMaxPasswordBytes = 256;
constexpr char kByEmail[] = "email = ? COLLATE NOCASE";
constexpr char kLinkWorks[] = "tokenHash = ? AND requestedAt > datetime('now', '-1 hour')";
constexpr char kLinkSpent[] = "this link has expired or has been used already";

constexpr char kResetMail[] =
    "To: {}\n"
    "Subject: Reset your Passlane password\n"
    "Content-Type: text/plain; charset=utf-8\n"
    "\n"
    "Open this link within an hour to choose a new password:\n"
    "\n"
    "{}{}\n"
    "\n"
    "If you did not ask for this, ignore this mail and your password stays as it is.\n";

std::string TextOf(const Row& row, std::string_view column) {
    return protocol::backend::ValueOf<std::string>(row, column).value_or("");
}

/// One plain address: nothing that a mail header or a mail program could read as a second recipient or an option.
bool IsEmail(std::string_view text) {
    const auto plain = [](unsigned char c) {
        return std::isalnum(c) || std::string_view("@._+-").find(c) != std::string_view::npos;
    };
    const std::size_t at = text.find('@');
    return at != 0 && at != std::string_view::npos && at == text.rfind('@') &&
           text.find('.', at + 2) < text.size() - 1 && !text.starts_with('-') && std::ranges::all_of(text, plain);
}

void CheckPassword(const std::string& password) {
    if (password.empty() || password.size() > kMaxPasswordBytes) throw Refusal("the password is empty or too long");
}

}  // namespace

std::vector<Row> Accounts::Serve(const protocol::backend::Request& request, const std::string& address) {
    using protocol::backend::Operation;
    if (request.operation == Operation::SignUp) return {SignUp(request.row, address)};
    if (request.operation == Operation::Login) return {Login(request.row, address)};
    MailResetLink(TextOf(request.row, "email"), address);
    return {};
}

Row Accounts::SignUp(Row user, const std::string& address) {
    signUps_.Charge(address);
    const std::string name = TextOf(user, "username");
    const std::string email = TextOf(user, "email");
    const std::string password = TextOf(user, "password");
    user.erase("password");
    RefuseIfUnusable(name, email);
    CheckPassword(password);

    std::optional<Row> created = database_.Insert(kUsers, NewRowId(), user, HashPassword(password));
    if (!created) RefuseIfUnusable(name, email);  // Somebody was quicker while the password was being hashed.
    user.merge(created.value());
    return user;
}

void Accounts::RefuseIfUnusable(const std::string& name, const std::string& email) {
    std::string faults;
    const auto note = [&](const char* fault) { faults.append(faults.empty() ? "" : "; ").append(fault); };
    if (name.empty()) note("a name is needed");
    if (database_.Fetch(kUsers, "username = ?", {name})) note("that username is already taken");
    if (!IsEmail(email)) note("that is not a valid email address");
    if (database_.Fetch(kUsers, kByEmail, {email})) note("that email is already taken");
    if (!faults.empty()) throw Refusal(faults);
}

// An unknown name is refused sooner than a wrong password. That gives nothing away, since anybody may list the names.
Row Accounts::Login(const Row& given, const std::string& address) {
    guesses_.Charge(address);
    std::vector<Column> columns = kUsers.AllColumns();
    columns.push_back({"guard", Column::Type::Text});
    std::vector<Row> found = database_.Select(kUsers, columns, "WHERE username = ?", {TextOf(given, "username")});
    if (found.empty() || !MatchesPassword(TextOf(found.front(), "guard"), TextOf(given, "password"))) {
        throw Refusal("username or password incorrect");
    }
    guesses_.Refund(address);

    Row user = std::move(found.front());
    user.erase("guard");
    user["sessionToken"] = NewToken();
    return user;
}

void Accounts::MailResetLink(const std::string& email, const std::string& address) {
    if (mail_.command.empty()) throw Refusal("this server cannot send mail: it was started without --sendmail");
    resets_.Charge(address);
    const std::optional<Row> user = database_.Fetch(kUsers, kByEmail, {email});
    if (!user) throw Refusal("no user found with email " + email);

    const std::string token = NewToken();
    database_.Run("REPLACE INTO PasswordReset VALUES (?, ?, CURRENT_TIMESTAMP)",
                  {TextOf(*user, "objectId"), HashToken(token)});
    Sendmail(mail_.command, fmt::format(kResetMail, TextOf(*user, "email"), mail_.resetLink, token));
}

// The link is spent in the same transaction that sets the password, so that a kill between the two neither spends
// it for nothing nor lets it work twice. The hash is made outside, since it takes long, and only for a link that
// works, since a wrong one must cost the server little.
void Accounts::SetPassword(const std::string& token, const std::string& password, const std::string& address) {
    CheckPassword(password);
    guesses_.Charge(address);
    const std::vector<Value> link{HashToken(token)};
    const std::vector<Column> user{{"userId", Column::Type::Text}};
    if (database_.Run("SELECT userId FROM PasswordReset WHERE " + std::string(kLinkWorks), link, user).empty()) {
        throw Refusal(kLinkSpent);
    }
    guesses_.Refund(address);
    const std::string guard = HashPassword(password);

    Database::Transaction transaction(database_);
    const std::vector<Row> spent =
        database_.Run("DELETE FROM PasswordReset WHERE " + std::string(kLinkWorks) + " RETURNING userId", link, user);
    if (spent.empty()) throw Refusal(kLinkSpent);  // Another form with the same link was quicker.
    database_.Run("UPDATE _User SET guard = ?, updatedAt = CURRENT_TIMESTAMP WHERE objectId = ?",
                  {guard, TextOf(spent.front(), "userId")});
    transaction.Commit();
}

}  // namespace server
