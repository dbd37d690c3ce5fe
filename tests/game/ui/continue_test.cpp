/*
 * Follows the offer to continue, after a crash and after the clock has run out, through its three
 * ways out: coins, a video or giving up. Each test starts from chosen stored values and later
 * reads the store, so what was charged or earned is checked as saved and not just as displayed.
 */
#include "game/ui/pause/w_over.h"
#include "support/race_test.h"

namespace game {
namespace {

using support::ReturningPlayer;
using ContinueOffer = support::RaceTest;

TEST_F(ContinueOffer, EachContinueCostsMoreAndIsChargedOnceAndOnlyTheFirstHasAVideo) {
    LaunchToMenu(ReturningPlayer({{"MYCOIN", 1200}, {"ISAD", 1}}));
    StartRun(GAMEMODE::ENDLESS);
    CloseSpawners();
    Crash();
    Do("until W_Over/MovieButton");
    // The panel is already open. Opening it again must not make the button charge twice: 1200
    // falls to 700, not to 200.
    UIMgr::OpenPanel<W_Over>();
    Tap("W_Over/CoinButton");
    EXPECT_EQ(Stored("MYCOIN"), 700);
    AwaitRunning();

    Crash();
    Do("until W_Over");
    EXPECT_FALSE(Sees("W_Over/MovieButton"));
    Tap("W_Over/CoinButton");
    EXPECT_THAT(TextAt("W_ImageTip/InfoText"), testing::HasSubstr("300"));
    Tap("W_ImageTip/CloseButton");
    // Longer than an untouched offer lasts, yet the cancel button can still be tapped afterwards:
    // asking to pay has stopped the countdown.
    Wait(12);
    EXPECT_EQ(Stored("MYCOIN"), 700);
    Tap("W_Over/CancelButton");
    EXPECT_TRUE(Sees("W_Completed"));
}

TEST_F(ContinueOffer, AVideoBuysTwentySecondsAndAnOfferLeftAloneLosesTheLevel) {
    LaunchToMenu(ReturningPlayer({{"ISAD", 1}}));
    StartLevel(1);
    CloseSpawners();
    car().setScore(40);
    // An empty clock brings up the same offer as a crash does.
    race().setTimes(0);
    Tap("W_Over/MovieButton");
    Await("the video's end", [&] { return !Sees("W_Over"); });
    AwaitRunning();
    EXPECT_NEAR(race().times(), 20, 0.3);

    race().setTimes(0);
    Do("until W_Over");
    Wait(8.5);
    EXPECT_EQ(TextAt("W_Over/DownText"), "1");
    Wait(1);
    EXPECT_EQ(TextAt("W_Completed/resultText"), "Mission failed");
    EXPECT_FALSE(Sees("W_Completed/nextObj"));
    // A lost level still pays its score of 40 in coins, but gives no experience and does not move
    // the active level on.
    EXPECT_EQ(Stored("MYCOIN"), 40);
    EXPECT_EQ(Stored("EXP"), nullptr);
    EXPECT_EQ(Stored("ACTIVELEVEL"), 1);
}

}  // namespace
}  // namespace game
