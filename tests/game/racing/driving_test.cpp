/*
 * Drives the player's car on a road without traffic, through pedals, keys, tilt and the on-screen
 * wheel, and compares speed, position, cameras and engine sound with fixed values. A test picks
 * its starting state through the saved values it launches with. Waits are in game time, and many
 * of them sit just before or after a moment at which something must change.
 */
#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "game/core/user_info.h"
#include "game/racing/driving/fangxiangpan.h"
#include "game/racing/effects/motion_blur_alpha.h"
#include "game/racing/sound/car_engine_sound.h"
#include "support/race_test.h"

namespace game {
namespace {

using support::json;

class DrivingTest : public support::RaceTest {
protected:
    // Each call launches the game afresh, so a test may use it in a loop with different saved
    // values. The spawners are closed so that no crash disturbs the measurements.
    void StartOnEmptyRoad(const json& store = json::object()) {
        Launch(support::ReturningPlayer(store));
        StartRun(GAMEMODE::ENDLESS);
        CloseSpawners();
    }

    static float x() { return myCar().object().position().x; }
};

TEST_F(DrivingTest, ThePedalsTakeTheFirstCarToItsTopSpeedAndBackToTheFloor) {
    StartOnEmptyRoad();
    Do("press Throttle");
    Wait(15);
    EXPECT_GT(car().speed, 155);
    Wait(15);
    EXPECT_NEAR(car().speed, car().thdDang, 0.2);
    EXPECT_EQ(TextAt("dangweiText"), "5");

    Do("release Throttle");
    Wait(2);
    // Coasting costs 10 a second, so 20 after two seconds.
    EXPECT_NEAR(car().speed, car().thdDang - 20, 0.5);
    Do("key Down down");
    Wait(3);
    // The brake stops at exactly 30, not at a standstill.
    EXPECT_EQ(car().speed, 30);
}

TEST_F(DrivingTest, TheArrowKeysSteerFromVergeToVergeInEveryControlMode) {
    StartOnEmptyRoad();
    for (const int mode : {CarManager::kTiltMode, CarManager::kButtonsMode, CarManager::kWheelMode}) {
        UserInfo::Inst().setCaozuoMode(mode);
        for (const auto& [key, verge] : {std::pair{"Left", -6.6f}, {"Right", 6.6f}}) {
            Do(fmt::format("key {} down", key));
            Wait(5);
            Do(fmt::format("key {} up", key));
            // Exact, because the position is clamped at the verge. Five seconds also suffice for
            // the whole width of 13.2 from left to right.
            EXPECT_EQ(x(), verge) << "mode " << mode;
        }
    }
}

TEST_F(DrivingTest, AHardTiltHoldsTheLastReading) {
    StartOnEmptyRoad();
    myCar().object().setPosition({});
    Do("tilt 0.1");
    Wait(0.5);
    Do("tilt -0.9");
    Wait(0.5);
    // A tilt of 0.1 moves the car 3 a second. Reaching 3 after two half seconds means that the
    // reading of -0.9 was ignored and 0.1 went on.
    EXPECT_NEAR(x(), 3, 0.01);
}

TEST_F(DrivingTest, TheWheelFollowsAFingerAlsoPastItsLowestPointAndSpringsBack) {
    StartOnEmptyRoad({{"CAOZUO", 2}});
    Fangxiangpan& wheel = *car().fangxiangpan;
    const vec2 centre = wheel.object().position();
    const auto at = [&](float degrees) {
        // Degrees run clockwise from the top: 0 gives (0, 1) and 90 gives (1, 0).
        return Pointer{.position = centre + 80.0f * vec2(std::sin(Radians(degrees)), std::cos(Radians(degrees)))};
    };

    wheel.OnBeginDrag(at(170));
    // The turn counts from the start at 170 and is limited to 50, so 200 gives -30 and 230 gives
    // -50 instead of -60. At 180 the wheel stays at -50 after a jump of 80 degrees from 260, but
    // returns to -10 after 65 degrees from 245.
    for (const auto& [finger, expected] :
         {std::pair{200, -30}, {230, -50}, {260, -50}, {180, -50}, {245, -50}, {180, -10}}) {
        wheel.OnDrag(at(finger));
        EXPECT_NEAR(wheel.fangxiangpanZ, expected, 0.01) << "finger at " << finger;
    }
    wheel.OnEndDrag(at(180));
    Wait(1);
    EXPECT_NEAR(wheel.fangxiangpanZ, 0, 0.01);
}

TEST_F(DrivingTest, NitroAppearsAtLevelSix) {
    for (const int level : {5, 6}) {
        StartOnEmptyRoad({{"LV", level}});
        EXPECT_EQ(Sees("Nitro"), level == 6);
    }
}

TEST_F(DrivingTest, AFullBarBurnsOnceForItsWholeTimeAndLeavesNoBlurOnAnyCamera) {
    StartOnEmptyRoad({{"LV", 6}});
    Wait(19.5);
    Tap("Nitro");
    // The bar needs 20 seconds to fill, and at 19.5 the button does nothing yet.
    EXPECT_FALSE(car().isDanqiShootig());

    Wait(0.6);
    Tap("Nitro");
    EXPECT_FALSE(car().nitro.isDanqi());
    // Changes the camera in mid-burn, so the blur has to be cleared on a camera that is no longer
    // in use as well.
    Do("key C");
    Wait(6.5);
    EXPECT_TRUE(car().isDanqiShootig());
    EXPECT_GT(car().speed, car().danqiSpeed);
    Wait(0.2);
    EXPECT_FALSE(car().isDanqiShootig());

    for (const auto& rig : race().cameras()) EXPECT_FALSE(rig->child(0).Get<MotionBlurAlpha>()->enabled());
}

TEST_F(DrivingTest, TheCameraButtonGoesRoundTheViewsWithTheirModelsAndABadStoredViewIsTheCockpit) {
    StartOnEmptyRoad({{"CAMERATYPE", 9}});
    for (const int view : {0, 1, 2, 0}) {
        // The bad value 9 is also replaced in the store, which already holds 0 on the first round.
        EXPECT_EQ(Stored("CAMERATYPE"), view);
        EXPECT_EQ(UserInfo::GetCamera(), Camera::Main());
        EXPECT_EQ(car().carBody()->visible(), view == 0);
        EXPECT_EQ(car().sceneCar()->visible(), view != 0);
        Tap("CameraButton");
    }
}

TEST_F(DrivingTest, TheChaseCameraHoldsItsViewWhileTheCarCoastsAfterACrash) {
    StartOnEmptyRoad({{"CAMERATYPE", 1}});
    const Camera& chase = *myCar().thirdCamera;
    Crash();
    const float atCrash = chase.fieldOfView;
    EXPECT_GT(atCrash, 25);
    Wait(2);
    ASSERT_LT(car().speed, 5);
    // Exactly equal although the speed has dropped below 5, so the view no longer follows the
    // speed after a crash.
    EXPECT_EQ(chase.fieldOfView, atCrash);
}

TEST_F(DrivingTest, AnEffectsVolumeOfZeroSilencesEveryEngineLoopAtOnce) {
    StartOnEmptyRoad();
    Do("press Throttle");
    Wait(5);
    // Volumes are not negative, so a maximum of 0 proves that all loops are silent.
    const auto loudest = [] {
        float volume = 0;
        for (const auto& loop : CarEngineSound::inst->object().GetBelow<AudioSource>()) {
            volume = std::max(volume, loop->volume);
        }
        return volume;
    };
    EXPECT_GT(loudest(), 0.5);

    store().SetFloat(UserInfo::SOUND, 0);
    CarEngineSound::inst->SetVolum();
    EXPECT_EQ(loudest(), 0);
}

}  // namespace
}  // namespace game
