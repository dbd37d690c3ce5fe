/*
 * Runs the camera effects for a set time and checks that they fade and switch themselves off, and
 * feeds the text gradient a few vertices directly.
 */
#include "game/racing/effects/gradient_eft.h"
#include "game/racing/effects/image_set_color.h"
#include "game/racing/effects/motion_blur_alpha.h"
#include "support/engine_test.h"

namespace game {
namespace {

using namespace engine;
using EffectsTest = support::EngineTest;

TEST_F(EffectsTest, TheBlurLastsUntilItIsLetGoAndThenFadesOut) {
    auto& blur = Object::Create("Camera").Add<MotionBlurAlpha>();
    blur.wantCount = 1;
    Run(10);
    EXPECT_NEAR(blur.blurAmount, 1, 0.01f);

    blur.wantCount = 0;
    Run(2.2f);
    EXPECT_TRUE(blur.enabled());
    // The fade ends between 2.2 and 2.4 seconds after release, and the amount is then exactly 0,
    // not just close to it.
    Run(0.2f);
    EXPECT_FALSE(blur.enabled());
    EXPECT_EQ(blur.blurAmount, 0);
}

TEST_F(EffectsTest, TheFlashFadesAndEndsAfterFiveSeconds) {
    auto& flash = Object::Create("Camera").Add<ImageSetColor>();
    flash.accumOrig = 0.2f;
    Run(4.9f);
    EXPECT_TRUE(flash.enabled());
    EXPECT_LT(flash.color.r, 0.1f);
    EXPECT_GT(flash.accumOrig, 0.9f);
    Run(0.2f);
    EXPECT_FALSE(flash.enabled());
}

TEST_F(EffectsTest, AGradientSpansItsGraphicAndAFlatOneTakesTheBottomColour) {
    auto& gradient = Object::Create("Title").Add<GradientEFT>();
    // Heights run from -10 to 30, so the vertex at 10 lies halfway and comes out grey.
    std::vector<OverlayVertex> tall{{{0, 30}}, {{0, -10}}, {{5, 10}}};
    gradient.ModifyMesh(tall);
    EXPECT_EQ(tall[0].color, kWhite);
    EXPECT_EQ(tall[1].color, kBlack);
    EXPECT_EQ(tall[2].color, kGrey);

    // With no height there is no fraction to work out, so the bottom colour has to stand in.
    std::vector<OverlayVertex> flat{{{0, 3}}, {{9, 3}}};
    gradient.ModifyMesh(flat);
    EXPECT_EQ(flat[1].color, kBlack);
}

}  // namespace
}  // namespace game
