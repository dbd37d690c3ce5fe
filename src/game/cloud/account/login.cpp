/*
 * Drives the account window: SetLoginState picks the widgets for a form, and the click handlers
 * switch forms or send a request to the backend. The answers arrive in callbacks that update the
 * notes, the result text or the log. The flags isSameName and isSamePassword carry the outcome of
 * the checks over to ClickZhuce, which refuses to sign up on a bad one.
 */
#include "game/cloud/account/login.h"

#include <algorithm>

namespace game {
namespace {

bool Mentions(const std::string& message, std::string_view words) {
    return message.find(words) != std::string::npos;
}

}  // namespace

void Login::SetLoginState(LoginState state) {
    // The new state is stored even when the method returns here. Asking for the current state
    // again changes no widget, and the initial NULL_ lets the first call from OnStart through.
    if (std::exchange(curLoginState, state) == state || state == LoginState::NULL_) return;
    const auto show = [](bool shown, std::initializer_list<Handle<Component>> widgets) {
        for (const Handle<Component>& widget : widgets) widget->setShown(shown);
    };
    // Each line covers the widgets that share a rule. For REPASSWORD, these lines leave only
    // email, fanhui and sendEmail shown.
    show(state == LoginState::Login, {jizhuMima, danji, wangjimima, denglu});
    show(state != LoginState::Login, {email, fanhui});
    show(state == LoginState::REGISTERED, {confirmPassword});
    show(state == LoginState::REPASSWORD, {sendEmail});
    show(state != LoginState::REPASSWORD, {userName, password, registeredButton});
    if (state == LoginState::Login) registeredError->setShown(false);
    ShowNotes();
}

void Login::ClickDanji() {
    FindUser("", std::nullopt);
}

void Login::Yonghuming(const std::string& str) {
    if (curLoginState == LoginState::REGISTERED) FindUser("username", str);
}

void Login::FindUser(const std::string& column, const std::optional<std::string>& wanted) {
    const auto onAnswer = [this, wanted](const Answer<std::vector<GameUser>>& answer) {
        // A failed query leaves the earlier verdict on the name in place.
        if (QueryFailed(answer.error)) return;
        isSameName = std::any_of(answer.value.begin(), answer.value.end(), [&](const GameUser& user) {
            LogFetched(user.username.value_or(""));
            // Without the first test, a user without a name would equal an absent wanted name and
            // count as a match. With users A, B and C and B wanted, A and B are logged and the
            // search stops.
            return wanted && user.username == wanted;
        });
        ShowNotes();
    };
    backend->Find<GameUser>(protocol::backend::kUsersTable, {.select = {column}}, WhileAlive(onAnswer));
}

void Login::ConfirmPassword(const std::string& str) {
    isSamePassword = password->text() == str;
    ShowNotes();
}

void Login::ClickZhuce() {
    if (curLoginState != LoginState::REGISTERED) return SetLoginState(LoginState::REGISTERED);
    // Compared again because the first password may have been edited after the confirmation was
    // entered.
    ConfirmPassword(confirmPassword->text());
    if (isSameName || !isSamePassword) return;

    GameUser user;
    user.username = userName->text();
    user.password = confirmPassword->text();
    user.email = email->text();
    const auto onAnswer = [this](const Answer<services::UserRow>& answer) {
        if (!answer.error) return Log("注册成功");
        Log("注册失败, 失败原因为： {}", *answer.error);
        // Both tests append to the text already shown, so an error that mentions the email and the
        // username gets both explanations.
        if (Mentions(*answer.error, "email")) ShowResult(registeredError->text() + "请输入有效邮箱或者此邮箱已注册过");
        if (Mentions(*answer.error, "username")) ShowResult(registeredError->text() + " 用户名已存在");
    };
    backend->SignUp(user, WhileAlive(onAnswer));
}

void Login::ClickDenglu() {
    const auto onAnswer = [this](const Answer<GameUser>& answer) {
        if (answer.error) {
            Log("登录失败, 失败原因为： {}", *answer.error);
            return ShowResult("登录有误");
        }
        const GameUser& user = answer.value;
        Log("登录成功, @{}({})", user.username.value_or(""), user.life ? std::to_string(*user.life) : "");
        Log("{}", services::Installation().installationId);
    };
    backend->Login<GameUser>(userName->text(), password->text(), WhileAlive(onAnswer));
}

void Login::SendEmail() {
    const auto onAnswer = [this](const std::optional<std::string>& error) {
        if (!error) {
            ShowResult("重置密码请求发送成功！");
            return Log("{}", registeredError->text());
        }
        Log("重置密码请求失败, 失败原因为： {}", *error);
        // Only an unknown address is explained to the player; other causes go to the log alone.
        const bool unknown = Mentions(*error, "no user found with email");
        ShowResult(std::string("重置密码请求失败！") + (unknown ? "找不到此邮箱！" : ""));
    };
    backend->ResetPassword(email->text(), WhileAlive(onAnswer));
}

// The flags survive a change of form. A taken name hides its note in the login form and shows it
// again on return to signing up.
void Login::ShowNotes() {
    const bool signingUp = curLoginState == LoginState::REGISTERED;
    sameNameText->setShown(signingUp && isSameName);
    notSamePassword->setShown(signingUp && !isSamePassword);
}

void Login::ShowResult(std::string text) {
    registeredError->setShown(true);
    registeredError->setText(std::move(text));
}

}  // namespace game
