/*
 * Checks where widgets land on the screen and what the overlay built from them holds. Expected
 * values are in pixels, counted from the bottom left, while sizes and positions are given in
 * canvas units of half a pixel, unless a test changes the screen.
 */
#include "engine/ui/layout.h"

#include "engine/render/cover.h"
#include "engine/ui/image.h"
#include "widget_test.h"

namespace engine {
namespace {

using Layouts = WidgetTest;

TEST_F(Layouts, AnchoredWidgetsFollowTheScreen) {
    Image& corner = Put<Image>({-20, 20}, {200, 100});
    corner.rect().setAnchors({1, 0}, {1, 0});
    corner.rect().setPivot({1, 0});
    EXPECT_EQ(ScreenRect(corner.object()), (Rect{{850, 10}, {950, 60}}));
    testHost.screen = {2520, 1080};
    // The scale is the smaller of width / 1920 and height / 1080: 1 here and 1 on the taller
    // screen below.
    EXPECT_EQ(ScreenRect(corner.object()), (Rect{{2300, 20}, {2500, 120}}));
    testHost.screen = {1920, 1440};
    EXPECT_EQ(ScreenRect(corner.object()), (Rect{{1700, 20}, {1900, 120}}));
}

TEST_F(Layouts, ARowClosesUpOverHiddenChildren) {
    Layout& row = Put<Layout>(canvas->object(), {}, {1000, 100}, Axis::Horizontal, 40.0f);
    Image& first = Put<Image>(row.object(), {}, {200, 100});
    Image& second = Put<Image>(row.object(), {}, {200, 100});
    Image& third = Put<Image>(row.object(), {}, {200, 100});
    EXPECT_EQ(On(first).x, 480 - 120);
    // Centres lie 240 units or 120 pixels apart; with two left, each is half of that from the
    // middle.
    second.setShown(false);
    EXPECT_EQ(On(first).x, 480 - 60);
    EXPECT_EQ(On(third).x, 480 + 60);
}

TEST_F(Layouts, TheOverlayCarriesFillsFadesAndClips) {
    Mask& window = Put<Mask>({}, {200, 200});
    window.object().Add<Group>().opacity = 0.5f;
    Image& bar = Put<Image>(window.object(), {}, {400, 40});
    bar.setFill(Image::Fill::Horizontal);
    bar.setFillAmount(0.75f);
    Put<Image>(window.object(), {0, 400}, {40, 40});

    const Overlay& overlay = BuildOverlay();
    ASSERT_EQ(overlay.vertices.size(), 4);
    EXPECT_EQ(overlay.vertices[0].position, vec2(380, 260));
    // The bar spans 380 to 580, and three quarters of that end at 530. Its left part outside the
    // mask stays in the vertices and is cut by the clip. The image at y 400 lies wholly outside
    // and adds nothing.
    EXPECT_EQ(overlay.vertices[2].position, vec2(530, 280));
    EXPECT_EQ(overlay.vertices[0].color.a, 0.5f);
    EXPECT_EQ(overlay.batches.at(0).clip, (Rect{{430, 220}, {530, 320}}));
}

TEST_F(Layouts, OnlyAnOpaqueGraphicOverTheWholeScreenHidesWhatIsBeneath) {
    const auto cover = [&] { return FindCover(BuildOverlay(), testHost.screen); };
    Put<Image>({}, {100, 100});
    Image& page = Put<Image>({}, {1920, 1080});
    Put<Image>({}, {100, 100});
    EXPECT_EQ(cover(), std::nullopt);
    page.material = std::make_shared<Material>("sprite", Blend::Opaque);
    EXPECT_EQ(cover(), 1);
    // Ten units leave a strip of 5 pixels uncovered on the left.
    page.rect().setAnchoredPosition({10, 0});
    EXPECT_EQ(cover(), std::nullopt);
}

}  // namespace
}  // namespace engine
