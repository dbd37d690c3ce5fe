#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/toggle.h"
#include "game/cloud/account/game_user.h"
#include "game/cloud/backend.h"

namespace game {

/// The three forms of the account window: logging in, signing up and resetting a password.
enum class LoginState { Login, REGISTERED, REPASSWORD, NULL_ };

/// The account window, which has a scene of its own. That scene binds its buttons and fields to these operations.
class Login : public Component {
public:
    Handle<Backend> backend;

    Handle<InputField> userName, password, confirmPassword, email;
    Handle<Toggle> jizhuMima;  ///< Remember the password.
    Handle<Button> danji;      ///< List the users.
    Handle<Button> registeredButton;
    Handle<Button> wangjimima;  ///< Forgot the password.
    Handle<Button> denglu;      ///< Log in.
    Handle<Button> fanhui;      ///< Back.
    Handle<Button> sendEmail;
    Handle<Object> sameNameText, notSamePassword;
    Handle<Text> registeredError;

    void SetLoginState(LoginState state);

    void ClickDanji();
    /// Opens the sign-up form, or sends it when it is open.
    void ClickZhuce();
    void ClickWangjiMima() { SetLoginState(LoginState::REPASSWORD); }
    void ClickDenglu();
    void ClickReturn() { SetLoginState(LoginState::Login); }
    void SendEmail();

    /// In the sign-up form, checks whether the name is taken.
    void Yonghuming(const std::string& str);
    void ConfirmPassword(const std::string& str);

protected:
    void OnStart() override { SetLoginState(LoginState::Login); }

private:
    /// Lists the users, logging their names up to `wanted`, and notes whether it is among them.
    void FindUser(const std::string& column, const std::optional<std::string>& wanted);
    void ShowNotes();
    void ShowResult(std::string text);

    LoginState curLoginState = LoginState::NULL_;
    bool isSameName = false;
    bool isSamePassword = true;
};

}  // namespace game
