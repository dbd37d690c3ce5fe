/*
 * Works the login scene through its buttons and fields against a test server, checking which
 * widgets a form shows and what it reports. A press returns once the backend is idle, so the
 * checks after it see the outcome of the request. The long test is one story: sign-up, password
 * reset and login build on the account, the mail and the field contents left by the steps before,
 * so its steps cannot be reordered.
 */
#include "game/cloud/account/login.h"

#include "engine/core/scene.h"
#include "game/cloud/cloud_fixture.h"

namespace game {
namespace {

class LoginTest : public support::CloudFixture {
protected:
    void SetUp() override {
        options.game.scene = "Login";
        Launch();
    }

    void Press(const std::string& button) {
        Tap(button);
        Await(
            "the server's answer", [] { return !FindComponent<Backend>()->busy(); }, 3600);
    }

    // The names come out in the order of the list below, each followed by a space. Expected
    // strings must keep that order and the trailing space.
    std::string ShownWidgets() {
        std::string shown;
        for (const std::string name : {"userName", "password", "confirmPassword", "email", "jizhuMima", "danji",
                                       "registeredButton", "wangjimima", "denglu", "fanhui", "sendEmail"}) {
            if (Sees(name)) shown += name + " ";
        }
        return shown;
    }
};

TEST_F(LoginTest, EveryFormShowsItsOwnWidgetsAndHasAWayBack) {
    const std::string loginForm = "userName password jizhuMima danji registeredButton wangjimima denglu ";
    Wait(0.1);
    EXPECT_EQ(ShownWidgets(), loginForm);
    for (const auto& [button, form] :
         {std::pair{"wangjimima", "email fanhui sendEmail "},
          {"registeredButton", "userName password confirmPassword email registeredButton fanhui "}}) {
        Press(button);
        EXPECT_EQ(ShownWidgets(), form);
        // Both buttons are pressed from the login form, so the way back is also what makes the
        // next round possible.
        Press("fanhui");
        EXPECT_EQ(ShownWidgets(), loginForm);
    }
}

TEST_F(LoginTest, SignsUpResetsThePasswordThroughItsLinkAndLogsInWithoutLoggingSecrets) {
    ASSERT_EQ(rival.SignUp("bob", "bob's password", "bob@example.org"), "");
    Press("registeredButton");
    Fill("userName", "bob");
    // The taken name is reported as soon as the field is filled, before any button is pressed.
    EXPECT_TRUE(Sees("sameNameText"));
    Fill("userName", "ann");
    Fill("password", "first secret");
    Fill("confirmPassword", "first secret");
    Fill("email", "bob@example.org");
    Press("registeredButton");
    EXPECT_EQ(TextAt("registeredError"), "请输入有效邮箱或者此邮箱已注册过");

    Fill("email", "ann@example.org");
    // The confirmation still holds the earlier password. The two must therefore be compared when
    // the form is sent, not just when the confirmation was typed.
    Fill("password", "changed after it was confirmed");
    Press("registeredButton");
    EXPECT_TRUE(Sees("notSamePassword") && !Logged("注册成功"));
    Fill("password", "first secret");
    Press("registeredButton");
    ASSERT_TRUE(Logged("注册成功"));

    Press("fanhui");
    Press("wangjimima");
    Fill("email", "nobody@example.org");
    Press("sendEmail");
    EXPECT_EQ(TextAt("registeredError"), "重置密码请求失败！找不到此邮箱！");
    Fill("email", "ann@example.org");
    Press("sendEmail");
    EXPECT_EQ(TextAt("registeredError"), "重置密码请求发送成功！");
    const std::string mail = serverDir.Get("mail");
    // Cuts the link's path out of the mail, from "/reset-password" to the end of that line. In the
    // form body sent to it "+" stands for a space, so the new password is "second secret".
    const std::size_t link = mail.find("/reset-password");
    rig::Fetch(server.url(), mail.substr(link, mail.find('\n', link) - link), "", "password=second+secret");

    Press("fanhui");
    // The name is not entered again: the form must still hold "ann". The first attempt fails
    // because the password has been reset, and only that field is corrected.
    Press("denglu");
    EXPECT_EQ(TextAt("registeredError"), "登录有误");
    Fill("password", "second secret");
    Press("denglu");
    Press("danji");
    EXPECT_TRUE(Logged("登录成功, @ann"));
    const std::string token = FindComponent<Backend>()->currentUser().value().sessionToken.value();
    // The word "secret" occurs in both of ann's passwords, so one search of the log covers the
    // two.
    for (const std::string& secret : std::vector<std::string>{token, "secret", "bob@"}) EXPECT_FALSE(Logged(secret));
}

}  // namespace
}  // namespace game
