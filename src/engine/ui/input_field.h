#pragma once

#include "engine/input/input.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer.h"
#include "engine/ui/text.h"

namespace engine {

/// One line of text that the player edits. A press gives it the focus; Return, Escape or a press elsewhere ends the
/// editing. Hiding it takes the focus away without a word.
class InputField : public Control {
public:
    /// The field that is being edited, if any.
    static Handle<InputField> Focused();

    /// Comes before the press that took the focus is delivered, and never from setText.
    Event<const std::string&> onEndEdit;

    /// Shows the text. The field adds its caret below this object.
    Handle<Text> label;
    /// Shown while the field is empty, and while it has the focus. Both are optional.
    Handle<Object> placeholder;
    Handle<Object> focusMark;

    /// In characters; 0 is no limit. It binds the player, not setText.
    int characterLimit = 0;
    /// Shows a dot for each character.
    bool secret = false;

    const std::string& text() const { return text_; }
    void setText(std::string text);

    void Focus();
    void EndEdit();
    /// Takes a key or text event while it has the focus.
    void Edit(const InputEvent& event);

    void Arrange() override;
    void OnPointerDown(const Pointer& pointer) override;

protected:
    void OnCreate() override;
    void OnDisable() override { Blur(); }

private:
    bool focused() const { return Focused().get() == this; }
    void Blur();
    void PressKey(Key key);
    void Insert(std::string_view typed);
    void Erase(std::size_t index);
    void Show();

    std::string text_;
    std::string composition_;
    std::size_t caret_ = 0;  // In characters.
    double caretMovedTime_ = 0;
    Handle<Image> caretImage_;
};

}  // namespace engine
