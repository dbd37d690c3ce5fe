/*
 * Checks the tip window that announces coins, shortages and offline rewards, together with the
 * older windows that are still in use. The tests bring a tip up by a return to the game, by
 * spending too much or by a direct call, then compare its text with the stored coins. One panel
 * serves all these messages, so much depends on what happens when a new one arrives while another
 * is still open.
 */
#include "engine/host/host.h"
#include "game/core/helpers/ui_manager.h"
#include "game/core/time_away.h"
#include "game/core/user_info.h"
#include "game/ui/frame/main_ui_manager.h"
#include "game/ui/tips/legacy/coin_windows.h"
#include "game/ui/tips/w_image_tip.h"
#include "support/game_test.h"

namespace game {
namespace {

using support::ReturningPlayer;

class RewardTip : public support::GameTest {
protected:
    void ReturnAfter(int minutes) {
        Do("pause");
        // Written between the pause and the resume, because the resume works out the absence from
        // it. The clock counts in seconds, so 600 minutes set the date back by 36000.
        store().SetText("DateOfExit", FormatDate(host().calendarTime() - minutes * 60));
        Do("resume");
    }
};

TEST_F(RewardTip, AnOfflineRewardWaitsForAnOpenTipAndForTheNewsOfItsVideo) {
    LaunchToMenu();
    ReturnAfter(600);
    const int multiple = UIMgr::GetPanel<W_ImageTip>()->movieReward;
    ReturnAfter(30);
    // The reward is one coin for each minute away. The 30 coins of the second absence must not
    // replace the 600 that are still unclaimed.
    EXPECT_EQ(TextAt("W_ImageTip/rewardText"), "+600");

    Tap("W_ImageTip/MovieButton");
    Await("the video's coins", [&] { return Stored("MYCOIN") == multiple; });
    // Long enough to show that the waiting reward does not push the video's news aside before it
    // is confirmed.
    Wait(2);
    EXPECT_EQ(TextAt("W_ImageTip/rewardText"), fmt::format("+{}", multiple));
    Tap("W_ImageTip/OKButton");
    Do("until W_ImageTip");
    EXPECT_EQ(TextAt("W_ImageTip/rewardText"), "+30");
    Tap("W_ImageTip/OKButton");
    // The plain 600 are not paid as well, since the video's amount took their place.
    EXPECT_EQ(Stored("MYCOIN"), multiple + 30);
}

TEST_F(RewardTip, AShortageSpendsNothingAndTheNextOneReplacesItsFigure) {
    LaunchToMenu(ReturningPlayer({{"MYCOIN", 380}}));
    UserInfo& user = UserInfo::Inst();
    EXPECT_FALSE(user.SpendCoin(500));
    EXPECT_EQ(Stored("MYCOIN"), 380);
    // 500 - 380 = 120 coins are missing. The brackets belong to the tags around the figure and
    // make sure that it is the whole number.
    EXPECT_THAT(TextAt("W_ImageTip/InfoText"), testing::HasSubstr(">120<"));

    EXPECT_FALSE(user.SpendCoin(1000));
    Wait(0.5);
    EXPECT_THAT(TextAt("W_ImageTip/InfoText"), testing::HasSubstr(">620<"));
    // Spending exactly what is there is allowed and leaves 0.
    EXPECT_TRUE(user.SpendCoin(380));
    EXPECT_EQ(Stored("MYCOIN"), 0);
}

TEST_F(RewardTip, ATipThatIsFilledAgainShowsItsNewFiguresAndAWayOut) {
    LaunchToMenu(ReturningPlayer({{"MYCOIN", 5}}));
    UserInfo::Inst().SpendCoin(255);
    Do("until W_ImageTip/MovieButton");
    EXPECT_FALSE(Sees("W_ImageTip/OKButton"));

    W_ImageTip::ShowCoinsReceived(77);
    Wait(1);
    EXPECT_EQ(TextAt("W_ImageTip/rewardText"), "+77");
    EXPECT_FALSE(Sees("W_ImageTip/MovieButton"));
    Tap("W_ImageTip/OKButton");
    EXPECT_FALSE(Sees("W_ImageTip"));
    // The call only announces coins and adds none, so the balance is still 5.
    EXPECT_EQ(Stored("MYCOIN"), 5);
}

TEST_F(RewardTip, TheOlderCoinWindowsStillKeepEachOtherUpToDate) {
    LaunchToMenu(ReturningPlayer({{"MYCOIN", 5}}));
    Instantiate(NoGoldManager::kTemplate, MainUIManager::inst->object());
    UserInfo::Inst().GetCoinTip(40);
    Wait(0.5);
    EXPECT_EQ(TextAt("GetCoinTip/getCoinCount"), "40");
    // 5 + 40 = 45: the window that was already open follows the new balance.
    EXPECT_EQ(TextAt("NoGoldManager/haveCoinText"), "45");
    Tap("GetCoinTip/cancelButton");
    Wait(0.5);
    EXPECT_FALSE(Sees("GetCoinTip"));
}

TEST_F(RewardTip, TheOtherOlderWindowsOpenAndAnswerTheirButtons) {
    LaunchToMenu();
    for (const auto& [window, button] : {std::pair{"BuySceneTip", "cancelButton"}, {"GetLvCoinTip", "closeButton"}}) {
        const Handle<Object> shown = UIManager::CreateUI(window);
        Wait(0.5);
        Tap(fmt::format("{}/{}", window, button));
        Wait(0.5);
        // The handle turns false once its object has been destroyed.
        EXPECT_FALSE(shown) << window;
    }

    UIManager::CreateUI("OVER");
    Wait(0.5);
    Tap("OVER/videoButton");
    Do("until Adverts/video");
    EXPECT_FALSE(Sees("OVER/slider"));
}

}  // namespace
}  // namespace game
