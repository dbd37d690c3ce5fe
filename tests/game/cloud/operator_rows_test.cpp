/*
 * Tests what the game does with rows an operator keeps on the server: prize codes and the newest
 * version number. A code is first looked up and then marked as used, and the prize may be granted
 * only once the mark has succeeded, so some tests change the table between those two steps. Others
 * launch with a code still noted under REDEEMING, as after a run that ended in the middle, and
 * check that it is paid no more than once. The rest compare version numbers and check when the
 * menu gives notice.
 */
#include "game/cloud/cloud_fixture.h"
#include "game/cloud/duihuanma.h"
#include "game/cloud/game_version.h"
#include "game/core/loading_manager.h"
#include "game/core/panels/ui_mgr.h"
#include "game/core/user_info.h"
#include "game/ui/frame/main_ui_manager.h"
#include "game/ui/settings/w_main_setting.h"

namespace game {
namespace {

class RedeemTest : public support::CloudFixture {
protected:
    void SetUp() override {
        operatorsTables.AddCode("COINS", Duihuanma::kCoins, 700);
        LaunchToMenu();
        Wait(1);
        Tap("OptionsButton");
        Wait(1);
    }

    /// Returns the message shown.
    std::string Redeem(const std::string& code) {
        // Filling the field is enough to submit the code. An empty result means only that no error
        // is shown, so the prize has to be checked separately.
        Fill("DuihuanmaInputField", code);
        return Sees("CodeErrorText") ? TextAt("CodeErrorText") : "";
    }

    /// Does something between the answer that finds the code unused and the write that marks it.
    void RedeemInterruptedBy(const std::function<void()>& interruption) {
        UIMgr::GetPanel<W_MainSetting>()->SetDuihuanma("COINS");
        // Stops at the answer to the lookup. The write that marks the code is still open when the
        // interruption runs, and the wait after it lets that write finish.
        run->network().AwaitAnswers();
        interruption();
        Wait(0.1);
    }
};

TEST_F(RedeemTest, EachKindOfPrizeIsGrantedOnce) {
    operatorsTables.AddCode("CAR", Duihuanma::kCar, 3);
    operatorsTables.AddCode("LEVEL", Duihuanma::kPlayerLevel, 99);
    EXPECT_EQ(Redeem(""), "Please enter a code");
    // Quotes and operators in a code are plain text to the lookup, so this is merely a code that
    // does not exist.
    EXPECT_EQ(Redeem("' OR 1=1 --"), "That code is not valid");
    EXPECT_EQ(Redeem("CAR"), "");
    EXPECT_TRUE(UserInfo::OwnsCar(3));
    EXPECT_EQ(Redeem("LEVEL"), "");
    // The code asks for level 99, but the level stored is capped at 15.
    EXPECT_EQ(Stored("LV"), 15);

    EXPECT_EQ(Redeem("COINS"), "");
    Tap("W_ImageTip/OKButton");
    EXPECT_EQ(Redeem("COINS"), "That code has already been used");
    EXPECT_EQ(Stored("MYCOIN"), 700);
}

TEST_F(RedeemTest, ThePrizeOutlivesThePanel) {
    // The grant must not depend on the panel that started it, which is gone when the mark is
    // confirmed.
    RedeemInterruptedBy([] { UIMgr::ClosePanel<W_MainSetting>(); });
    EXPECT_EQ(Stored("MYCOIN"), 700);
}

TEST_F(RedeemTest, NothingIsGrantedWhenSomebodyElseMarksTheCodeFirst) {
    // The lookup still saw the code as unused. The game's own write has to be refused because
    // another installation's mark is already there, and that refusal decides.
    RedeemInterruptedBy([this] { ASSERT_EQ(rival.Update(Duihuanma::TABLENAME, "COINS", {{"isGet", true}}), ""); });
    EXPECT_EQ(TextAt("CodeErrorText"), "That code has already been used");
    EXPECT_EQ(UserInfo::Inst().myCoin(), 0);
}

TEST_F(RedeemTest, NothingIsGrantedWhenTheMarkFails) {
    RedeemInterruptedBy([this] { database.Run("DELETE FROM Duihuanma", {}); });
    EXPECT_EQ(TextAt("CodeErrorText"), "That code is not valid");
    EXPECT_EQ(UserInfo::Inst().myCoin(), 0);
}

/// The game at its next launch after it ended while the server was marking a code for it.
class PendingRedeemTest : public support::CloudFixture {
protected:
    PendingRedeemTest() { operatorsTables.AddCode("COINS", Duihuanma::kCoins, 700); }

    void LaunchWithCodePending(bool online = true) {
        // The secret is shared with sameInstallation, so the server takes marks made through that
        // probe as this game's own. REDEEMING holds a JSON list of codes.
        Launch(support::ReturningPlayer({{"ROWSECRET", secret}, {"REDEEMING", R"(["COINS"])"}, {"MYCOIN", 0}}));
        // Must come before the start screen is tapped, or the pending code would be settled on the
        // way to the menu.
        if (!online) Do("network off");
        Tap("W_Start/ScreenImage");
        Wait(1);
    }

    void ReopenSettings() {
        Tap("W_ImageTip/OKButton");
        Tap("ScoreButton");
        Wait(1);
        Tap("OptionsButton");
        Wait(1);
    }

    // Has to stay above sameInstallation: members are initialised in the order of declaration, and
    // the probe is built from this value.
    const std::string secret = services::NewSecret();
    rig::BackendProbe sameInstallation{server.url(), secret};
};

TEST_F(PendingRedeemTest, IsPaidOnceIfAndOnlyIfTheMarkIsThisInstallations) {
    // Pairs what happened on the server before the launch with the coins due: not marked yet,
    // marked by this installation, marked by another, and row gone.
    const std::pair<std::function<void()>, int> cases[] = {
        {[] {}, 700},
        {[this] {
             sameInstallation.Update(Duihuanma::TABLENAME, "COINS", {{"isGet", true}});
         },
         700},
        {[this] {
             rival.Update(Duihuanma::TABLENAME, "COINS", {{"isGet", true}});
         },
         0},
        {[this] { database.Run("DELETE FROM Duihuanma", {}); }, 0},
    };
    for (const auto& [before, paid] : cases) {
        SCOPED_TRACE(paid);
        // The case before left the row marked or deleted, so it is made afresh.
        database.Run("DELETE FROM Duihuanma", {});
        operatorsTables.AddCode("COINS", Duihuanma::kCoins, 700);
        before();
        LaunchWithCodePending();
        EXPECT_EQ(Stored("MYCOIN"), paid);
        // The note is cleared whether or not the prize was paid, since the server's answer has
        // settled the matter.
        EXPECT_EQ(Stored("REDEEMING"), "");
        // Launches again on the same store, which would show a second payment as 1400.
        LaunchToMenu(nullptr);
        Wait(1);
        EXPECT_EQ(Stored("MYCOIN"), paid);
    }
}

TEST_F(PendingRedeemTest, IsAskedForAgainWhenTheFieldIsShownOrTheCodeEnteredAgain) {
    sameInstallation.Update(Duihuanma::TABLENAME, "COINS", {{"isGet", true}});
    LaunchWithCodePending(false);
    // A request that got no answer settles nothing, so the code has to stay noted.
    EXPECT_EQ(Stored("REDEEMING"), R"(["COINS"])");
    Do("network on");
    Tap("OptionsButton");
    Wait(1);
    EXPECT_EQ(Stored("MYCOIN"), 700);
    ReopenSettings();
    EXPECT_EQ(Stored("MYCOIN"), 700);

    // Starts over with 0 coins. The settings are opened while still offline, so showing the field
    // cannot settle the code and entering it has to.
    LaunchWithCodePending(false);
    Tap("OptionsButton");
    Wait(1);
    Do("network on");
    Fill("DuihuanmaInputField", "COINS");
    EXPECT_FALSE(Sees("CodeErrorText"));
    // The server already has the code as used, yet it is paid, because the mark is this
    // installation's and the code was still pending. Once that is settled, the same entry is
    // refused.
    EXPECT_EQ(Stored("MYCOIN"), 700);
    Tap("W_ImageTip/OKButton");
    Fill("DuihuanmaInputField", "COINS");
    EXPECT_EQ(TextAt("CodeErrorText"), "That code has already been used");
    EXPECT_EQ(Stored("MYCOIN"), 700);
}

TEST(GameVersion, ComparesNumbersFromTheLeft) {
    // Parts are compared as numbers: 1.10 is newer than 1.9, which a comparison of texts would
    // deny. "1.x.5" is not newer than "1.0.0"; reading x as 0 and going on would let the 5 win.
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"1.9", "2.0", false},     {"1.2.14", "1.2.1", true}, {"1.10", "1.9", true}, {"1.2", "1.2", false},
        {"1.x.5", "1.0.0", false}, {"", "1.0", false},        {"2", "1.9.9", true},
    };
    for (const auto& [latest, installed, newer] : cases) {
        GameVersion row;
        row.version = latest;
        EXPECT_EQ(row.IsNewerThan(installed), newer) << latest << " against " << installed;
    }
}

using VersionCheckTest = support::CloudFixture;

TEST_F(VersionCheckTest, GivesNoticeOfANewerVersionOnly) {
    LaunchToMenu();
    // The older version has to come first, since a notice once shown would still be there for the
    // next case. GetVersion is called directly because the menu itself asks once a run.
    for (const auto& [version, notice] : {std::pair{"0.9", false}, {"99.0", true}}) {
        operatorsTables.SetVersion(protocol::backend::kVersionRowId, version);
        MainUIManager::inst->GetVersion();
        Wait(0.1);
        EXPECT_EQ(Sees("VersionTip"), notice);
    }
}

TEST_F(VersionCheckTest, TheMenuAsksOnceARun) {
    operatorsTables.SetVersion(protocol::backend::kVersionRowId, "99.0");
    LaunchToMenu();
    Wait(0.5);
    ASSERT_TRUE(Sees("VersionTip"));
    Tap("VersionTip/OKButton");
    Wait(1);

    LoadingManager::Inst()->LeaveFor(LoadingManager::kMenuScene);
    Wait(2);
    // Proves that the menu is back; without it the missing notice would mean nothing. The server
    // still offers 99.0, so a second query would have shown it.
    EXPECT_TRUE(Sees("W_DownUI"));
    EXPECT_FALSE(Sees("VersionTip"));
}

}  // namespace
}  // namespace game
