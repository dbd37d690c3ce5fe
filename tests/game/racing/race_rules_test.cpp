/*
 * Plays races in the launched game and checks how they are won, timed, paused, shown and heard.
 * The fixture launches the game once per test; a race must then be started before the helpers that
 * read the race's singletons can be used. StartOnEmptyRoad closes the spawners and puts the player
 * in a fixed lane, so the traffic is what a test places itself. Overtake adds one slower car and
 * drives past it until the score changes. From there the tests compare the race's state with the
 * texts, popups and sounds that the player gets.
 */
#include "engine/audio/audio_source.h"
#include "engine/motion/animator.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "game/core/helpers/ui_ani_tween.h"
#include "game/core/loading_manager.h"
#include "game/core/sound_manager.h"
#include "game/core/user_info.h"
#include "game/online/multiplayer.h"
#include "game/online/pun_player_prop.h"
#include "game/racing/race_mode.h"
#include "game/racing/rules/time_match.h"
#include "game/racing/sound/car_engine_sound.h"
#include "game/racing/units.h"
#include "support/race_test.h"

namespace game {
namespace {

class RaceRulesTest : public support::RaceTest {
protected:
    RaceRulesTest() { Launch(); }

    void StartOnEmptyRoad(GAMEMODE mode, int goal = LevelConfig::kCheckpoints) {
        // The goal matters in career alone, where it picks the level; the other modes ignore it.
        if (mode == GAMEMODE::CAREER) {
            StartLevel(FirstLevelOf(goal));
        } else {
            StartRun(mode);
        }
        CloseSpawners();
        myCar().object().setPosition({kLaneX[1], 0, 0});
    }

    /// Passes a car of the player's way on the right at a speed that scores, and stops as it scores.
    void Overtake() {
        const int before = car().score();
        PlaceCar(kNextLane, 20);
        ASSERT_TRUE(run->RunUntil(
            [&] {
                // Set again on each check, so that whatever the game does to the speed between
                // frames cannot drop the car below a scoring speed.
                car().speed = 170;
                return car().score() != before;
            },
            5));
    }

    static std::string Goal() { return TimeMatch::inst->overCountText->text(); }
    static bool Ticking() {
        const SoundManager& sound = *SoundManager::Inst();
        // Without the first test a missing clip would equal the empty clip of an idle source and
        // count as ticking.
        return sound.daojishi && sound.audio->clip() == sound.daojishi && sound.audio->isPlaying();
    }
    static bool Warning() { return race().timeObj->Get<Animator>()->GetBool(TimeMatch::kLowTimeParameter); }
};

TEST_F(RaceRulesTest, TheLastOvertakeOfAnOvertakeLevelWinsAtOnce) {
    StartOnEmptyRoad(GAMEMODE::CAREER, LevelConfig::kOvertakes);
    EXPECT_EQ(Goal(), std::to_string(RaceLevel().carCount));
    Overtake();
    EXPECT_EQ(Goal(), std::to_string(RaceLevel().carCount - 1));

    // Leaves one car to go, so a single further pass must finish the level, whatever carCount the
    // table gives.
    TimeMatch::inst->setOverCarCount(1);
    Overtake();
    EXPECT_EQ(Goal(), "0");
    EXPECT_TRUE(race().isTimeStop);
    // Time is still left, so it was the goal that stopped the clock and not the clock running out.
    EXPECT_GT(race().times(), 0);
    Wait(0.5);
    EXPECT_TRUE(Sees("W_Completed"));
}

TEST_F(RaceRulesTest, ADistanceLevelCountsDownItsKilometresAndIsWonAtNought) {
    StartOnEmptyRoad(GAMEMODE::CAREER, LevelConfig::kDistance);
    EXPECT_EQ(Goal(), fmt::format("{}.000KM", RaceLevel().distance));
    // The limit is the level's own time: a distance that cannot be covered at 170 before the clock
    // ends fails here.
    ASSERT_TRUE(run->RunUntil(
        [] {
            car().speed = 170;
            return race().isTimeStop;
        },
        RaceLevel().defaultTime));
    EXPECT_EQ(Goal(), "0.000KM");
    Wait(0.5);
    EXPECT_TRUE(Sees("W_Completed"));
}

TEST_F(RaceRulesTest, TheClockTicksFromTenSecondsUntilABonusLiftsItAndIsQuietWhilePaused) {
    StartOnEmptyRoad(GAMEMODE::CAREER);
    // Just above the threshold: 10.05 is still quiet, and 0.1 seconds later the clock is at about
    // 9.95 and must tick.
    race().setTimes(10.05f);
    EXPECT_FALSE(Ticking());
    Wait(0.1);
    EXPECT_TRUE(Ticking());
    EXPECT_TRUE(Warning());

    race().ClickPause();
    EXPECT_FALSE(Ticking());
    const float paused = race().times();
    Wait(1);
    EXPECT_EQ(race().times(), paused);
    Tap("continueButton");
    // The race does not run again at the tap, so the clock is looked at only after the restart.
    AwaitRunning();
    Wait(0.1);
    EXPECT_TRUE(Ticking());
    EXPECT_TRUE(Warning());

    // No frame runs between this call and the checks, so setTimes itself has to silence the
    // ticking and clear the warning.
    race().setTimes(race().times() + RaceLevel().addTime);
    EXPECT_FALSE(Ticking());
    EXPECT_FALSE(Warning());
}

TEST_F(RaceRulesTest, EachPopupShowsItsOvertakeWithTheMultiplierAndABusySideShowsNone) {
    for (const auto& [mode, secondsShown] : {std::pair{GAMEMODE::CAREER, true}, {GAMEMODE::ENDLESS, false}}) {
        StartOnEmptyRoad(mode);
        const int points = RaceCar().score;
        const auto& right = race().rightTips;
        // The seconds are the points divided by 100: 10 points at a multiplier of 3 read "+30" and
        // "+0.3s". The child's text is set in both modes, but it is shown in career alone.
        const auto expectShown = [&](int multiplier) {
            const Object& popup = *right.front();
            EXPECT_TRUE(popup.shown());
            EXPECT_EQ(popup.Get<Text>()->text(), fmt::format("+{}", points * multiplier));
            EXPECT_EQ(popup.child(0).Get<Text>()->text(), fmt::format("+{:g}s", points * multiplier / 100.0f));
            EXPECT_EQ(popup.child(0).shown(), secondsShown);
        };

        Overtake();
        expectShown(1);

        // Marks the whole right side as busy. The second pass then finds no free popup there: the
        // front one keeps the first pass's text, and the left side does not stand in for it.
        for (const auto& popup : right) popup->setShown(true);
        Overtake();
        for (const auto& popup : race().leftTips) EXPECT_FALSE(popup->shown());
        EXPECT_EQ(right.front()->Get<Text>()->text(), fmt::format("+{}", points));

        for (const auto& popup : right) popup->setShown(false);
        Overtake();
        expectShown(3);
        // The pass without a popup still scored and still raised the multiplier, hence 1 + 2 + 3 =
        // 6 times the points.
        EXPECT_EQ(car().score(), (1 + 2 + 3) * points);
    }
}

TEST_F(RaceRulesTest, AnotherPlayersFinishLeavesTenSecondsCountedFromNine) {
    LoadingManager::Inst()->networkMode = NetworkMode::RACINGNETWORK;
    LoadingManager::Inst()->roomtype = RoomType::DEFAULT;
    StartRun(GAMEMODE::NETWORK);
    // Set beforehand so that the last check sees the flag cleared during the countdown, not one
    // that was never set.
    PunPlayerProp::SetIsFinish(LocalPlayer(), true);
    race().isCountDown = true;
    run->Step();
    // After one step slightly less than ten seconds are left, and the fraction is dropped, so the
    // text starts at 9.
    EXPECT_EQ(race().countDownText->text(), "9");

    // 9.8 and then 0.3 seconds put the two checks on either side of the tenth second.
    Wait(9.8);
    EXPECT_FALSE(race().isTimeStop);
    Wait(0.3);
    EXPECT_TRUE(race().isTimeStop);
    EXPECT_FALSE(race().isCountDown);
    EXPECT_EQ(race().countDownText->text(), "0");
    EXPECT_FALSE(PunPlayerProp::GetIsFinish(LocalPlayer()));
}

TEST_F(RaceRulesTest, AResumedRaceCountsDownAgainWithoutTheMissionAndItsRunningTimeGoesOn) {
    StartOnEmptyRoad(GAMEMODE::CAREER);
    Wait(6);
    ASSERT_FALSE(race().gameModeTip);
    const double before = race().useTime;
    race().ClickPause();
    Wait(1);
    Tap("continueButton");
    EXPECT_FALSE(race().isRunning());
    AwaitRunning();
    // The pause was held for one second, so a gain of over three shows that time also counts
    // between the tap and the restart.
    EXPECT_GT(race().useTime, before + 3);

    Wait(4);
    EXPECT_FALSE(race().timeMatch->Get<UIAniTween>());
    EXPECT_EQ(UiRect::Of(*race().timeMatch).anchoredPosition(), vec2(0, RaceHud::kGoalPanelY));
}

TEST_F(RaceRulesTest, TheEngineFollowsTheSpeedAndAGearChangeSoundsForOneSecond) {
    using EngineState = CarEngineSound::EngineState;
    StartOnEmptyRoad(GAMEMODE::ENDLESS);
    const AudioSource& main = *CarEngineSound::inst->object().Get<AudioSource>();
    // Taken before the wait, which works because the car is at its lowest speed and stays there.
    // Volume equals this share and pitch is 0.7 of it: at half of thdDang they would be 0.5 and
    // 0.35.
    const float share = car().speed / RaceCar().thdDang;
    ASSERT_EQ(car().speed, CarManager::kLowestSpeed);
    Wait(0.5);
    EXPECT_EQ(CarEngineSound::inst->curEngineState, EngineState::None);
    EXPECT_NEAR(main.pitch, 0.7f * share, 1e-4);
    EXPECT_NEAR(main.volume, share, 1e-4);

    Do("press Throttle");
    // Stops on the first frame of the gear change, so the waits of 0.9 and 1.1 seconds in total
    // enclose its one second.
    ASSERT_TRUE(run->RunUntil([] { return CarEngineSound::inst->curEngineState == EngineState::huandang; }, 20));
    Wait(0.9);
    EXPECT_EQ(CarEngineSound::inst->curEngineState, EngineState::huandang);
    Wait(0.2);
    EXPECT_EQ(CarEngineSound::inst->curEngineState, EngineState::jiasu);
}

}  // namespace
}  // namespace game
