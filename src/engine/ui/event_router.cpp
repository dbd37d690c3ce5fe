/*
 * Turns input events into calls on the widgets under the pointers. A press starts a gesture that
 * remembers which handlers it pressed and which could drag; moves and the lift then go to that
 * gesture, wherever the pointer is by then. A gesture becomes a drag once it passes a threshold,
 * and after that it can no longer click. Wheel events go straight to the widget under the pointer,
 * and the remaining kinds to the focused text field. Key-driven buttons follow after all pointer
 * events.
 */
#include <map>

#include "engine/core/local.h"
#include "engine/ui/button_key.h"
#include "engine/ui/canvas.h"
#include "engine/ui/input_field.h"
#include "engine/ui/ui_system.h"

namespace engine {
namespace {

/// How far a pointer moves before it drags.
constexpr float kDragThresholdUnits = 16;

using Handlers = std::vector<Handle<PointerHandler>>;

// The handle is tested too, since a widget may be destroyed while a gesture still refers to it.
bool Listens(const Handle<PointerHandler>& handler) {
    return handler && handler->running() && handler->interactable();
}

/// The running handlers that `accepts`, of the nearest object from `start` upward that has any.
template <class Accepts>
Handlers NearestHandlers(Handle<Object> start, Accepts accepts) {
    Handlers found;
    for (Handle<Object> object = start; object && found.empty(); object = object->parent()) {
        for (const auto& component : object->components()) {
            auto* handler = dynamic_cast<PointerHandler*>(component.get());
            if (handler && handler->running() && accepts(*handler)) found.push_back(handler);
        }
    }
    return found;
}

// Takes switched-off handlers as well, so that a disabled button absorbs the press instead of
// passing it to a widget above it in the tree.
Handlers PressHandlers(Handle<Object> hit) {
    return NearestHandlers(hit, [](PointerHandler&) { return true; });
}

// Switched-off handlers are passed over here, so the search goes on upward to the next one that
// can drag.
Handlers DragHandlers(Handle<Object> hit) {
    return NearestHandlers(hit, [](PointerHandler& handler) { return handler.takesDrags() && handler.interactable(); });
}

/// One pointer from the moment it goes down on a widget until it is lifted.
class Gesture {
public:
    // The threshold is kept in screen pixels, like the positions: at a canvas scale of 1.5 it is
    // 16 * 1.5 = 24.
    Gesture(const Pointer& pointer, Object& hit)
        : pointer_(pointer),
          dragThreshold_(kDragThresholdUnits * hit.GetAbove<Canvas>()->scaleFactor()),
          draggable_(DragHandlers(hit)) {
        for (const auto& handler : PressHandlers(hit)) {
            if (!Listens(handler)) continue;
            pressed_.push_back(handler);
            Tell({handler}, &PointerHandler::OnPointerDown);
        }
    }

    /// Lets the controls under the pointer that are switched off take the click, should they be on by then.
    void AwaitControls(Object& hit) {
        // These handlers get no `OnPointerDown` and no `OnPointerUp`; `End` adds them to the
        // candidates for the click only.
        awaited_ = PressHandlers(hit);
        std::erase_if(awaited_, Listens);
    }

    void Move(vec2 position) {
        if (std::exchange(pointer_.position, position) == position) return;
        DropDeafHandlers();
        // Measured from where the press began, so that many small moves add up to a drag.
        if (!dragging_ && !draggable_.empty() && glm::distance(position, pointer_.pressPosition) > dragThreshold_) {
            BeginDrag();
        }
        if (dragging_) Tell(draggable_, &PointerHandler::OnDrag);
    }

    void End(bool mayClick) {
        // Comes before the click, because `Button` ignores a click while it is still held.
        Tell(pressed_, &PointerHandler::OnPointerUp);
        if (dragging_) return Tell(draggable_, &PointerHandler::OnEndDrag);
        pressed_.insert(pressed_.end(), awaited_.begin(), awaited_.end());
        if (!mayClick || pressed_.empty()) return;
        // Found once, before any click handler runs, so a popup opened by the first click does not
        // take the click from the other handlers of the same object.
        const Handle<Object> under = HandlerAt(pointer_.position);
        for (const auto& handler : pressed_) {
            if (Listens(handler) && under == handler->object()) Tell({handler}, &PointerHandler::OnPointerClick);
        }
    }

    /// Lets go of the handlers that have been hidden or switched off.
    void DropDeafHandlers() {
        const auto deaf = [](const auto& handler) { return !Listens(handler); };
        // Handlers that are merely hidden or switched off still hear that the pointer is gone;
        // `Tell` leaves out only destroyed and doomed ones.
        Tell(Extract(pressed_, deaf), &PointerHandler::OnPointerUp);
        const Handlers dropped = Extract(draggable_, deaf);
        if (dragging_) Tell(dropped, &PointerHandler::OnEndDrag);
    }

private:
    template <class Predicate>
    static Handlers Extract(Handlers& handlers, Predicate matches) {
        // Moves the matches to the end with both groups in their old order, then cuts them off
        // into a list of their own.
        const auto first = std::stable_partition(handlers.begin(), handlers.end(), std::not_fn(matches));
        Handlers extracted(first, handlers.end());
        handlers.erase(first, handlers.end());
        return extracted;
    }

    void BeginDrag() {
        dragging_ = true;
        // The draggable handlers were all found on one object, so the first stands for the rest.
        // Pressed handlers elsewhere, such as a button inside a scrolling list, are released here.
        const Handle<Object> dragged = draggable_.front()->object();
        const auto leftBehind = [&](const auto& handler) { return dragged != handler->object(); };
        Tell(Extract(pressed_, leftBehind), &PointerHandler::OnPointerUp);
        Tell(draggable_, &PointerHandler::OnBeginDrag);
    }

    void Tell(const Handlers& handlers, void (PointerHandler::*hook)(const Pointer&)) const {
        for (const auto& handler : handlers) {
            // Tested anew for each handler, since an earlier hook in this loop may have destroyed
            // a later one.
            if (handler && !handler->doomed()) Guarded([&] { ((*handler).*hook)(pointer_); });
        }
    }

    Pointer pointer_;
    float dragThreshold_;
    Handlers pressed_;
    Handlers awaited_;
    Handlers draggable_;
    bool dragging_ = false;
};

class EventRouter {
public:
    void Dispatch() {
        // Widgets can be hidden without any input, so this runs each time, also for pointers that
        // have no event.
        for (auto& [id, gesture] : gestures_) gesture.DropDeafHandlers();
        for (const InputEvent& event : input().events()) Guarded([&] { Route(event); });
    }

private:
    void Route(const InputEvent& event) {
        using Kind = InputEvent::Kind;
        switch (event.kind) {
            case Kind::PointerDown: return Press(event);
            case Kind::PointerMove: return Move(event);
            // The lift may be at a new position. Moving there first lets a quick flick count as a
            // drag, and makes the click test use the final point.
            case Kind::PointerUp: Move(event); return Lift(event.pointer, true);
            case Kind::PointerCancel: return Lift(event.pointer, false);
            case Kind::Wheel:
                for (const auto& handler : DragHandlers(HitTest(event.position))) handler->OnWheel(event.wheel);
                return;
            default:
                if (const auto field = InputField::Focused()) field->Edit(event);
        }
    }

    void Press(const InputEvent& event) {
        // If the pointer never reported its lift, its old gesture ends here without a click;
        // `try_emplace` would otherwise keep it and ignore the new press.
        Lift(event.pointer, false);
        const auto field = InputField::Focused();
        const bool endsEdit = field && HandlerAt(event.position) != field->object();
        if (endsEdit) field->EndEdit();
        // Looked up after `EndEdit`, which may have changed what lies under the pointer.
        const auto hit = HitTest(event.position);
        if (!hit) return;
        const Pointer pointer{event.pointer, event.position, event.position};
        Gesture& gesture = gestures_.try_emplace(event.pointer, pointer, *hit).first->second;
        // A form's OK may only come on once the text that this press has just handed in is accepted.
        if (endsEdit) gesture.AwaitControls(*hit);
    }

    void Move(const InputEvent& event) {
        if (const auto found = gestures_.find(event.pointer); found != gestures_.end())
            found->second.Move(event.position);
    }

    void Lift(int pointer, bool mayClick) {
        // Takes the gesture out of the map before its handlers are told, so it is already gone
        // while they run.
        if (auto lifted = gestures_.extract(pointer)) lifted.mapped().End(mayClick);
    }

    std::map<int, Gesture> gestures_;
};

}  // namespace

Handle<Object> HandlerAt(vec2 screenPoint) {
    const Handlers handlers = PressHandlers(HitTest(screenPoint));
    return handlers.empty() ? nullptr : &handlers.front()->object();
}

void DispatchUiEvents() {
    // Canvases are fitted first, so that hits are tested against the current screen size. Keys
    // come last and so see what the pointers have changed.
    for (const auto& canvas : Canvas::All()) canvas->Fit();
    Local<EventRouter>().Dispatch();
    ButtonKey::DispatchAll();
}

}  // namespace engine
