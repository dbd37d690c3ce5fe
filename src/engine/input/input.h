#pragma once

#include <bitset>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace engine {

enum class Key { Up, Down, Left, Right, Space, Escape, Return, Tab, Backspace, Delete, Home, End, C, S };

/// The key whose enumerator is spelt `name`.
std::optional<Key> KeyNamed(std::string_view name);

struct InputEvent {
    enum class Kind {
        PointerDown,
        PointerMove,
        PointerUp,
        PointerCancel,  ///< The system took the touch away: release, but do not click.
        Wheel,
        KeyDown,  ///< Repeats while the key is held.
        KeyUp,
        Text,         ///< Finished text, to be inserted.
        Composition,  ///< What an input method is still working on.
        ReplaceText,  ///< The whole new text of the field, from a keyboard that does its own editing.
    };

    Kind kind;
    int pointer = 0;  ///< Tells fingers apart; the mouse is one while its button is down.
    vec2 position;    ///< Pixels from the bottom left.
    float wheel = 0;  ///< Notches, positive away from the user.
    Key key{};
    std::string text;
};

struct Touch {
    int pointer = 0;
    vec2 position;
    vec2 movement;  ///< Since the last frame.
    bool began = false;
};

/// The player's input as it stands for the current frame. The host posts events; they show from the next frame on.
class Input {
public:
    void Post(InputEvent event) { queued_.push_back(std::move(event)); }
    /// Lets go of every finger and key, for when the host will not hear of their release.
    void ReleaseAll();

    /// In g, in screen axes: x is positive when the right edge of the screen is lowered.
    vec3 acceleration() const { return acceleration_; }
    void setAcceleration(vec3 acceleration) { acceleration_ = acceleration; }

    const std::vector<InputEvent>& events() const { return events_; }
    /// Oldest first.
    const std::vector<Touch>& touches() const { return touches_; }
    float wheelNotches() const { return wheel_; }

    /// While a text field has the focus, keys reach that field alone and read as up here.
    bool KeyHeld(Key key) const { return !typing_ && held_[static_cast<int>(key)]; }
    bool KeyWentDown(Key key) const { return !typing_ && wentDown_[static_cast<int>(key)]; }
    void setTyping(bool typing);

    void BeginFrame();

private:
    using Keys = std::bitset<static_cast<int>(Key::S) + 1>;

    void Apply(const InputEvent& event);

    std::vector<InputEvent> queued_;
    std::vector<InputEvent> events_;
    std::vector<Touch> touches_;
    Keys held_;
    Keys wentDown_;
    vec3 acceleration_;
    float wheel_ = 0;
    bool typing_ = false;
};

Input& input();

}  // namespace engine
