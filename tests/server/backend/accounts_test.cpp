/*
 * Exercises sign-up, login and password reset against a running server whose database lies in a
 * temporary folder. The fixture signs up one user first, and its mail command is tee, so a reset
 * mail lands in a file from which the tests cut the link and then post a new password to it over
 * HTTP. Two tests do without the fixture: one runs the server as a separate process in order to
 * kill it, the other hands the service a peer whose connection is not confidential.
 */
#include <csignal>
#include <future>

#include <gmock/gmock.h>

#include "app/native/temp_dir.h"
#include "protocol/server_url.h"
#include "rig/backend_probe.h"
#include "rig/process.h"
#include "server/backend/backend_service.h"
#include "server/server.h"

namespace server {
namespace {

using namespace protocol::backend;
using testing::AllOf;
using testing::HasSubstr;
using testing::Not;
using testing::Optional;

class AccountsTest : public testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(ann.SignUp("ann", "first password", "ann@example.org"), ""); }

    /// Asks for a reset mail and returns the path and query of the link in it.
    std::string ResetLink() {
        // The capitals differ from the address that was signed up, yet the mail has to go to the
        // stored spelling.
        EXPECT_EQ(ann.ResetPassword("ANN@example.org"), "");
        const std::string mail = folder.Get("mail;$HOME");
        EXPECT_THAT(mail, testing::StartsWith("To: ann@example.org\n"));
        // Swaps the ws scheme for http, since the mail gives the link as a web page's address.
        const std::string site = "http" + server.url().substr(2);
        const std::size_t start = mail.find(site) + site.size();
        return mail.substr(start, mail.find('\n', start) - start);
    }

    // Expects the password already form-encoded, with + for a space and %26 for an ampersand.
    int SetPassword(const std::string& link, const std::string& encoded) {
        return rig::Fetch(server.url(), link, "", "password=" + encoded).status;
    }

    // Comes before the server, which keeps its files here, so that it is also destroyed after it.
    app::TempDir folder;
    // No shell reads the command, so the odd file name stays as it is.
    Server server{{.database = folder / "server.db", .sendmail = "tee " + folder / "mail;$HOME"}};
    rig::BackendProbe ann{server.url()};
};

TEST_F(AccountsTest, LogsInWithTheRightPasswordAndShowsOthersOnlyTheName) {
    EXPECT_TRUE(ann.Login("ann", "wrong").error);
    EXPECT_TRUE(ann.Login("nobody", "first password").error);
    EXPECT_FALSE(ann.client.currentUser());

    const rig::AnyRow user = ann.Login("ann", "first password").value;
    EXPECT_EQ(ann.client.currentUser().value().sessionToken, user.At("sessionToken"));
    EXPECT_THAT(ann.client.currentUser()->ToString(), AllOf(HasSubstr("ann"), Not(HasSubstr(user.At("sessionToken")))));
    EXPECT_FALSE(user.columns.contains("guard"));

    // The query succeeds but leaves the address out, even where it is the only column asked for.
    EXPECT_EQ(ann.Find(kUsersTable, {.select = {"email"}}).value.at(0).columns, (Row{{"username", "ann"}}));
    EXPECT_TRUE(ann.Find(kUsersTable, {.where = {{"email", "ann@example.org"}}}).error);
    EXPECT_TRUE(ann.Get(kUsersTable, user.At("objectId")).error);
    // A recent write may still be in the write-ahead log, so both files are searched.
    EXPECT_THAT(folder.Get("server.db") + folder.Get("server.db-wal"),
                AllOf(HasSubstr("$argon2id$"), Not(HasSubstr("first password"))));
}

TEST_F(AccountsTest, ARefusedSignUpNamesEachFieldAtFault) {
    const auto name = HasSubstr("username");
    const auto email = HasSubstr("email");
    EXPECT_THAT(ann.SignUp("ann", "x", "new@example.org"), AllOf(name, Not(email)));
    EXPECT_THAT(ann.SignUp("ann", "x", "Ann@Example.org"), AllOf(name, email));
    // A leading dash could pass for an option of the mail program, a comma would add a second
    // recipient and a line break a header.
    for (const char* bad :
         {"", "bob", "bob@host", "@example.org", "-oQ@example.org", "a@b.org,c@d.org", "a@b.org\nBcc: c"}) {
        EXPECT_THAT(ann.SignUp("bob", "x", bad), AllOf(email, Not(name))) << bad;
    }
    EXPECT_THAT(ann.SignUp("bob", "", "bob@example.org"), HasSubstr("password"));
}

TEST_F(AccountsTest, TheNewestResetLinkSetsANewPasswordOnce) {
    EXPECT_THAT(ann.ResetPassword("bob@example.org"), HasSubstr("no user found with email"));
    const std::string replaced = ResetLink();
    const std::string link = ResetLink();
    EXPECT_THAT(rig::Fetch(server.url(), link).body, HasSubstr("<form"));
    EXPECT_EQ(SetPassword(replaced, "stolen"), 400);
    EXPECT_EQ(SetPassword(link, ""), 400);
    EXPECT_EQ(SetPassword(link, "second+p%26ssword"), 200);
    EXPECT_EQ(SetPassword(link, "stolen"), 400);

    EXPECT_TRUE(ann.Login("ann", "first password").error);
    EXPECT_FALSE(ann.Login("ann", "second p&ssword").error);
}

TEST_F(AccountsTest, AResetLinkExpires) {
    const std::string link = ResetLink();
    Database(folder / "server.db").Run("UPDATE PasswordReset SET requestedAt = datetime('now', '-61 minutes')", {});
    EXPECT_EQ(SetPassword(link, "too+late"), 400);
}

TEST_F(AccountsTest, AResetFailsWhenNoMailGoesOut) {
    for (const auto& [command, why] :
         {std::pair{"", "--sendmail"}, {"false", "could not"}, {"/no/such/program", "could not"}}) {
        const Server mute({.database = folder / "server.db", .sendmail = command});
        EXPECT_THAT(rig::BackendProbe(mute.url()).ResetPassword("ann@example.org"), HasSubstr(why));
    }
}

TEST_F(AccountsTest, GuessingPasswordsIsCutOff) {
    for (int i = 0; i < 15; ++i) ann.Login("nobody", "guess");
    // A new connection, another name and the right password are refused as well, so the failures
    // count against more than one connection or account.
    EXPECT_THAT(rig::BackendProbe(server.url()).Login("ann", "first password").error,
                Optional(HasSubstr("too many attempts")));
}

TEST(AccountsKilled, AKillWhileANewPasswordIsSetLeavesTheLinkWorkingOrThePasswordSet) {
    app::TempDir folder;
    const std::string database = folder / "server.db";
    std::optional<rig::ServerProcess> server{std::in_place, database, "127.0.0.1:0",
                                             std::vector<std::string>{"--sendmail", "tee " + folder / "mail"}};
    const std::string url = server->url();
    rig::BackendProbe ann{url};
    ASSERT_EQ(ann.SignUp("ann", "first password", "ann@example.org"), "");
    ASSERT_EQ(ann.ResetPassword("ann@example.org"), "");
    const std::string mail = folder.Get("mail");
    const std::size_t start = mail.find("/reset");
    const std::string link = mail.substr(start, mail.find('\n', start) - start);

    // The kill comes as soon as the link is seen spent, while the new password may still be hashed.
    Database watcher(database);
    // The request blocks until it is answered, so it runs on a thread of its own while this one
    // watches the table.
    std::future<rig::HttpReply> form =
        std::async(std::launch::async, [&] { return rig::Fetch(url, link, "", "password=second"); });
    ASSERT_TRUE(rig::Eventually([&] { return watcher.Run("SELECT userId FROM PasswordReset", {}).empty(); }));
    server->Signal(SIGKILL);
    ASSERT_EQ(server->Wait(), -SIGKILL);
    // The kill may have cut the answer off, so it is only waited for.
    form.get();

    // Port 0 let the system pick the first server's port, so the second is given that same port,
    // where the link still points.
    server.emplace(database, protocol::ServerUrl::Parse(url)->address.ToString(),
                   std::vector<std::string>{"--sendmail", "tee " + folder / "mail"});
    // If the link survived, this sets the password now; if it was spent, the password must have
    // been stored with it. Either way the login has to succeed.
    const bool linkWorks = rig::Fetch(url, link, "", "password=second").status == 200;
    EXPECT_EQ(rig::BackendProbe(url).Login("ann", "second").error, std::nullopt)
        << (linkWorks ? "the link was kept" : "the link was spent");
}

TEST(AccountsInTheClear, AreRefused) {
    struct DistantPeer final : Peer {
        void Send(SharedMessage message) override { answer = DecodeResponse(*message); }
        void Close(std::string_view) override {}
        const std::string& address() const override { return from; }
        bool confidential() const override { return false; }

        std::string from = "192.0.2.1";
        std::optional<Response> answer;
    } peer;
    std::promise<std::function<void()>> posted;
    BackendService service(":memory:", {}, [&](auto task) { posted.set_value(task); }, {});

    service.OnOpen(peer);
    service.OnMessage(peer, Encode(Request{.operation = Operation::SignUp}));
    // Waits for the task that the service posts, then runs it on this thread, which is what sends
    // the answer to the peer.
    posted.get_future().get()();
    EXPECT_EQ(peer.answer.value().error, kAccountsNeedTls);

    unsigned status = 0;
    service.ServeResetPage({.confidential = false}, [&](HttpResponse page) { status = page.status; });
    EXPECT_EQ(status, 403u);
}

}  // namespace
}  // namespace server
