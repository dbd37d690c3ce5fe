/*
 * Tests the first screens of the game, where a player picks a language and a name, against a real
 * server with a second player on it. Names are typed into the W_SetName panel, which checks them
 * and shows a tip or enables its OK button. The tests then compare the panel, the local store and
 * the rows that the second player can read from the server. A check needs the network, so the
 * order of typing and of switching the network on or off decides which answer a test gets.
 */
#include "game/cloud/cloud_fixture.h"
#include "game/core/language/get_language.h"
#include "game/core/panels/ui_mgr.h"
#include "game/ui/first_start/w_set_name.h"
#include "rig/blank_names.h"

namespace game {
namespace {

using protocol::backend::kPlayersTable;
using support::ReturningPlayer;

class FirstStartTest : public support::CloudFixture {
protected:
    // Goes the whole way through the panel: Fill waits for the name to be checked, and the last
    // wait leaves time for the save to reach the server.
    void Rename(const std::string& name) {
        UIMgr::OpenPanel<W_SetName>(UILevel::AlwayTop);
        Fill("userName", name);
        Tap("W_SetName/OKButton");
        Wait(0.1);
    }

    // The panel must be open, as the pointer is followed without a test.
    static W_SetName& panel() { return *UIMgr::GetPanel<W_SetName>(); }
};

TEST_F(FirstStartTest, EachLanguageSetsItsTextsAndRegionAndOnlyChineseOffersThePrivacyStatement) {
    const std::array<std::string, 3> choices[] = {
        {"chineseButton", "CHINESE", "CN"}, {"englishButton", "ENGLISH", "AUTO"}, {"koreaButton", "KOREA", "AUTO"}};
    // A set keeps equal texts once, so a size of 3 at the end proves that each language has a
    // prompt of its own.
    std::set<std::string> prompts;
    for (const auto& [button, language, region] : choices) {
        Launch(support::json::object());
        Tap(button);
        EXPECT_EQ(Stored("LANGUAGE"), language);
        EXPECT_EQ(Stored("SEVER"), region);
        prompts.insert(TextAt("W_Start/Prompt"));
        ASSERT_EQ(Sees("PrivacyText"), language == "CHINESE");
    }
    EXPECT_EQ(prompts.size(), 3u);

    // The language chosen in the last round still holds, so the game must not ask again, and the
    // start screen leads on to the name.
    Launch(nullptr);
    EXPECT_FALSE(Sees("W_LanguageInit"));
    Tap("ScreenImage");
    EXPECT_TRUE(Sees("W_SetName"));
}

TEST_F(FirstStartTest, ATextHiddenAtTheChoiceOfLanguageAppearsInTheChosenOne) {
    for (const char* button : {"chineseButton", "koreaButton"}) {
        Launch(support::json::object());
        // At once, while the free video still loads and its tab is hidden.
        ASSERT_FALSE(Sees("FreeCoinButton"));
        Tap(button);
        Tap("W_SetName/CloseButton");
        Tap("W_Start/ScreenImage");
        Do("until FreeCoinButton");
        const std::string caption = GetLanguage::GetLanguageString(TextKey::freeCoins);
        // Rules out the English text, so that the comparison below can't pass with a caption that
        // was never translated.
        EXPECT_NE(caption, "Free coins");
        EXPECT_EQ(TextAt("FreeCoinButton/Caption"), caption) << button;
    }
}

TEST_F(FirstStartTest, ARejectedNameSaysWhyAndGivesWayToTheLastAcceptedOne) {
    rival.AddPlayer({{"playername", "Bob"}});
    LaunchToMenu(ReturningPlayer({{"NAME", ""}}));
    // Each case is a name, the state of the network and the expected tip. The same blocked word
    // appears with the network on and off, and its tip changes to the one about the connection.
    // "Bob" with white space around it counts as "Bob", and so is taken.
    const std::array<std::string, 3> cases[] = {
        {"", "on", "Please enter a name"},
        {" \t\u3000 ", "on", "Please enter a name"},
        {"\u3000Bob ", "on", "That name is already taken"},
        {"xbastardx", "on", "That name contains a blocked word"},
        {"xbastardx", "off", "Check your connection and try again"},
        {"Bob", "on", "That name is already taken"},
        {std::string(100, 'x'), "on", "Couldn't check the name. Try again."},
    };
    for (const auto& [name, network, tip] : cases) {
        Do("network on");
        // Each round first gets "Ann" accepted. That clears the last round's tip and sets the name
        // that the field must fall back to.
        Fill("userName", "Ann");
        ASSERT_TRUE(panel().OKButton->interactable() && !Sees("nameTipText"));
        Do("network " + network);
        Fill("userName", name);
        EXPECT_EQ(TextAt("nameTipText"), tip);
        EXPECT_EQ(panel().userName->text(), "Ann");
        EXPECT_FALSE(panel().OKButton->interactable());
    }
}

TEST_F(FirstStartTest, ANameIsSavedWithoutTheWhiteSpaceAroundItAndABlankOneAsNone) {
    LaunchToMenu(ReturningPlayer({{"NAME", "\u3000 "}}));
    ASSERT_TRUE(Sees("W_SetName")) << "a blank name saved before counts as none";
    Rename("\u3000 Ann Lee\t");
    EXPECT_EQ(Stored("NAME"), "Ann Lee");
    EXPECT_EQ(TextAt("W_TopUI/Name"), "Ann Lee");
    const std::vector<rig::AnyRow> rows = rival.Find(kPlayersTable).value;
    // One row means that the rename didn't leave a second player on the server.
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].At("playername"), "Ann Lee");
}

TEST_F(FirstStartTest, ANameLosesTheCharactersAtItsEndsThatDrawNothingAndIsRefusedWithOneInside) {
    rival.AddPlayer({{"playername", "Bob"}});
    // U+3164 and U+200B draw nothing, and neither is an ordinary space, so trimming white space
    // alone would leave a name here.
    LaunchToMenu(ReturningPlayer({{"NAME", "\u3164 \u200B"}}));
    ASSERT_TRUE(Sees("W_SetName")) << "a name that shows nothing, saved before, counts as none";
    EXPECT_EQ(panel().userName->text(), "");
    Fill("userName", "Ann");
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {rig::BlankNames(), "Please enter a name"},
        {rig::WithInvisibleEnds("Bob"), "That name is already taken"},
        {rig::WithInvisibleInside("Bob"), "That name contains an invisible character"},
        {rig::kNamesWithAnInvisibleInside, "That name contains an invisible character"},
    };
    for (const auto& [names, tip] : cases) {
        for (const std::string& name : names) {
            Fill("userName", name);
            EXPECT_EQ(TextAt("nameTipText"), tip) << name;
            EXPECT_EQ(panel().userName->text(), "Ann") << name;
            EXPECT_FALSE(panel().OKButton->interactable()) << name;
        }
    }
    for (const std::string& name : rig::kNamesThatShow) {
        // Puts a word joiner and a space in front and a variation selector behind. The field must
        // then show the bare name, with no tip.
        Fill("userName", "\u2060 " + name + "\uFE0F");
        EXPECT_FALSE(Sees("nameTipText")) << name;
        EXPECT_EQ(panel().userName->text(), name);
        EXPECT_TRUE(panel().OKButton->interactable()) << name;
    }
    Tap("W_SetName/OKButton");
    Wait(0.1);
    // The loop leaves its last name in the field, so that is the one OK saves.
    const std::string saved = rig::kNamesThatShow.back();
    EXPECT_EQ(Stored("NAME"), saved);
    EXPECT_EQ(rival.Find(kPlayersTable, {.where = {{"playername", saved}}}).value.size(), 1u);

    // A name saved before with such characters at its ends is read without them.
    LaunchToMenu(ReturningPlayer({{"NAME", "\u2800Jo\u200B"}}));
    UIMgr::OpenPanel<W_SetName>(UILevel::AlwayTop);
    EXPECT_EQ(panel().userName->text(), "Jo");
}

TEST_F(FirstStartTest, OkDoesNotSaveTheNameBeforeTheOneJustTyped) {
    LaunchToMenu(ReturningPlayer({{"NAME", ""}}));
    Fill("userName", "Ann");
    // Sets a new name without waiting for its check. OK is disabled until then; were it still
    // enabled for "Ann", the tap below would save that name.
    panel().SetName("Anna");
    EXPECT_FALSE(panel().OKButton->interactable());
    Tap("W_SetName/OKButton");
    EXPECT_EQ(Stored("NAME"), "Anna");
}

TEST_F(FirstStartTest, AFailedCreateIsMadeGoodByTheNextSave) {
    // Without an OBJECTID the player has no row yet, so the first save has to create one.
    LaunchToMenu(ReturningPlayer({{"OBJECTID", ""}}));
    UIMgr::OpenPanel<W_SetName>(UILevel::AlwayTop);
    Fill("userName", "Bea");
    // Switched off only after "Bea" has been checked, because the check itself needs the network.
    // The save then keeps the name locally while the create fails, and OBJECTID stays empty.
    Do("network off");
    Tap("W_SetName/OKButton");
    Wait(0.1);
    EXPECT_EQ(Stored("NAME"), "Bea");
    EXPECT_EQ(Stored("OBJECTID"), "");

    Do("network on");
    // The first rename must create the missing row and store its id, and the second must update
    // that row. Two creates would leave two rows.
    Rename("Cat");
    Rename("Dot");
    const std::vector<rig::AnyRow> rows = rival.Find(kPlayersTable).value;
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(Stored("OBJECTID"), rows[0].At("objectId"));
    EXPECT_EQ(rows[0].At("playername"), "Dot");
    EXPECT_EQ(TextAt("W_TopUI/Name"), "Dot");
}

}  // namespace
}  // namespace game
