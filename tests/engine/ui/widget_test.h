/*
 * Gives widget tests a canvas and short ways to fill it, send input and collect events. Put takes
 * canvas units, On returns the centre of a widget in screen pixels, and Send posts an event and
 * runs a frame for it. Listeners added with Note write to the text that Heard takes out.
 */
#pragma once

#include "engine/core/event.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_system.h"
#include "support/engine_test.h"

namespace engine {

/// A canvas of 1920 by 1080 units, with its origin in the middle, on a screen of half that size.
class WidgetTest : public support::EngineTest {
protected:
    using Kind = InputEvent::Kind;

    WidgetTest() {
        testHost.screen = {960, 540};
        // Build lets the canvas and its two helpers exist together before any of them is called.
        Build([this] {
            canvas = Object::Create("Canvas").Add<Canvas>();
            canvas->object().Add<CanvasScaler>();
            canvas->object().Add<Raycaster>();
        });
    }

    template <class T, class... Args>
    T& Put(Object& parent, vec2 position, vec2 size, Args... args) {
        T& widget = parent.CreateChild("Widget").Add<T>(args...);
        widget.rect().setAnchoredPosition(position);
        widget.rect().setSize(size);
        return widget;
    }

    template <class T>
    T& Put(vec2 position = {}, vec2 size = {200, 100}) {
        return Put<T>(canvas->object(), position, size);
    }

    void Send(InputEvent event) {
        input().Post(std::move(event));
        Step();
    }
    void Send(Kind kind, vec2 position, int pointer = 0) { Send({kind, pointer, position}); }
    static vec2 On(Widget& widget) { return ScreenRect(widget.object()).centre(); }

    void Tap(vec2 position) {
        Send(Kind::PointerDown, position);
        Send(Kind::PointerUp, position);
    }
    void Stroke(Key key) {
        Send({.kind = Kind::KeyDown, .key = key});
        Send({.kind = Kind::KeyUp, .key = key});
    }

    template <class... Args>
    void Note(Event<Args...>& event, std::string word) {
        event.Add(*canvas, [this, word](Args... args) {
            // The fold adds =value per argument: slider with 0.25 gives slider=0.25, an event
            // without arguments the bare word. word is copied, as the listener outlives this call.
            heard += (heard.empty() ? "" : " ") + (word + ... + fmt::format("={}", args));
        });
    }
    /// The noted events since the last call.
    std::string Heard() { return std::exchange(heard, {}); }

    Handle<Canvas> canvas;
    std::string heard;
};

}  // namespace engine
