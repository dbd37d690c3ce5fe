/*
 * Edits one line of text for whichever field is in the shared FocusHolder. Events go through Edit,
 * which changes text_, caret_ or composition_ and then calls Show to rebuild the label from all
 * three. Arrange places the caret from the label's typeset letters. Throughout, caret_ counts
 * characters, not bytes, and must not pass the end of text_, where Show inserts the composition.
 */
#include "engine/ui/input_field.h"

#include "engine/core/utf8.h"
#include "engine/host/host.h"
#include "engine/ui/ui_system.h"

namespace engine {
namespace {

constexpr char32_t kSecretDot = U'•';
constexpr float kCaretWidth = 3;
constexpr float kCaretAboveBaselineEms = 0.36f;
constexpr float kCaretHeightEms = 1.15f;
constexpr double kBlinkSeconds = 1;

struct FocusHolder {
    Handle<InputField> field;
};

bool IsControlCharacter(char32_t code) {
    return code < ' ' || code == 0x7f;
}

}  // namespace

Handle<InputField> InputField::Focused() {
    return Local<FocusHolder>().field;
}

void InputField::OnCreate() {
    label->setWraps(false);
    caretImage_ = label->object().CreateChild("Caret").Add<Image>();
    Show();
}

void InputField::setText(std::string text) {
    text_ = std::move(text);
    caret_ = DecodeUtf8(text_).size();
    composition_.clear();
    Show();
}

void InputField::Focus() {
    if (focused()) return;
    if (const auto other = Focused()) other->EndEdit();
    // Tested only now because listeners to the other field's onEndEdit may have hidden this one.
    if (!running()) return;
    Local<FocusHolder>().field = this;
    input().setTyping(true);
    host().SetTextEntry(TextEntry{ScreenRect(object()), text_, secret});
    // Sets the same text again to put the caret at the end and, now that the field has the focus,
    // to show the caret and focus mark.
    setText(text_);
}

void InputField::EndEdit() {
    if (!focused()) return;
    // The focus goes first, so a listener finds the field at rest and can call EndEdit again
    // without a second event. Listeners get a copy, which a setText of theirs leaves alone.
    Blur();
    onEndEdit.Fire(std::string(text_));
}

void InputField::Blur() {
    // Without this test, hiding an idle field would end the typing of the one that has the focus.
    if (!focused()) return;
    Local<FocusHolder>().field = nullptr;
    input().setTyping(false);
    host().SetTextEntry(std::nullopt);
    composition_.clear();
    Show();
}

void InputField::OnPointerDown(const Pointer& pointer) {
    Focus();
    // During a composition the label's letters include characters that are not in text_, so their
    // count would be no index into it.
    if (!focused() || !composition_.empty()) return;
    const float x = label->rect().ScreenToLocal(pointer.position).x;
    const auto& letters = label->typeset().letters;
    // The caret goes after each letter whose middle is left of the press. With letters 10 wide
    // from 0, a press at 17 passes the middles 5 and 15, giving 2.
    caret_ =
        std::count_if(letters.begin(), letters.end(), [x](auto& each) { return each.pen.x + each.advance / 2 < x; });
    Show();
}

void InputField::Edit(const InputEvent& event) {
    using Kind = InputEvent::Kind;
    switch (event.kind) {
        case Kind::KeyDown:
            // While an input method is composing, the keys are its own.
            if (composition_.empty()) PressKey(event.key);
            break;
        case Kind::Composition: composition_ = event.text; break;
        // Empties the field and falls through to Insert, so the replacement too is held to
        // characterLimit.
        case Kind::ReplaceText: setText({}); [[fallthrough]];
        case Kind::Text: Insert(event.text); break;
        default: return;
    }
    Show();
}

void InputField::PressKey(Key key) {
    const std::size_t length = DecodeUtf8(text_).size();
    switch (key) {
        case Key::Left: caret_ -= caret_ > 0; break;
        case Key::Right: caret_ += caret_ < length; break;
        case Key::Home: caret_ = 0; break;
        case Key::End: caret_ = length; break;
        case Key::Backspace:
            // With the caret at 2 in "abc" this erases index 1, leaving "ac" and the caret at 1.
            if (caret_ > 0) Erase(--caret_);
            break;
        // At the end of the text the index equals the length, which erases nothing.
        case Key::Delete: Erase(caret_); break;
        case Key::Return:
        case Key::Escape:
        case Key::Tab: EndEdit(); break;
        default: break;
    }
}

void InputField::Insert(std::string_view typed) {
    std::u32string characters = DecodeUtf8(text_);
    for (const char32_t code : DecodeUtf8(typed)) {
        // Tested for each character, so a long paste is cut short: with a limit of 5, "xyz" typed
        // after "abc" gives "abcxy".
        const bool full = characterLimit > 0 && static_cast<int>(characters.size()) >= characterLimit;
        if (!full && !IsControlCharacter(code)) characters.insert(caret_++, 1, code);
    }
    text_ = EncodeUtf8(characters);
    composition_.clear();
}

void InputField::Erase(std::size_t index) {
    text_ = EncodeUtf8(DecodeUtf8(text_).erase(index, 1));
}

void InputField::Show() {
    std::u32string shown = DecodeUtf8(text_).insert(caret_, DecodeUtf8(composition_));
    // Comes after the composition is inserted, so that is hidden as well.
    if (secret) shown.assign(shown.size(), kSecretDot);
    if (label) label->setPlainText(EncodeUtf8(shown));
    if (placeholder) placeholder->setShown(shown.empty());
    if (focusMark) focusMark->setShown(focused());
    if (caretImage_) caretImage_->setShown(focused());
    // Restarts the blink, so the caret is lit straight after an edit or move.
    caretMovedTime_ = host().realTime();
}

void InputField::Arrange() {
    if (!focused()) return;
    const Typeset& set = label->typeset();
    const std::size_t index = caret_ + DecodeUtf8(composition_).size();
    const vec2 pen = index < set.letters.size() ? set.letters[index].pen : set.end;
    caretImage_->rect().setSize({kCaretWidth, set.size * kCaretHeightEms});
    // Letter positions are in the label's space; taking off its centre measures them from the
    // middle of the label.
    caretImage_->rect().setAnchoredPosition(pen + vec2(0, set.size * kCaretAboveBaselineEms) -
                                            label->rect().rect().centre());
    const bool lit = std::fmod(host().realTime() - caretMovedTime_, kBlinkSeconds) < kBlinkSeconds / 2;
    caretImage_->setColor(lit ? label->color() : kClear);
}

}  // namespace engine
