#pragma once

#include "engine/core/math.h"

namespace engine {

/// What the frame of a desktop window adds on each side, in the display's points.
struct WindowFrame {
    int left = 0, top = 0, right = 0, bottom = 0;
};

/// Where the inside of a desktop window lies, from the display's top left corner, in the display's points.
struct WindowPlace {
    ivec2 position, size;
    bool operator==(const WindowPlace&) const = default;
};

/// The preferred size where it fits the usable part of the display together with the frame, or else the largest size
/// of the same shape that does; centred in that part. The usable part is what task bars and docks leave, given by its
/// top left corner and its size.
WindowPlace PlaceWindow(ivec2 preferred, ivec2 usableCorner, ivec2 usableSize, WindowFrame frame = {});

}  // namespace engine
