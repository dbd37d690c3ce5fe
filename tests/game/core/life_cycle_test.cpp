/*
 * Follows the game through launches, pauses, scene changes and races, checking what stays in the
 * store and what is paid for time away. A launch with values seeds the store, and one with nullptr
 * carries on from what the run before left there. Absence is simulated by rewriting DateOfExit
 * instead of waiting; the reward appears in W_ImageTip and is due once. Several tests therefore
 * check both that an offer comes and that it does not come again.
 */
#include <ctime>

#include "engine/host/host.h"
#include "game/core/loading_manager.h"
#include "game/core/sound_manager.h"
#include "game/core/user_info.h"
#include "game/ui/first_start/w_start.h"
#include "game/ui/frame/w_down_ui.h"
#include "support/race_test.h"

namespace game {
namespace {

using support::json;
using support::ReturningPlayer;

class LifeCycle : public support::RaceTest {
protected:
    // A negative count gives a time in the future, which stands for a clock that has since been
    // set back.
    static std::string MinutesAgo(int minutes) { return FormatDate(std::time(nullptr) - minutes * 60); }

    void ReturnAfter(int minutes) {
        Do("pause");
        // Has to come after the pause, which may write DateOfExit itself and would overwrite a
        // value set earlier.
        store().SetText("DateOfExit", FormatDate(host().calendarTime() - minutes * 60));
        Do("resume");
    }
};

TEST_F(LifeCycle, EveryStartWritesTheDefaultsUntilALanguageIsChosen) {
    // No language is stored, so this counts as a first start: the sound of 0.25 is reset to 1,
    // while the coins, which have no default, are kept. The hour away earns nothing.
    Launch({{"MYCOIN", 70}, {"SOUND", 0.25}, {"DateOfExit", MinutesAgo(60)}}, {{"language", "KOREA"}});
    const json defaults{{"LANGUAGE", "KOREA"}, {"ISBUYCAR0", 1}, {"CHUSHICAR", 0},           {"SOUND", 1.0},
                        {"MUSIC", 1.0},        {"LV", 1},        {"ANJIANSENSITIVITY", 0.5}, {"ACTIVELEVEL", 1}};
    for (const auto& each : defaults.items()) EXPECT_EQ(Stored(each.key()), each.value()) << each.key();
    EXPECT_EQ(Stored("MYCOIN"), 70);
    EXPECT_EQ(SoundManager::Inst()->soundVolume, 1);
    EXPECT_FALSE(Sees("W_ImageTip"));

    Launch(nullptr);
    EXPECT_FALSE(UIMgr::GetPanel<W_Start>()->Prompt->enabled());
    Tap("englishButton");
    EXPECT_TRUE(UIMgr::GetPanel<W_Start>()->Prompt->enabled());
    // Differs from the default of 1, so the next launch shows whether the defaults were written
    // again.
    store().SetInt(UserInfo::LV, 4);

    // Now that a language has been chosen, the setting no longer counts and the stored one is
    // kept.
    Launch(nullptr, {{"language", "KOREA"}});
    EXPECT_FALSE(Sees("W_LanguageInit"));
    EXPECT_EQ(Stored("LANGUAGE"), "ENGLISH");
    EXPECT_EQ(Stored("LV"), 4);
}

TEST_F(LifeCycle, AStoredCarThatIsNotInTheTableIsTheFirstCar) {
    for (const int index : {-1, 99}) {
        LaunchToMenu(ReturningPlayer({{"CHUSHICAR", index}}));
        EXPECT_EQ(LoadingManager::Inst()->carConfig()->index, 0);
        EXPECT_TRUE(Sees("W_DownUI/PlayButton"));
    }
}

TEST_F(LifeCycle, TheMenuSceneLoadedAgainKeepsThePlayContextAndDoesNotStartOver) {
    LaunchToMenu();
    const Handle<LoadingManager> context = LoadingManager::Inst();
    // Counts start-ups by a line the game logs. The assertion that there is exactly one so far
    // proves that the line is really logged, so the later count means something.
    const auto startUps = [&] {
        return std::count_if(log.begin(), log.end(), [](const std::string& line) {
            return line.find("IsAntiAddiction=====") != std::string::npos;
        });
    };
    ASSERT_EQ(startUps(), 1);

    context->LeaveFor(LoadingManager::kMenuScene);
    Do("until W_DownUI");
    EXPECT_EQ(LoadingManager::Inst(), context);
    EXPECT_EQ(startUps(), 1);
    const auto roots = RootObjects();
    // A second root of this name would be another play context, left over from loading the scene
    // again.
    EXPECT_EQ(std::count_if(roots.begin(), roots.end(),
                            [&](const Handle<Object>& root) { return root->name() == context->object().name(); }),
              1);
}

TEST_F(LifeCycle, PanelsAskedForInQuickSuccessionAllOpen) {
    LaunchToMenu();
    LoadingManager& context = *LoadingManager::Inst();
    context.OpenPanel("W_MainSetting", false);
    // Half the delay, so the first panel is still waiting when the second is asked for. Keeping a
    // single pending request would lose the first.
    Wait(LoadingManager::kPanelDelaySeconds / 2);
    context.OpenPanel("W_MoreGame", true);
    Do("until W_MoreGame");
    EXPECT_TRUE(UIMgr::GetPanel("W_MainSetting"));
    EXPECT_EQ(UIMgr::GetPanel<W_DownUI>()->lastPanel, UIMgr::GetPanel("W_MoreGame"));
}

TEST_F(LifeCycle, ALaunchPaysForTheTimeAwayOnce) {
    LaunchToMenu(ReturningPlayer({{"DateOfExit", MinutesAgo(30 * 24 * 60)}, {"LV", 2}}));
    Tap("W_ImageTip/OKButton");
    // Thirty days are 43200 minutes, at a coin each, but level 2 caps the reward at 20000.
    EXPECT_EQ(Stored("MYCOIN"), 20000);

    LaunchToMenu(nullptr);
    EXPECT_FALSE(Sees("W_ImageTip"));
}

TEST_F(LifeCycle, AClockSetBackEarnsNothingAndKeepsTheExitTimeButAnUnreadableOneIsReplaced) {
    const std::string tomorrow = MinutesAgo(-24 * 60);
    for (const std::string& stored : {tomorrow, std::string("last week")}) {
        LaunchToMenu(ReturningPlayer({{"DateOfExit", stored}}));
        Do("pause");
        // The future time survives the pause, so putting the clock right later earns nothing up to
        // that time. Text that is no date is replaced by the current time.
        EXPECT_EQ(Stored("DateOfExit"), stored == tomorrow ? tomorrow : FormatDate(host().calendarTime()));
        Do("resume");
        EXPECT_FALSE(Sees("W_ImageTip"));
    }
}

TEST_F(LifeCycle, TimeAwayFromARaceCountsOnlyWhileItIsOverAndIsOfferedWithTheResults) {
    LaunchToMenu();
    StartRun(GAMEMODE::ENDLESS);
    // Away in the middle of a race, which must earn nothing. The offer below is 40 coins and not
    // 540.
    ReturnAfter(500);
    Crash();
    Do("until W_Over");
    // Away once the race is over: this time counts, but the offer waits until W_Over has been
    // left.
    ReturnAfter(40);
    EXPECT_FALSE(Sees("W_ImageTip")) << "it would hide an offer that is running out";

    Tap("W_Over/CancelButton");
    Do("until W_ImageTip");
    EXPECT_EQ(TextAt("W_ImageTip/rewardText"), "+40");
    Tap("W_ImageTip/OKButton");
    Wait(2);
    EXPECT_FALSE(Sees("W_ImageTip"));

    // Back in the menu nothing delays the offer, and it covers just these 15 minutes, as the 40
    // have been paid.
    ReturnAfter(15);
    EXPECT_EQ(TextAt("W_ImageTip/rewardText"), "+15");
}

TEST_F(LifeCycle, TimeAwayDuringAVideoIsOfferedAfterTheVideosCoins) {
    LaunchToMenu();
    Tap("FreeCoinButton");
    Tap("W_WatchAD/MovieButton");
    Do("until Adverts/video");
    ReturnAfter(30);
    Tap("W_ImageTip/OKButton");
    Tap("W_ImageTip/OKButton");
    // The two tips come one after the other in the same panel: 1000 coins for the video, then 30
    // for the minutes away. Neither may replace the other.
    EXPECT_EQ(Stored("MYCOIN"), 1030);
}

}  // namespace
}  // namespace game
