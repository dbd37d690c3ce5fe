/*
 * Covers three helpers: the slide that moves a window in and out, the colour gradient and the
 * looping sounds. Slide and gradient need just the bare engine, with time advanced by hand, while
 * the sound test launches the game to its menu with a stored music volume. The slide gets two
 * windows at once, so that its two ways of choosing places can be compared at the same moments.
 */
#include "game/core/helpers/font_manager.h"
#include "game/core/helpers/ui_ani_tween.h"
#include "game/core/sound_manager.h"
#include "game/core/user_info.h"
#include "support/engine_test.h"
#include "support/game_test.h"

namespace game {
namespace {

using Helpers = support::EngineTest;
using Sound = support::GameTest;

TEST_F(Helpers, AWindowSlidesBetweenItsOwnPlacesOnlyIfItStartsAboveOrBelow) {
    const auto addWindow = [](vec3 from) -> Handle<UIAniTween> {
        UIAniTween& slide = Object::Create("window").Add<UIAniTween>();
        // The window comes from this place and goes back to it when closed; startPos is where it
        // rests in between.
        slide.initPos = slide.endPos = from;
        slide.startPos = {0, 100, 0};
        return slide;
    };
    const auto placeOf = [](Handle<UIAniTween> slide) { return UiRect::Of(slide->object()).anchoredPosition(); };
    const auto fromAbove = addWindow({0, 300, 0}), fromTheSide = addWindow({-500, 0, 0});
    Run(0.1f);
    EXPECT_EQ(placeOf(fromAbove), vec2(0, 100));
    // Starting beside the screen, this window ignores its own places: it comes in from the right
    // and ends at the origin, not at y 100. The tolerance allows for where a frame falls in the
    // slide.
    EXPECT_NEAR(placeOf(fromTheSide).x, 1300, 120);
    Run(0.3f);
    EXPECT_EQ(placeOf(fromTheSide), vec2(0));

    // Closing with false hides the window and keeps the object, while DestroyWindow removes it,
    // which turns the handle false.
    fromAbove->CloseWindow(false);
    fromTheSide->DestroyWindow();
    Run(0.4f);
    EXPECT_EQ(placeOf(fromAbove), vec2(0, 300));
    EXPECT_FALSE(fromAbove->object().shown());
    EXPECT_FALSE(fromTheSide);
}

TEST_F(Helpers, AGradientMixesEvenlyAtItsCentre) {
    Font_Manager gradient;
    gradient.center = 0.25f;
    // Below the centre the height is scaled to the first half of the mix: 0.125 of 0.25 is half
    // way, giving 0.25. The centre itself gives 0.5.
    for (const auto& [height, grey] : {std::pair{0.0f, 0.0f}, {0.125f, 0.25f}, {0.25f, 0.5f}, {1.0f, 1.0f}}) {
        EXPECT_FLOAT_EQ(gradient.CenterColor(kBlack, kWhite, height).r, grey);
    }
}

TEST_F(Sound, TheLoopsFollowTheirOwnSwitchesAndTheVolumes) {
    LaunchToMenu(support::ReturningPlayer({{"MUSIC", 0.5}}));
    SoundManager& sound = *SoundManager::Inst();
    EXPECT_TRUE(sound.backGroundAudioSource->isPlaying());
    EXPECT_EQ(sound.backGroundAudioSource->volume, 0.25f);

    sound.PlayTimeSound();
    SoundManager::Play(SoundManager::AudioClips::danqiStart);
    // Gives the time loop first and the danqi loop second, so one comparison shows that a switch
    // for one leaves the other alone.
    const auto playing = [&] { return std::pair(sound.audio->isPlaying(), sound.audioDanqi->isPlaying()); };
    sound.PauseTimeSound(true);
    EXPECT_EQ(playing(), std::pair(false, true));
    sound.PauseTimeSound(false);
    SoundManager::Play(SoundManager::AudioClips::danqiEnd);
    // After danqiEnd this call must not bring the loop back.
    sound.DanqiAudioPlay();
    EXPECT_EQ(playing(), std::pair(true, false));

    store().SetFloat(UserInfo::SOUND, 0);
    // Takes over the changed setting. Resuming the time loop afterwards must leave it silent,
    // since the sound volume is now 0.
    sound.Volume();
    sound.PauseTimeSound(false);
    EXPECT_EQ(playing(), std::pair(false, false));
}

}  // namespace
}  // namespace game
