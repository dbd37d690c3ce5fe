/*
 * Builds the account window: text lines for name, password and e-mail, a toggle and two rows of
 * buttons, under one canvas object. That object also carries the Login component; the helpers here
 * store the widgets they make in its members and register its methods on their events. Login
 * therefore has to be added before AddFields and AddButtons run. Captions that go through Say are
 * picked once, while the scene is being built.
 */
#include "content/scenes/login_scene.h"

#include "content/ui/kit.h"
#include "engine/core/scene.h"
#include "engine/ui/canvas.h"
#include "game/cloud/account/login.h"
#include "game/core/user_info.h"

namespace content {
namespace {

using namespace game;

constexpr float kFormWidth = 820;
constexpr float kGap = 20;
constexpr float kNoteHeight = 42;
constexpr Place kLine = at::Centre({kFormWidth, 104});
// Two of these and the gap are as wide as the form: 400 + 20 + 400 = 820.
constexpr Place kHalfLine = at::Centre({(kFormWidth - kGap) / 2, 108});
constexpr int kNameCharacters = 16;
constexpr int kPasswordCharacters = 64;
constexpr int kEmailCharacters = 254;

/// The game's language tables have no words for accounts, and the language cannot change in this scene.
const char* Say(const char* chinese, const char* english, const char* korean) {
    // Any stored value other than the two tested gives English, so a further language needs both a
    // parameter and a test here.
    const std::string language = store().GetText(UserInfo::LANGUAGE);
    return language == UserInfo::CHINESE ? chinese : language == UserInfo::KOREA ? korean : english;
}

InputField& AddLine(Parent form, std::string name, const char* icon, int characters, const char* placeholder) {
    InputField& field = AddField(form, std::move(name), kLine, characters, placeholder);
    AddIcon(field, at::Right({48, 48}, {28, 0}), icon, theme::kMuted);
    // Typed text and placeholder get the same box, so the entry appears where the hint stood. The
    // 96 on the right clears the icon, which takes up 28 + 48 = 76.
    for (Object* text : {&field.label->object(), field.placeholder.get()}) PlaceAt(*text, at::Fill(30, 8, 96, 8));
    return field;
}

Object& AddNote(InputField& field, std::string name, const char* text) {
    // Sits just under its field, in the gap that the form's column leaves between lines. That gap
    // is kNoteHeight as well, so a note needs no room of its own.
    Text& note = AddLabel(field, std::move(name), at::AlongBottom(kNoteHeight, -kNoteHeight), text,
                          theme::kNote.In(theme::kDanger));
    note.setShown(false);
    return note.object();
}

void AddFields(Parent form, Login& login) {
    login.userName = AddLine(form, "userName", "user", kNameCharacters, Say("用户名", "User name", "사용자 이름"));
    login.userName->onEndEdit.Add(login, &Login::Yonghuming);
    login.sameNameText = AddNote(*login.userName, "sameNameText",
                                 Say("用户名已存在", "That user name is taken", "이미 사용 중인 이름입니다"));

    login.password = AddLine(form, "password", "key", kPasswordCharacters, Say("密码", "Password", "비밀번호"));
    login.confirmPassword = AddLine(form, "confirmPassword", "key", kPasswordCharacters,
                                    Say("确认密码", "Password again", "비밀번호 확인"));
    // Both must be secret, or the repeated entry would show the password.
    login.password->secret = login.confirmPassword->secret = true;
    login.confirmPassword->onEndEdit.Add(login, &Login::ConfirmPassword);
    login.notSamePassword =
        AddNote(*login.confirmPassword, "notSamePassword",
                Say("两次输入的密码不一致", "The passwords differ", "비밀번호가 일치하지 않습니다"));

    login.email = AddLine(form, "email", "mail", kEmailCharacters, Say("邮箱", "E-mail address", "이메일 주소"));
    login.jizhuMima = AddToggle(form, "jizhuMima", kLine);
    AddLabel(*login.jizhuMima, "Label", at::Fill(30, 0, 150, 0), Say("记住密码", "Remember password", "비밀번호 기억"),
             theme::kBody.Left());
}

void AddButtons(Parent window, Login& login) {
    // Words takes either a TextKey or plain text: the caption for going back is in the game's
    // tables, the others come from Say.
    const auto add = [&](Parent row, std::string name, const Words& caption, const ButtonLook& look,
                         void (Login::*operation)()) -> Button& {
        Button& button = AddButton(row, std::move(name), kHalfLine, caption, look);
        button.onClick.Add(login, operation);
        return button;
    };
    Layout& main = AddRow(window, "Actions", at::AlongBottom(kHalfLine.size.y, theme::kMargin), kGap);
    login.fanhui = add(main, "fanhui", TextKey::back, {"back", theme::kSlate}, &Login::ClickReturn);
    login.registeredButton =
        add(main, "registeredButton", Say("注册", "Sign up", "회원가입"), {"plus", theme::kGo}, &Login::ClickZhuce);
    login.denglu = add(main, "denglu", Say("登录", "Log in", "로그인"), {"door"}, &Login::ClickDenglu);
    login.sendEmail = add(main, "sendEmail", Say("发送邮件", "Send link", "메일 보내기"), {"mail"}, &Login::SendEmail);

    // The second row clears the first: it starts 108 + 20 = 128 above the margin.
    Layout& more =
        AddRow(window, "More", at::AlongBottom(kHalfLine.size.y, theme::kMargin + kHalfLine.size.y + kGap), kGap);
    login.danji =
        add(more, "danji", Say("用户列表", "List users", "사용자 목록"), {"users", theme::kSlate}, &Login::ClickDanji);
    login.wangjimima = add(more, "wangjimima", Say("忘记密码", "Forgot password", "비밀번호 찾기"),
                           {"key", theme::kSlate}, &Login::ClickWangjiMima);
}

void BuildLoginScene() {
    Object& root = Object::Create("Login");
    root.Add<Canvas>();
    root.Add<CanvasScaler>();
    root.Add<Raycaster>();
    Login& login = root.Add<Login>();
    // This scene does not add the play context, which carries a Backend of its own, so the object
    // brings one.
    login.backend = root.Add<Backend>();

    AddBackdrop(root, "splash/sunset");
    AddDimmer(root, theme::kShade.WithAlpha(0.4f));
    Object& window =
        AddWindow(root, "Window", at::Centre({kFormWidth + 120, 830}, {0, 20}), Say("账号", "Account", "계정"));
    Layout& form = AddColumn(window, "Form", at::Fill(0, 160, 0, kWindowHead + 10), kNoteHeight);
    form.alignment = 0;
    AddFields(form, login);
    AddButtons(window, login);
    // Starts empty and hangs below the window. Its box is wider than the window's 940, which
    // leaves room for a long message.
    login.registeredError = AddLabel(window, "registeredError", at::Bottom({1600, 100}, {0, -110}), {},
                                     theme::kBody.In(theme::kGold).Raised());
}

}  // namespace

void DefineLoginScene() {
    DefineScene("Login", BuildLoginScene);
}

}  // namespace content
