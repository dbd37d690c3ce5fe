#include "engine/host/window_place.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(WindowPlace, KeepsThePreferredSizeWhereItFitsAndElseShrinksItToTheSameShape) {
    constexpr ivec2 kPreferred{1280, 720};
    struct Case {
        ivec2 corner, size;
        WindowFrame frame;
        WindowPlace place;
    };
    const Case cases[] = {
        // A wide display, with a task bar at the bottom and then a frame that still leaves room.
        {{0, 0}, {1920, 1040}, {}, {{320, 160}, kPreferred}},
        {{0, 0}, {1920, 1040}, {1, 30, 1, 1}, {{320, 174}, kPreferred}},
        {{0, 0}, {1280, 720}, {}, {{0, 0}, kPreferred}},
        // Too narrow, also with a panel on top and a frame, and too low.
        {{0, 0}, {1024, 768}, {}, {{0, 96}, {1024, 576}}},
        {{0, 28}, {1024, 740}, {2, 24, 2, 2}, {{2, 122}, {1020, 573}}},
        {{0, 0}, {1680, 700}, {}, {{218, 0}, {1244, 700}}},
        // A second display to the left of the first, and one too small for anything.
        {{-1366, 0}, {1366, 705}, {}, {{-1310, 0}, {1253, 705}}},
        {{0, 0}, {10, 1}, {6, 6, 6, 6}, {{6, 6}, {1, 1}}},
    };
    for (const Case& each : cases) {
        const WindowPlace place = PlaceWindow(kPreferred, each.corner, each.size, each.frame);
        EXPECT_EQ(place, each.place) << each.size.x << "x" << each.size.y;
        // With its frame the window lies within the usable part, wherever that part can hold a frame at all.
        const ivec2 before(each.frame.left, each.frame.top), after(each.frame.right, each.frame.bottom);
        if (glm::any(glm::lessThanEqual(each.size, before + after))) continue;
        EXPECT_TRUE(glm::all(glm::greaterThanEqual(place.position - before, each.corner)));
        EXPECT_TRUE(glm::all(glm::lessThanEqual(place.position + place.size + after, each.corner + each.size)));
    }
}

}  // namespace
}  // namespace engine
