/*
 * Checks that a rewarded video pays exactly once when it counts, and nothing when it fails, is
 * skipped or can't be shown. Reach launches the game on a network, brings it to the place where a
 * slot's video is offered, and returns an Offer with the button and the expected reward. The tests
 * tap that button and let time pass, and ExpectGranted compares coins, both journals and any other
 * reward with the number of grants so far. Tests read the coin balance after Reach, because Reach
 * launches the game and may play a race.
 */
#include <ctime>

#include "game/ads/ads_test.h"
#include "game/ads/advert_test.h"
#include "game/core/time_away.h"
#include "game/core/user_info.h"
#include "game/ui/results/w_completed.h"
#include "game/ui/tips/w_image_tip.h"

namespace game {
namespace {

using testing::Contains;

/// Where a player finds a slot's video, and how its reward shows.
struct Offer {
    std::string button;
    std::string event;
    int coins = 0;
    // The number that ends the analytics line for the coins, as in "bonus 1000 3".
    int bonusSource = 0;
    // Set only where the reward isn't coins. Left empty, it tells ExpectGranted to demand a coin
    // amount above zero.
    std::function<bool()> hasOtherReward;
};

class RewardsTest : public AdvertTest {
protected:
    Offer Reach(const std::string& network, ADS slot) {
        json store{{"LV", slot == ADS::TESTDRIVE ? 15 : 1}};
        // Sets the last exit an hour back, so that the launch has time away to reward.
        if (slot == ADS::OFFLINEREWARD) store["DateOfExit"] = FormatDate(std::time(nullptr) - 3600);
        LaunchOn(network, store);

        switch (slot) {
            case ADS::REWARD: Tap("W_DownUI/FreeCoinButton"); return {"W_WatchAD/MovieButton", "ShowRewardAD", 1000, 3};
            case ADS::OFFLINEREWARD: return {"W_ImageTip/MovieButton", "ShowOfflineAD", TipMultiple(), 4};
            case ADS::TESTDRIVE:
                // Moves one car on, then keeps going until a car that offers a test drive is
                // shown.
                Tap("W_Main/leftButton");
                while (!Sees("W_DownUI/TestDriveButton")) Tap("W_Main/leftButton");
                return {"W_DownUI/TestDriveButton", "WatchTestDriveAD", 0, 0,
                        [this] { return Sees("W_DownUI/PlayButton"); }};
            case ADS::CHANGENAME:
                Tap("W_DownUI/OptionsButton");
                return {"ChangeNameButton", "ShowChangeNameAD", 0, 0, [this] { return Sees("W_SetName"); }};
            case ADS::CONTINUE:
                RunOutOfTime();
                return {"W_Over/MovieButton", "ShowContinueAD", 0, 0, [] { return race().continueMatchIndex == 1; }};
            case ADS::SUMMARY:
                StartLevel(2);
                car().setScore(300);
                race().setTimes(0);
                Tap("W_Over/CancelButton");
                CloseInterstitial();
                // movieEarn can be read here because CloseInterstitial has waited for W_Completed
                // to open.
                return {"W_Completed/doubleButton", "ShowWatchSummaryAD", UIMgr::GetPanel<W_Completed>()->movieEarn, 8};
            default:
                StartLevel(1);
                race().Completed();
                CloseInterstitial();
                return {"W_ImageTip/MovieButton", "ShowTripleAD", TipMultiple(), 6};
        }
    }

    void RunOutOfTime() {
        StartLevel(1);
        race().setTimes(0);
    }

    // Waits for the tip to open before reading the amount its video would pay, so it must be
    // called after whatever brings the tip.
    int TipMultiple() {
        Do("until W_ImageTip 10");
        return UIMgr::GetPanel<W_ImageTip>()->movieReward;
    }

    void CloseInterstitial() {
        Do("until W_Completed 5");
        Wait(kSettleSeconds);
        if (Sees("Adverts/interstitial")) Tap("interstitialCloseButton");
    }

    // The number of times counts from the launch, not from the last check. For the free coins, one
    // grant means 1000 more coins, one event in each journal and one "bonus 1000 3"; zero means
    // none of these.
    void ExpectGranted(const Offer& offer, int coinsBefore, int times) {
        EXPECT_EQ(coins() - coinsBefore, times * offer.coins);
        EXPECT_THAT(Journal("logger.jsonl"), Contains("onEvent " + offer.event + " @last").Times(times));
        const auto analytics = Journal("analytics.jsonl");
        EXPECT_THAT(analytics, Contains("event " + offer.event).Times(times));
        if (offer.hasOtherReward) {
            EXPECT_EQ(offer.hasOtherReward(), times == 1);
        } else {
            EXPECT_GT(offer.coins, 0);
            EXPECT_THAT(analytics, Contains(fmt::format("bonus {} {}", offer.coins, offer.bonusSource)).Times(times));
        }
    }

    static int coins() { return UserInfo::Inst().myCoin(); }
};

class SlotTest : public RewardsTest, public testing::WithParamInterface<std::tuple<std::string, ADS>> {};

TEST_P(SlotTest, GrantsOnceForAVideoThatCountsAndNothingForOneThatFailsOrIsSkipped) {
    const auto& [network, slot] = GetParam();
    const Offer offer = Reach(network, slot);
    const int before = coins();

    Do("until " + offer.button + " 5");
    // The video is first asked for without a network: none may appear, and the reward must not
    // arrive later when the network returns.
    Do("network off");
    Tap(offer.button);
    Wait(kSettleSeconds);
    EXPECT_FALSE(Sees("Adverts/video"));
    EXPECT_EQ(Logged("starts in test mode"), network == "PLEXA");
    Do("network on");
    Wait(kSettleSeconds);
    ExpectGranted(offer, before, 0);

    Tap(offer.button);
    // Closes the video early. Where the network reports this as a skip, nothing is granted and the
    // video is started again.
    Tap("videoCloseButton");
    Wait(kSettleSeconds);
    // The mediation network never says how a video ended, so there a skipped one counts.
    if (network != "YOMOB") {
        ExpectGranted(offer, before, 0);
        Tap(offer.button);
        // Stops half a second before the video's end, to show that the reward doesn't come ahead
        // of it. The longer wait below passes the end and the time needed to grant.
        Wait(AdPresenter::kVideoSeconds - 0.5);
        ExpectGranted(offer, before, 0);
    }
    // Where the skipped video already counted, this wait shows that no second grant follows.
    Wait(AdPresenter::kVideoSeconds + kSettleSeconds);
    ExpectGranted(offer, before, 1);
    EXPECT_TRUE(AdsTest::Inst()->IsShowAD(slot));
}

INSTANTIATE_TEST_SUITE_P(Networks, SlotTest,
                         testing::Combine(testing::Values("CHUANSHANJIA", "YOMOB", "PLEXA", "_Vorn"),
                                          testing::ValuesIn(kVideoSlots)),
                         [](const auto& each) {
                             // Joins network and slot, so that every combination has a test name
                             // of its own.
                             return std::get<0>(each.param) + "_" + NameOf(std::get<1>(each.param));
                         });

// The test drive runs the ad manager's handler, which reports a video. The change of name is the panel's own, and no
// video is reported where none was shown.
TEST_F(RewardsTest, WithoutAnAdNetworkTheButtonsThatRemainGrantAtOnce) {
    for (const auto& [slot, reportsAVideo] : {std::pair{ADS::TESTDRIVE, true}, std::pair{ADS::CHANGENAME, false}}) {
        const Offer offer = Reach("NONE", slot);
        Tap(offer.button);
        // Far shorter than a video, so a reward seen now can't have waited for one.
        Wait(0.1);
        EXPECT_TRUE(offer.hasOtherReward());
        const int reports = reportsAVideo ? 1 : 0;
        EXPECT_THAT(Journal("logger.jsonl"), Contains("onEvent " + offer.event + " @last").Times(reports));
        EXPECT_THAT(Journal("analytics.jsonl"), Contains("event " + offer.event).Times(reports));
    }
}

TEST_F(RewardsTest, ANetworkThatIsNotBuiltInShowsAndGrantsNothing) {
    for (const char* network : {"VNGLE", "ANYSDK_YOMOB"}) {
        const Offer offer = Reach(network, ADS::CHANGENAME);
        EXPECT_FALSE(Sees("W_DownUI/FreeCoinButton"));
        Tap(offer.button);
        Wait(AdPresenter::kVideoSeconds + kSettleSeconds);
        // The balance before is given as 0, since Reach stores no coins for this slot. Waiting for
        // a whole video's length first gives a late grant the time to show.
        ExpectGranted(offer, 0, 0);
    }
}

TEST_F(RewardsTest, ASlotWhoseVideoFailedToLoadStaysEmptyWhileTheOthersPlay) {
    LaunchOn("CHUANSHANJIA", {}, {{"ads", {{"slots", {{"CHANGENAME", ""}}}}}});
    Tap("W_DownUI/OptionsButton");
    Tap("ChangeNameButton");
    Wait(AdPresenter::kVideoSeconds + kSettleSeconds);
    EXPECT_TRUE(Logged("OnRewardError: "));
    EXPECT_FALSE(Sees("W_SetName"));
    // The other slot's button is there, so the failed load has affected only its own slot.
    EXPECT_TRUE(Sees("W_DownUI/FreeCoinButton"));
}

TEST_F(RewardsTest, AMultipleWhoseTipHasClosedPaysNothingAndSaysSo) {
    const Offer offer = Reach("CHUANSHANJIA", ADS::OFFLINEREWARD);
    Tap(offer.button);
    // Closes the tip while its video is still playing, so the multiple has no panel to belong to
    // when the video ends.
    UIMgr::ClosePanel<W_ImageTip>();
    Wait(AdPresenter::kVideoSeconds + kSettleSeconds);
    EXPECT_EQ(coins(), 0);
    EXPECT_EQ(TextAt("W_ImageTip/rewardText"), "+0");
}

}  // namespace
}  // namespace game
