/*
 * Follows the player from the mode panel to the start of a race, through the free modes, online
 * play and the career map. Each choice is written to the LoadingManager singleton, which the tests
 * read as the context the race will start from. Panels slide and wipe when they change, so a tap
 * that leads to another panel is followed by a pause before the next step. CareerMap builds on the
 * same fixture: it sets the active level in the store and enters through the mode panel.
 */
#include "game/core/config/get_config.h"
#include "game/core/loading_manager.h"
#include "game/online/lobby/w_create_or_join_room.h"
#include "game/online/multiplayer.h"
#include "game/ui/career/car_scene_manager.h"
#include "game/ui/career/drage_map.h"
#include "game/ui/frame/w_down_ui.h"
#include "game/ui/frame/w_screen.h"
#include "game/ui/modes/w_game_mode.h"
#include "support/game_test.h"

namespace game {
namespace {

using namespace support;

class ModeChoice : public GameTest {
protected:
    static LoadingManager& context() { return *LoadingManager::Inst(); }
    // 0 is the bar's resting place; -730 is where it goes while a panel such as the scene choice
    // takes the screen.
    static float TabBarY() { return UIMgr::GetPanel<W_DownUI>()->DownUI->anchoredPosition().y; }

    void TapAndSettle(const std::string& path) {
        Tap(path);
        // Slightly more than a second, to let the slide or wipe finish before the next tap.
        Wait(1.1);
    }
    void OpenModes(const json& changes = json::object()) {
        LaunchToMenu(ReturningPlayer(changes));
        TapAndSettle("W_DownUI/PlayButton");
    }
    void AwaitScene(const std::string& name) {
        Await("scene " + name, [&] { return State()["scene"] == name; });
    }
};

TEST_F(ModeChoice, ModeRoadAndSceneReachTheRace) {
    OpenModes();
    Tap("SpeedButton");
    TapAndSettle("TwoWayButton");
    EXPECT_EQ(TabBarY(), -730);
    TapAndSettle("W_ChooseScene/CloseButton");
    EXPECT_EQ(TabBarY(), 0);

    // The first choice was called off after SPEED had been picked, so the race must start with the
    // mode chosen last.
    Tap("EndLessButton");
    TapAndSettle("TwoWayButton");
    Tap("Scene01Button");
    AwaitScene("001");
    EXPECT_EQ(context().gameMode, GAMEMODE::ENDLESS);
    EXPECT_TRUE(context().isNixing);
}

TEST_F(ModeChoice, OnlyABoughtSceneStarts) {
    // Scene 3 is owned, while the coins are one short of 5000, which must not be enough for scene
    // 2.
    OpenModes({{"ISBUYSCENE3", 1}, {"MYCOIN", 4999}});
    Tap("SpeedButton");
    TapAndSettle("OneWayButton");
    EXPECT_TRUE(Sees("Scene02Lock"));
    EXPECT_FALSE(Sees("Scene03Lock"));

    Tap("Scene02Button");
    TapAndSettle("W_ImageTip/OKButton");
    // Confirming the purchase without enough coins neither starts the scene nor takes anything.
    EXPECT_EQ(State()["scene"], "UI");
    EXPECT_EQ(Stored("MYCOIN"), 4999);

    Tap("W_ImageTip/CloseButton");
    Tap("Scene03Button");
    AwaitScene("003");
    EXPECT_EQ(context().gameMode, GAMEMODE::SPEED);
}

TEST_F(ModeChoice, OnlinePlaySaysWhatIsMissingAndChangesNothing) {
    OpenModes();
    EXPECT_FALSE(Sees("NetworkLock"));
    Tap("NetworkButton");
    EXPECT_EQ(TextAt("W_TipText/TipText"), "Set your name in Settings first");
    TapAndSettle("W_TipText");

    Do("network off");
    // Leaves the mode panel and comes back, so that it shows the state of the network as it is
    // now.
    TapAndSettle("CarportButton");
    TapAndSettle("W_DownUI/CareerButton");
    EXPECT_EQ(TextAt("networkLvText"), "No network connection");
    Tap("NetworkButton");
    EXPECT_EQ(TextAt("W_TipText/TipText"), "No network connection");
    EXPECT_NE(context().gameMode, GAMEMODE::NETWORK);
}

// Whatever was chosen before, online races are always one-way, and the lobby opens only once.
TEST_F(ModeChoice, OnlinePlayConnectsOnceAndAlwaysTakesTheOneWayRoad) {
    // The stored row stands for a player whose name is set; without it online play stops at the
    // tip.
    OpenModes({{"OBJECTID", "row"}});
    Tap("EndLessButton");
    TapAndSettle("TwoWayButton");
    TapAndSettle("W_ChooseScene/CloseButton");
    // The two-way choice has to survive the closed panel, or the later check for a one-way road
    // would prove nothing.
    ASSERT_TRUE(context().isNixing);

    Tap("NetworkButton");
    EXPECT_THAT(context().sceneName, testing::AnyOf("001", "002", "003"));
    Await("the lobby", [&] { return Sees("W_CreateOrJoinRoom"); });
    EXPECT_EQ(context().gameMode, GAMEMODE::NETWORK);
    EXPECT_FALSE(context().isNixing);
    ASSERT_TRUE(Multiplayer().isConnected());

    // The lobby can be visible before the wipe is over, and the list of panels is compared only
    // once it has settled.
    Await("the wipe to end", [] { return !W_Screen::InTransition(); });
    const json panels = State()["panels"];
    // Both values are made wrong on purpose: finding them corrected shows that the second call did
    // its work although no panel changed.
    context().isNixing = true;
    context().gameMode = GAMEMODE::ENDLESS;
    UIMgr::GetPanel<W_GameMode>()->ClickNetwork();
    EXPECT_FALSE(W_Screen::InTransition());
    Wait(1.1);
    EXPECT_EQ(State()["panels"], panels);
    EXPECT_EQ(context().gameMode, GAMEMODE::NETWORK);
    EXPECT_FALSE(context().isNixing);

    UIMgr::ClosePanel<W_CreateOrJoinRoom>();
    // Brings the tab bar back up, so that -730 at the end shows it was moved away again.
    W_DownUI::SlideBack();
    Wait(1);
    UIMgr::GetPanel<W_GameMode>()->ClickNetwork();
    Wait(1.1);
    EXPECT_TRUE(Sees("W_CreateOrJoinRoom")) << "a connection that is up is used again";
    EXPECT_EQ(TabBarY(), -730);
}

class CareerMap : public ModeChoice {
protected:
    void Open(int currentLevel, const json& changes = json::object()) {
        json stored = changes;
        // Written after the caller's changes have been copied, so currentLevel wins over an
        // ACTIVELEVEL among them.
        stored["ACTIVELEVEL"] = currentLevel;
        OpenModes(stored);
        TapAndSettle("W_GameMode/CareerButton");
    }
    static CarSceneManager& levels() { return *CarSceneManager::Inst(); }
    static DrageMap& map() { return *levels().ground->Get<DrageMap>(); }
    static vec2 MapPosition() { return map().rect().anchoredPosition(); }
};

TEST_F(CareerMap, OpensOnTheCurrentLevelAndStaysWithinItsBounds) {
    Open(15);
    // The map moves by the opposite of the level's own position: a level at (300, -50) would put
    // the map at (-300, 50).
    EXPECT_EQ(MapPosition(), -UiRect::Of(levels().lastLevel->object()).anchoredPosition());

    Open(1);
    // Centring level 1 would take the map past its edge, so it stops at both upper bounds.
    EXPECT_EQ(MapPosition(), vec2(map().maxX, map().maxY));
    Do("drag W_Career/2 200 0");
    EXPECT_EQ(MapPosition().x, map().maxX);
    Do("drag W_Career/2 -200 0");
    // The drag is in screen pixels and the map in units of a canvas 1920 wide: on a screen 960
    // wide, 200 pixels move it by 400.
    EXPECT_NEAR(MapPosition().x, map().maxX - 200 * 1920 / options.size.x, 1);
    EXPECT_EQ(TextAt("matchCountText"), "Mission 1") << "a drag that begins on a level does not select it";
    // The arrow must still point at the selected level after the map has been dragged.
    EXPECT_LT(glm::distance(levels().jiantouObj->position(), levels().lastLevel->object().position()), 0.1f);
}

TEST_F(CareerMap, DoneLevelsCanBeReplayedAndLockedOnesOnlyLookedAt) {
    Open(14);
    EXPECT_TRUE(Sees("earnText"));
    Tap("W_Career/15");
    // The reward is shown for a locked level as well, since it has not been won yet; for level 13,
    // already done, it is hidden.
    EXPECT_TRUE(Sees("earnText"));
    EXPECT_FALSE(Sees("W_Career/PlayButton"));
    EXPECT_NE(Try("tap LockPlayButton"), "ok");

    Tap("W_Career/13");
    EXPECT_EQ(TextAt("matchCountText"), "Mission 13");
    EXPECT_FALSE(Sees("earnText"));
    const LevelConfig& level = *levels().lastLevel->levelConfig;
    Tap("W_Career/PlayButton");
    AwaitScene(LoadingManager::RaceSceneName(level.scene));
    EXPECT_EQ(context().levelConfig->ID, 13);
    // A level with direction 1 is driven on a two-way road.
    EXPECT_EQ(context().isNixing, level.direction == 1);
}

TEST_F(CareerMap, TheLastLevelOnceWonOffersNoFirstClearReward) {
    // Launched first so that the tables can be read before the map is opened.
    LaunchToMenu();
    const int last = GetConfig::Inst().levelsConfig().GetCount();
    Open(last);
    EXPECT_TRUE(Sees("earnText"));

    // After the last level there is none to move on to, so ACTIVELEVEL is the same before and
    // after the win. LASTLEVELCLEARED is what tells the two apart.
    Open(last, {{"LASTLEVELCLEARED", last}});
    EXPECT_EQ(levels().lastLevel->levelConfig->ID, last) << "the map still opens on it";
    EXPECT_FALSE(Sees("earnText"));
    EXPECT_TRUE(Sees("W_Career/PlayButton"));
    // Selecting another level and returning works the reward out again, and it must stay hidden.
    Tap(fmt::format("W_Career/{}", last - 1));
    Tap(fmt::format("W_Career/{}", last));
    EXPECT_FALSE(Sees("earnText"));
}

// Only the buttons hold a player back from a locked level; the keyboard's shortcut does not.
TEST_F(CareerMap, TheSKeyStartsTheSelectedLevelWhateverItsState) {
    Open(14);
    Tap("W_Career/15");
    // Read while the map is still there, before the key leads to another scene.
    const int scene = levels().lastLevel->levelConfig->scene;
    Do("key S");
    AwaitScene(LoadingManager::RaceSceneName(scene));
    EXPECT_EQ(context().levelConfig->ID, 15);
    EXPECT_EQ(context().gameMode, GAMEMODE::CAREER);
}

TEST_F(CareerMap, TheCarLeadsBackToTheGarage) {
    Open(1);
    TapAndSettle("CarImage");
    EXPECT_TRUE(Sees("W_Main"));
    EXPECT_FALSE(Sees("W_Career"));
    EXPECT_FALSE(Sees("W_GameMode"));
    // Leaving through the car must also bring back the tab bar, not just close the two panels.
    EXPECT_EQ(TabBarY(), 0);
}

}  // namespace
}  // namespace game
