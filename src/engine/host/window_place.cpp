#include "engine/host/window_place.h"

#include <cstdint>

namespace engine {

WindowPlace PlaceWindow(ivec2 preferred, ivec2 usableCorner, ivec2 usableSize, WindowFrame frame) {
    const ivec2 room = glm::max(usableSize - ivec2(frame.left + frame.right, frame.top + frame.bottom), ivec2(1));
    ivec2 size = preferred;
    // The side with the smaller share of its preferred length decides. Shares are compared multiplied out, and sizes
    // rounded down, in whole numbers, so that the window never passes an edge by the part of a point.
    const std::int64_t widthShare = std::int64_t(room.x) * preferred.y,
                       heightShare = std::int64_t(room.y) * preferred.x;
    if (room.x < preferred.x && widthShare <= heightShare) {
        size = {room.x, static_cast<int>(widthShare / preferred.x)};
    } else if (room.y < preferred.y) {
        size = {static_cast<int>(heightShare / preferred.y), room.y};
    }
    size = glm::max(size, ivec2(1));
    return {usableCorner + ivec2(frame.left, frame.top) + (room - size) / 2, size};
}

}  // namespace engine
