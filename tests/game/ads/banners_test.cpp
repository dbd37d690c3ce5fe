/*
 * Plays the real game through its buttons on each of two ad networks, and checks which banner or
 * interstitial is on the screen at each point. The fixture's helpers wait for adverts to settle
 * and return what is seen, and isPortal picks the expected value where the networks differ.
 * Whether an interstitial comes depends on the races already run since the launch, so the calls
 * within a test can't be reordered.
 */
#include "game/ads/advert_test.h"

namespace game {
namespace {

class BannersTest : public AdvertTest, public testing::WithParamInterface<std::string> {
protected:
    // Waits first, so that a banner still loading isn't taken for none. The side comes from the
    // upper anchor: above half the screen's height is the top.
    std::string Banner() {
        Wait(kSettleSeconds);
        if (!Sees("Adverts/banner")) return "none";
        return UiRect::Of(*FindComponent<AdPresenter>()->banner).anchorMax().y > 0.5f ? "top" : "bottom";
    }

    /// Closes the interstitial, if the results brought one.
    bool ResultsBringAnInterstitial() {
        Do("until W_Completed 5");
        Wait(kSettleSeconds);
        const bool shown = Sees("Adverts/interstitial");
        if (shown) Tap("interstitialCloseButton");
        return shown;
    }

    bool WinBringsAnInterstitial() {
        StartLevel(1);
        race().Completed();
        return ResultsBringAnInterstitial();
    }

    // With a continue the time runs out twice: the coin button answers the first W_Over, and the
    // cancel button the second.
    bool LossBringsAnInterstitial(bool afterAContinue) {
        StartLevel(1);
        if (afterAContinue) {
            race().setTimes(0);
            Tap("W_Over/CoinButton");
            AwaitRunning();
        }
        race().setTimes(0);
        Tap("W_Over/CancelButton");
        return ResultsBringAnInterstitial();
    }

    static bool isPortal() { return GetParam() == "_Vorn"; }
};

TEST_P(BannersTest, TheBannerShowsInMenusAndPausesAndAtTheEndButNeverWhileDriving) {
    LaunchOn(GetParam());
    // The menu asks before the mediation network has loaded anything, and does not ask again.
    EXPECT_EQ(Banner(), isPortal() ? "top" : "none");

    StartLevel(1);
    EXPECT_EQ(Banner(), "none");
    Do("key Escape");
    EXPECT_EQ(Banner(), "top");
    Do("key Escape");
    AwaitRunning();
    EXPECT_EQ(Banner(), "none");

    race().setTimes(0);
    EXPECT_EQ(Banner(), isPortal() ? "bottom" : "top");
    Tap("W_Over/CancelButton");
    // Called for its side effect: it waits for the results and closes any interstitial before the
    // home button is tapped.
    ResultsBringAnInterstitial();
    Tap("W_Completed/home");
    EXPECT_EQ(Banner(), "top");
}

TEST_P(BannersTest, InterstitialsFollowTheFirstResultsAContinueAndTheSecondWin) {
    // One launch carries the whole sequence: the first loss shows one, the second doesn't, a loss
    // after a continue does, and of the two wins only the second does.
    LaunchOn(GetParam(), {{"MYCOIN", 500}, {"ACTIVELEVEL", 2}});
    EXPECT_TRUE(LossBringsAnInterstitial(false));
    EXPECT_FALSE(LossBringsAnInterstitial(false));
    EXPECT_TRUE(LossBringsAnInterstitial(true));
    EXPECT_FALSE(WinBringsAnInterstitial());
    EXPECT_TRUE(WinBringsAnInterstitial());
}

TEST_P(BannersTest, TheSwitchStopsBannersAndInterstitialsButNotVideos) {
    LaunchOn(GetParam(), {{"ISAD", 1}});
    EXPECT_TRUE(Sees("W_DownUI/FreeCoinButton"));
    EXPECT_FALSE(LossBringsAnInterstitial(false));
    EXPECT_EQ(Banner(), "none");

    Tap("W_Completed/home");
    Wait(kSettleSeconds);
    Tap("W_DownUI/OptionsButton");
    // ISAD starts at 1, which keeps banners away. This tap stores 0 and brings the banner, and the
    // next stores 1 again.
    Tap("enableADToggle");
    EXPECT_EQ(Banner(), "top");
    EXPECT_EQ(Stored("ISAD"), 0);

    Tap("enableADToggle");
    EXPECT_EQ(Banner(), isPortal() ? "none" : "top");  // The mediation network's stays until the next hide.
    EXPECT_EQ(Stored("ISAD"), 1);
}

INSTANTIATE_TEST_SUITE_P(Networks, BannersTest, testing::Values("YOMOB", "_Vorn"),
                         [](const auto& each) { return each.param; });

}  // namespace
}  // namespace game
