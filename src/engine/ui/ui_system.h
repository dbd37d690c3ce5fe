#pragma once

#include "engine/core/object.h"
#include "engine/render/overlay.h"

// The widgets of all canvases as a whole.
namespace engine {

/// Delivers this frame's pointers, wheel, keys and text. The engine calls it before any component's frame.
void DispatchUiEvents();

/// What the canvases show now.
Overlay BuildOverlay();

/// Settles the layouts of the object and all that is visible below it, for code that reads their outcome at once.
void ArrangeWidgets(Object& root);

/// The topmost widget that would take a pointer there: it has a PointerHandler, or a Graphic that blocks pointers.
Handle<Object> HitTest(vec2 screenPoint);

/// The object whose handlers would hear a pointer there: what HitTest finds, or its nearest ancestor with a handler.
Handle<Object> HandlerAt(vec2 screenPoint);

/// The smallest upright rectangle of screen pixels around the object's UiRect, with layouts settled.
Rect ScreenRect(Object& object);

}  // namespace engine
