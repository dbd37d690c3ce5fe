/*
 * Operates the settings window as a player would, from the menu and from a paused race, and checks
 * that each control shows the stored value, writes its own key and takes effect in the running
 * game. The store is filled before the launch, because the window reads it when it opens. Several
 * controls lead on to something else, such as a question, a video, a new connection or a store
 * page, and the tests follow them that far.
 */
#include "game/core/loading_manager.h"
#include "game/core/sound_manager.h"
#include "game/online/multiplayer.h"
#include "game/racing/driving/car_manager.h"
#include "game/racing/flow/match_ui_manger.h"
#include "game/ui/settings/setting_manager.h"
#include "rig/sockets.h"
#include "support/game_test.h"

namespace game {
namespace {

using namespace support;

class SettingsWindow : public GameTest {
protected:
    static SettingManager& controls() { return *SettingManager::inst; }

    void OpenInMenu(const json& changes = json::object(), const json& settings = nullptr) {
        LaunchToMenu(ReturningPlayer(changes), settings);
        Tap("OptionsButton");
        Wait(1);
    }

    void OpenInRace() {
        LaunchToMenu();
        // The mode has to be set before the scene is left, so that the race starts as an endless
        // run.
        LoadingManager::Inst()->gameMode = GAMEMODE::ENDLESS;
        LoadingManager::Inst()->LeaveFor("001");
        Tap("pauseButton");
        Tap("W_Pause/optionsButton");
        Wait(0.1);
    }

    void ChooseRegion(const std::string& option, const std::string& region) {
        Tap("serverDropDown");
        Tap(option);
        EXPECT_EQ(Stored("SEVER"), option);
        const auto arrived = [&] {
            // The game advances only when it is stepped, so the condition does that itself while
            // it waits for the server to answer.
            run->Step();
            // Both parts are needed: the connection to the region before may still be ready for a
            // moment.
            return Multiplayer().isConnectedAndReady() && Multiplayer().region() == region;
        };
        EXPECT_TRUE(rig::Eventually(arrived)) << region;
    }
};

TEST_F(SettingsWindow, OpeningShowsWhatIsStoredAndChangesNoneOfIt) {
    const json stored{{"SOUND", 0.25}, {"MUSIC", 0.75}, {"ENABLESPEEDIMAGE", 1},
                      {"MIRROR", 1},   {"SEVER", "US"}, {"ISAD", 1}};
    OpenInMenu(stored);
    EXPECT_EQ(controls().soundSlider->value(), 0.25f);
    EXPECT_EQ(controls().musicSlider->value(), 0.75f);
    // This key and ISAD mean "switched off" when they are 1, so their toggles are off, while
    // MIRROR at 1 turns its toggle on.
    EXPECT_FALSE(controls().enableSpeedImageToggle->isOn());
    EXPECT_TRUE(controls().enableMirrorToggle->isOn());
    EXPECT_FALSE(controls().enableADToggle->isOn());
    EXPECT_EQ(TextAt("serverDropDown/Caption"), "US");

    // Filling the controls must not count as a change by the player. The store is compared before
    // the slider is dragged, which does change it.
    for (const auto& [key, value] : stored.items()) EXPECT_EQ(Stored(key), value) << key;
    EXPECT_FALSE(Sees("MirrorTip"));
    EXPECT_FALSE(Sees("W_MainSetting/CloseButton"));
    // Showing the stored region must not connect to it.
    EXPECT_FALSE(Multiplayer().isConnected());

    // Far enough to the left to reach the end of the slider, which silences the music at once.
    Do("drag musicSlider -300 0");
    EXPECT_EQ(SoundManager::Inst()->backGroundAudioSource->volume, 0);
}

TEST_F(SettingsWindow, EachControlModeKeepsItsOwnSensitivity) {
    OpenInMenu();
    Tap("controlButton");
    Do("drag sensitivitySlider 300 0");
    Tap("caozuoLeft");
    EXPECT_EQ(Stored("CAOZUO"), 2);
    // The other mode still has its slider in the middle. Going back to the first one must bring
    // back the 1 it was dragged to.
    EXPECT_EQ(controls().sensitivitySlider->value(), 0.5f);
    Tap("caozuoRight");
    EXPECT_EQ(Stored("CAOZUO"), 0);
    EXPECT_EQ(controls().sensitivitySlider->value(), 1);
}

TEST_F(SettingsWindow, TheLanguageGoesRoundAndEveryTextFollows) {
    OpenInMenu({{"OBJECTID", "row"}});
    Tap("languageRight");
    EXPECT_EQ(TextAt("languageText"), "한국어");
    Tap("languageRight");
    // The store keeps a fixed name for the language, while the label shows it in its own script.
    EXPECT_EQ(Stored("LANGUAGE"), "CHINESE");
    EXPECT_EQ(TextAt("CarportButton/Caption"), "车库");
    EXPECT_EQ(TextAt("chengjiu"), "学徒");

    Tap("controlButton");
    EXPECT_EQ(TextAt("Steering/Caption"), "灵敏度");
    EXPECT_FALSE(Logged("needs more than")) << "a label that has not been given its values yet is no error";
}

TEST_F(SettingsWindow, AnUnknownStoredLanguageIsTheEnglishThatTheTextsAreIn) {
    OpenInMenu({{"LANGUAGE", "KLINGON"}});
    EXPECT_EQ(TextAt("languageText"), "ENGLISH");
    // The fallback is written back as well, so the unknown name does not stay in the store.
    EXPECT_EQ(Stored("LANGUAGE"), "ENGLISH");
    EXPECT_EQ(TextAt("OptionsButton/Caption"), "Settings");
    EXPECT_EQ(TextAt("infoButton/Caption"), "General");
}

TEST_F(SettingsWindow, MirrorsNeedAYesAndTheQuestionGoesWithTheWindow) {
    OpenInMenu();
    Tap("controlButton");
    Tap("enableMirrorToggle");
    Tap("MirrorTip/OKButton");
    EXPECT_EQ(Stored("MIRROR"), 1);
    Wait(1);
    // Turning the mirrors off takes effect without a question.
    Tap("enableMirrorToggle");
    EXPECT_EQ(Stored("MIRROR"), 0);

    Tap("enableMirrorToggle");
    Do("until MirrorTip");
    // Leaves the window with the question unanswered, which counts as a no.
    Tap("CarportButton");
    Wait(1);
    EXPECT_FALSE(Sees("MirrorTip"));
    EXPECT_EQ(Stored("MIRROR"), 0);
}

TEST_F(SettingsWindow, ANewNameCostsAVideoOnlyOnceThereIsARow) {
    OpenInMenu();
    Tap("ChangeNameButton");
    EXPECT_TRUE(Sees("W_SetName"));

    // With a row id stored, the window must not open at once, but only after the video.
    OpenInMenu({{"OBJECTID", "row"}});
    Tap("ChangeNameButton");
    EXPECT_FALSE(Sees("W_SetName"));
    Do("until W_SetName 10");
}

TEST_F(SettingsWindow, ChangesReachAPausedRaceWhichThenGoesOn) {
    OpenInRace();
    ChooseRegion("US", "us");
    // The second choice shows that the game can also move from one live connection to another.
    ChooseRegion("RUE", "rue");
    Tap("languageRight");

    Tap("controlButton");
    Do("drag sensitivitySlider 300 0");
    Tap("enableSpeedImageToggle");
    // With the slider at its right end the car's sensitivity is 1.5, and it reaches the paused
    // race at once.
    EXPECT_EQ(CarManager::Inst()->sensitivyty, 1.5f);
    EXPECT_FALSE(MatchUIManger::Inst()->speedText->object().parent()->shown());

    Tap("W_MainSetting/CloseButton");
    // The race does not go on in the same moment as the window closes, so this waits for it.
    Await("the race to go on", [&] { return State()["race"]["isPause"] == false; });
    EXPECT_EQ(State()["panels"], json::array());
    EXPECT_EQ(TextAt("Score/Caption"), "점수") << "the display was hidden by the pause when the language changed";
}

TEST_F(SettingsWindow, TheChannelIsNamedWithoutUnderscoresAndOneOfThemHasNoGroup) {
    const json chinese{{"LANGUAGE", "CHINESE"}};
    OpenInMenu(chinese, {{"links", {{"qqGroup", "12345"}}}});
    EXPECT_EQ(TextAt("QudaoText"), "Main");
    EXPECT_TRUE(Sees("QQText"));

    // The group is configured here too, so only the channel can be the reason why its text is
    // missing.
    OpenInMenu(chinese, {{"links", {{"qqGroup", "12345"}}}, {"channel", "_Vorn"}});
    EXPECT_EQ(TextAt("QudaoText"), "Vorn");
    // Try hands back the error as text where a plain command would fail the test.
    EXPECT_THAT(Try("text QQText"), testing::HasSubstr("does not exist"));
}

TEST_F(SettingsWindow, MoreGamesOpensTheChannelsOwnStore) {
    const json links{{"tapTap", "store:common"}, {"yingyongbao", "store:own"}};
    // GooglePlay opens the link stored under tapTap, and the second channel has an entry of its
    // own. The third has none, and the log then names the missing key.
    for (const auto& [channel, logged] : {std::pair{"GooglePlay", "would open store:common"},
                                          {"应用宝", "would open store:own"},
                                          {"好游快爆", "links.haoyoukuaibao names no page"}}) {
        LaunchToMenu(ReturningPlayer(), {{"channel", channel}, {"links", links}});
        Tap("W_DownUI/MoreGameButton");
        Tap("W_MoreGame/MoreGameButton");
        EXPECT_TRUE(Logged(logged)) << channel;
    }
}

}  // namespace
}  // namespace game
