/*
 * Turns queued input events into the state that one frame sees. BeginFrame clears what lasts a
 * single frame, takes the queue as this frame's events and applies them in order to the touches,
 * the keys and the wheel. Between frames events only gather, so the state stays the same
 * throughout a frame, except that setTyping clears the keys at once.
 */
#include "engine/input/input.h"

#include <array>
#include <utility>

#include "engine/core/local.h"

namespace engine {

// The index of the name is the value of the key, so "Left" gives 2. The list must keep the order
// of Key.
std::optional<Key> KeyNamed(std::string_view name) {
    static constexpr std::array kNames{"Up",  "Down",      "Left",   "Right", "Space", "Escape", "Return",
                                       "Tab", "Backspace", "Delete", "Home",  "End",   "C",      "S"};
    const auto found = std::find(kNames.begin(), kNames.end(), name);
    if (found == kNames.end()) return std::nullopt;
    return static_cast<Key>(found - kNames.begin());
}

void Input::ReleaseAll() {
    // The queue may hold presses that no frame has seen yet.
    Input afterQueue = *this;
    // Plays the queue on the copy to learn what will be down after it. A press still waiting there
    // gets its release too, and the real queue keeps its events.
    afterQueue.BeginFrame();
    for (const Touch& touch : afterQueue.touches_) {
        Post({.kind = InputEvent::Kind::PointerCancel, .pointer = touch.pointer, .position = touch.position});
    }
    for (std::size_t key = 0; key < held_.size(); ++key) {
        if (afterQueue.held_[key]) Post({.kind = InputEvent::Kind::KeyUp, .key = static_cast<Key>(key)});
    }
}

void Input::setTyping(bool typing) {
    // The key that ends the editing belongs to the field, not to whatever looks at keys later in the frame.
    if (std::exchange(typing_, typing) == typing) return;
    // Only a change gets this far. A key held across it counts as up until its next KeyDown.
    held_.reset();
    wentDown_.reset();
}

void Input::BeginFrame() {
    wentDown_.reset();
    wheel_ = 0;
    // Keeps the pointer and position and resets the rest, so movement starts again from zero.
    for (Touch& touch : touches_) touch = {touch.pointer, touch.position};
    events_ = std::exchange(queued_, {});
    // A touch that begins and ends within one frame is gone from touches_ after this, and shows
    // only in events_. A key tapped that fast still shows in wentDown_.
    for (const InputEvent& event : events_) Apply(event);
}

void Input::Apply(const InputEvent& event) {
    using Kind = InputEvent::Kind;
    const auto touch =
        std::find_if(touches_.begin(), touches_.end(), [&](auto& t) { return t.pointer == event.pointer; });
    const int key = static_cast<int>(event.key);
    switch (event.kind) {
        case Kind::PointerDown:
            // A second PointerDown for a pointer that is already down is ignored.
            if (touch == touches_.end()) touches_.push_back({event.pointer, event.position, {}, true});
            break;
        case Kind::PointerMove:
            // Moves add up within the frame: from x 10 to 14 and then to 11 gives 4 - 3 = 1.
            if (touch != touches_.end())
                touch->movement += event.position - std::exchange(touch->position, event.position);
            break;
        case Kind::PointerUp:
        case Kind::PointerCancel:
            if (touch != touches_.end()) touches_.erase(touch);
            break;
        case Kind::Wheel: wheel_ += event.wheel; break;
        case Kind::KeyDown:
            // A repeated KeyDown of a held key is not a new press.
            if (!held_[key]) wentDown_.set(key);
            held_.set(key);
            break;
        case Kind::KeyUp: held_.reset(key); break;
        // Text changes no state here; it stays in events_ for whoever reads them.
        case Kind::Text:
        case Kind::Composition:
        case Kind::ReplaceText: break;
    }
}

Input& input() {
    return Local<Input>();
}

}  // namespace engine
