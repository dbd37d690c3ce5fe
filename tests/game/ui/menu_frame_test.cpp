/*
 * Checks the frame around the menu's panels: the tab bar, the wipe between tabs, the top bar and
 * the notices. A tab tap does not swap panels at once; the old one stays until the wipe hides the
 * change, so tests wait a second before they look at the result. Several checks use just that gap,
 * tapping while the change is still under way.
 */
#include "game/core/helpers/ui_manager.h"
#include "game/core/panels/ui_mgr.h"
#include "game/core/version.h"
#include "game/ui/frame/main_ui_manager.h"
#include "game/ui/legacy/main_setting.h"
#include "game/ui/legacy/w_get_car_tip.h"
#include "support/game_test.h"

namespace game {
namespace {

using namespace support;
using testing::HasSubstr;
using testing::UnorderedElementsAre;

using MenuFrame = GameTest;

TEST_F(MenuFrame, TabsReplaceEachOtherAndTakeNoClickDuringTheWipe) {
    LaunchToMenu();
    const auto expectOnly = [&](const char* panel) {
        // Compares the whole list of open panels, so one that was left behind fails as surely as
        // one that is missing.
        EXPECT_THAT(State()["panels"].get<std::vector<std::string>>(),
                    UnorderedElementsAre("W_Screen", "W_DownUI", "W_TopUI", panel));
    };
    expectOnly("W_Main");

    Tap("OptionsButton");
    EXPECT_FALSE(Sees("W_DownUI/PlayButton"));
    // Falls within the wipe and must be ignored: a second later the panel of the first tap is
    // open, not this one.
    Tap("MoreGameButton");
    EXPECT_TRUE(Sees("W_Main")) << "panels change behind the wipe, not before it";
    Wait(1);
    expectOnly("W_MainSetting");

    Tap("OptionsButton");
    EXPECT_FALSE(Sees("ScreenEft")) << "the selected tab plays no wipe";
    Tap("MoreGameButton");
    Wait(1);
    expectOnly("W_MoreGame");
    EXPECT_TRUE(Sees("MoreGameButton/SeletImage"));
}

TEST_F(MenuFrame, APanelOnItsWayOutCannotTakeTheTabBarWithIt) {
    LaunchToMenu();
    Tap("W_DownUI/PlayButton");
    Wait(1);
    Tap("OptionsButton");
    // The mode panel is still there but already leaving. Its button must be out of reach, and the
    // tab bar must still take a tap two seconds later.
    EXPECT_THAT(Try("tap W_GameMode/CareerButton"), HasSubstr("covered"));
    Wait(2);
    Tap("CarportButton");
    Do("until W_Main");
}

TEST_F(MenuFrame, TabsFollowTheChannelAndTheVideos) {
    LaunchToMenu();
    EXPECT_TRUE(Sees("FreeCoinButton"));
    EXPECT_TRUE(Sees("MoreGameButton"));

    // Covers a launch with another channel and without videos, where both tabs are gone.
    LaunchToMenu(ReturningPlayer(), {{"channel", "_Vorn"}, {"adNetwork", "NONE"}});
    EXPECT_FALSE(Sees("FreeCoinButton"));
    EXPECT_FALSE(Sees("MoreGameButton"));
}

TEST_F(MenuFrame, TopBarShowsTheNameOnlyOfAPlayerWithARow) {
    LaunchToMenu(ReturningPlayer({{"MYCOIN", 250}, {"LV", 7}}));
    EXPECT_EQ(TextAt("W_TopUI/MyCoinText"), "250");
    EXPECT_EQ(TextAt("W_TopUI/LvText"), "7");
    // The name stays empty until the store holds an OBJECTID, as the second launch does.
    EXPECT_EQ(TextAt("W_TopUI/Name"), "");

    LaunchToMenu(ReturningPlayer({{"OBJECTID", "row"}, {"ACHIEVEMENT", 8}}));
    EXPECT_EQ(TextAt("W_TopUI/Name"), "Tester");
    EXPECT_EQ(TextAt("W_TopUI/chengjiu"), "SS");
}

TEST_F(MenuFrame, NoticesThatNoButtonLeadsToStillWork) {
    LaunchToMenu();
    // These notices are opened from code, since the menu has no button that would bring them up.
    MainUIManager::inst->CreateVersionTip("9.1");
    // The notice has to name both the version on offer and the one that is running.
    EXPECT_THAT(TextAt("VersionTip/Notice"), testing::AllOf(HasSubstr("9.1"), HasSubstr(ApplicationVersion())));
    Wait(0.5);
    Tap("VersionTip/OKButton");
    Await("the notice to leave", [&] { return !Sees("VersionTip"); });

    EXPECT_TRUE(UIMgr::OpenPanel<MainSetting>());
    // Opened on a level above the settings panel, so that its button is not covered and can be
    // tapped.
    UIMgr::OpenPanel<W_GetCarTip>(UILevel::AlwayTop);
    Tap("W_GetCarTip/OKButton");
    EXPECT_FALSE(UIMgr::GetPanel<W_GetCarTip>());

    UIManager::CreateUI("ExitTip");
    Wait(0.5);
    Tap("ExitButton");
    EXPECT_TRUE(run->quitRequested());
}

}  // namespace
}  // namespace game
