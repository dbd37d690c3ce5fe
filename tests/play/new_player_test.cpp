/*
 * Plays the game's first session by taps, from the choice of language to a bought car, a bought
 * scene and a paid continue, then restarts and looks for all of it again. The helpers are stages
 * that must run in order, since each starts on the screen where the one before it ended. They
 * share one Player, and compare what its store holds with what its screen shows.
 */
#include "support/player.h"

namespace support {
namespace {

constexpr double kRaceSeconds = 300;

/// Someone who has just installed the game, and who has nothing but fingers.
class NewPlayer : public testing::Test {
protected:
    int Coins() { return player.Stored("MYCOIN").get<int>(); }

    // The race is null while there is none, so that is ruled out before its flags are read. The
    // pause flag matters after the settings were opened in mid-race, the game-over flag after a
    // bought continue.
    void AwaitGreenLight() {
        player.Await("the green light", [&] {
            const json race = player.State()["race"];
            return !race.is_null() && race["isStartGame"] == true && race["isPause"] == false &&
                   race["isGameOver"] == false;
        });
    }

    void AwaitResults() { player.Do("until W_Completed " + std::to_string(kRaceSeconds)); }

    /// Sits through the experience bar, taking whatever it brings up. Returns the coins of the level-up rewards.
    int CollectRewards() {
        const int before = Coins();
        // Which pop-ups come, and when, is not fixed. Each round tries all three buttons with Try,
        // and a button that is not there is simply passed over.
        for (int second = 0; second < 8; ++second) {
            player.Do("wait 1");
            for (const char* button : {"interstitialCloseButton", "GetLvUpTip/okButton", "W_ImageTip/OKButton"}) {
                player.Try(std::string("tap ") + button);
            }
        }
        return Coins() - before;
    }

    void ChooseLanguageAndName() {
        player.Tap("englishButton");
        player.Tap("W_SetName/userName");
        player.Do("type Rookie");
        player.Do("key Return");
        player.Tap("W_SetName/OKButton");
        player.Tap("W_Start/ScreenImage");
        player.Await("the name in the top bar", [&] { return player.TextAt("W_TopUI/Name") == "Rookie"; });
    }

    // An ASSERT in a helper ends the helper alone, so the test wraps this call in
    // ASSERT_NO_FATAL_FAILURE to stop as well.
    void WinFirstLevel() {
        player.Tap("W_DownUI/PlayButton");
        player.Tap("W_GameMode/CareerButton");
        player.Tap("W_Career/PlayButton");
        player.Do("autopilot on");
        AwaitResults();
        ASSERT_EQ(player.Stored("ACTIVELEVEL"), 2);
        EXPECT_GT(CollectRewards(), 0);
        EXPECT_EQ(player.Stored("LV"), 2);
    }

    void ChangeControlsInMidRace() {
        player.Tap("pauseButton");
        player.Tap("W_Pause/optionsButton");
        player.Tap("controlButton");
        player.Tap("caozuoRight");
        player.Tap("W_MainSetting/CloseButton");
        AwaitGreenLight();
    }

    // Expects the results panel to be open and leaves through its home button. Both goals must be
    // met: with 10,000 coins and level 3 asked for, 12,000 coins at level 2 still mean another
    // race. Ten races are the limit.
    void WinLevelsUntilRichEnough(int coins, int level) {
        for (int tries = 0; Coins() < coins || player.Stored("LV") < level; ++tries) {
            ASSERT_LT(tries, 10) << "the first levels pay too little";
            player.Tap("W_Completed/nextObj");
            AwaitGreenLight();
            if (tries == 0) ChangeControlsInMidRace();
            AwaitResults();
            CollectRewards();
        }
        player.Tap("W_Completed/home");
    }

    void BuySecondCar() {
        player.Tap("W_Main/rightButton");
        // Works out the remainder before the tap, while the label still shows the price of the car
        // about to be bought.
        const int left = Coins() - std::stoi(player.TextAt("CarMoneyText"));
        player.Tap("BuyButton");
        EXPECT_EQ(player.TextAt("MyCoinText"), std::to_string(left));
    }

    void BuySecondSceneForAnEndlessRun() {
        const int before = Coins();
        player.Tap("W_DownUI/PlayButton");
        player.Tap("EndLessButton");
        player.Tap("TwoWayButton");
        player.Tap("Scene02Button");
        player.Tap("W_ImageTip/OKButton");
        AwaitGreenLight();
        EXPECT_EQ(player.State()["scene"], "002");
        EXPECT_EQ(Coins(), before - 5000);
    }

    void CrashAndBuyAContinue() {
        const int before = Coins();
        player.Do("autopilot crash");
        // The button appears only after the crash, which may take a while to come, hence the time
        // limit of a whole race.
        player.Tap("W_Over/CoinButton", kRaceSeconds);
        AwaitGreenLight();
        EXPECT_EQ(Coins(), before - 500);
    }

    Player player;
};

TEST_F(NewPlayer, EarnsACarAndASceneAndFindsThemAfterARestart) {
    ChooseLanguageAndName();
    ASSERT_NO_FATAL_FAILURE(WinFirstLevel());
    // The first win leaves level 2, so asking for level 3 makes the loop run at least once. The
    // controls are changed in that first round, and the check of CAOZUO after the restart depends
    // on it.
    ASSERT_NO_FATAL_FAILURE(WinLevelsUntilRichEnough(10'000, 3));
    BuySecondCar();
    const std::string car = player.TextAt("W_Main/nameText");
    BuySecondSceneForAnEndlessRun();
    CrashAndBuyAContinue();
    const int coins = Coins();
    // Kept as JSON because dump() turns a number into its bare digits, 3 into "3", which is how
    // the labels show it.
    const json level = player.Stored("LV"), mission = player.Stored("ACTIVELEVEL");

    player.Restart();
    EXPECT_FALSE(player.Sees("W_LanguageInit"));
    player.Tap("W_Start/ScreenImage");
    player.Do("until W_DownUI/PlayButton");
    EXPECT_EQ(player.TextAt("W_Main/nameText"), car);
    EXPECT_EQ(player.TextAt("W_TopUI/Name"), "Rookie");
    EXPECT_EQ(player.TextAt("MyCoinText"), std::to_string(coins));
    EXPECT_EQ(player.TextAt("W_TopUI/LvText"), level.dump());
    EXPECT_EQ(player.Stored("CAOZUO"), 1);

    player.Tap("W_DownUI/PlayButton");
    player.Tap("W_GameMode/CareerButton");
    player.Do("until W_Career");
    EXPECT_EQ(player.TextAt("matchCountText"), "Mission " + mission.dump());
    player.Tap("W_Career/CloseButton");
    player.Tap("EndLessButton");
    player.Tap("OneWayButton");
    player.Do("until W_ChooseScene");
    EXPECT_FALSE(player.Sees("Scene02Lock"));
    EXPECT_TRUE(player.Sees("Scene03Lock"));
}

}  // namespace
}  // namespace support
