/*
 * Checks how the player's stored data is read, limited and formatted, how texts follow the
 * language, and how time away becomes coins. The fixture defines the content and writes to the
 * store directly, so values out of range can be planted and read back through UserInfo. The
 * language tests depend on an order: the store names the language, then the table is loaded, and
 * labels change when they are refreshed. The functions for rewards and dates are tested without an
 * engine.
 */
#include "content/catalog.h"
#include "game/core/config/get_config.h"
#include "game/core/language/language_text.h"
#include "game/core/time_away.h"
#include "game/core/user_info.h"
#include "support/engine_test.h"

namespace game {
namespace {

using testing::Contains;
using testing::HasSubstr;

class PlayerDataTest : public support::EngineTest {
protected:
    PlayerDataTest() { content::DefineEverything(); }

    void SwitchLanguage(const char* language) {
        // Must come first, since GetLanguages loads the table for the language found in the store.
        store().SetText(UserInfo::LANGUAGE, language);
        GetConfig::Inst().GetLanguages();
    }

    UserInfo& user = UserInfo::Inst();
};

TEST_F(PlayerDataTest, CoinsStopAtTheLargestIntAndCanBeSpentToTheLast) {
    user.setMyCoin(INT_MAX - 5);
    // The plain sum would overflow an int, which is undefined behaviour in C++. The balance stops
    // at INT_MAX instead.
    user.AddCoins(1000);
    EXPECT_EQ(user.myCoin(), INT_MAX);
    EXPECT_TRUE(user.SpendCoin(INT_MAX));
    EXPECT_EQ(user.myCoin(), 0);
}

TEST_F(PlayerDataTest, StoredValuesOutOfRangeReadAsTheNearestValidOne) {
    store().SetText(UserInfo::SEVER, "MARS");
    EXPECT_EQ(user.sever(), UserInfo::ServerEnum::AUTO);

    // Puts the same number under all three keys and reads them back with their separate limits.
    // The upper limit of the active level is the number of rows in the level table, so it moves
    // with the table.
    const auto readWith = [&](int stored) {
        for (const char* key : {UserInfo::LV, UserInfo::ACTIVELEVEL, UserInfo::ACHIEVEMENT})
            store().SetInt(key, stored);
        return std::tuple(UserInfo::lv(), UserInfo::activeLevel(), user.achievement());
    };
    EXPECT_EQ(readWith(-4), std::tuple(1, 1, 0));
    EXPECT_EQ(readWith(999), std::tuple(15, GetConfig::Inst().levelsConfig().GetCount(), 8));
}

TEST_F(PlayerDataTest, RowIdIsKeptForTheRunOnceSeen) {
    // An empty id is not remembered, so one stored later is still picked up. From then on the
    // remembered id wins over the store.
    EXPECT_EQ(UserInfo::objectID(), "");
    store().SetText(UserInfo::OBJECTID, "abc");
    EXPECT_EQ(UserInfo::objectID(), "abc");
    store().SetText(UserInfo::OBJECTID, "");
    EXPECT_EQ(UserInfo::objectID(), "abc");
}

TEST_F(PlayerDataTest, TimesAreFormatted) {
    // 3725.37 s are 1 h, 2 min and 5.37 s, and the tenths are cut off, not rounded up to .4. Hours
    // run on past 99, and NaN reads as zero.
    EXPECT_EQ(UserInfo::SecondToDate(3725.37f, false), "01:02:05.3");
    EXPECT_EQ(UserInfo::SecondToDate(360000, false), "100:00:00.0");
    EXPECT_EQ(UserInfo::SecondToDate(NAN, false), "00:00:00.0");
    testHost.resourceFiles.files["Configs/Language/english.json"] =
        R"({"languages": [{"day": "d", "hour": "h", "minutes": "m", "seconds": "s"}]})";
    // 93784 s are 86400 for the day, 7200 for two hours, 180 for three minutes and 4 over.
    EXPECT_EQ(UserInfo::SecondToDate(93784, true), "01d02h03m04s");
}

TEST_F(PlayerDataTest, MissionIsFormattedAgainInANewLanguage) {
    Object& label = Object::Create("mission");
    Text& text = label.Add<Text>();
    LanguageText& localised = label.Add<LanguageText>();
    const LevelConfig level{.matchType = LevelConfig::kOvertakes, .defaultTime = 61, .carCount = 17};
    const std::string english = UserInfo::GetGameInfoStr(level, localised);

    SwitchLanguage(UserInfo::KOREA);
    // The label keeps its key and figures, so it can format them anew with the other language's
    // pattern. Translating the finished text would not be possible.
    LanguageText::RefreshBelow(label, Reach::All);
    EXPECT_NE(text.text(), english);
    EXPECT_THAT(text.text(), testing::AllOf(HasSubstr("61"), HasSubstr("17")));
}

TEST_F(PlayerDataTest, MissionWithoutFiguresIsNotFormattedAndAnUnknownOneLeavesTheTextAlone) {
    Object& label = Object::Create("mission");
    label.Add<Text>();
    LanguageText& localised = label.Add<LanguageText>(TextKey::play);
    localised.isFormat = true;
    localised.formatStrs = {"7", "8"};

    // No mission has type 4. The label's key, flag and arguments must all stay as they were, so a
    // bad row does not blank a text.
    EXPECT_EQ(UserInfo::GetGameInfoStr({.matchType = 4, .defaultTime = 61}, localised), "");
    EXPECT_EQ(localised.languageTextEnum, TextKey::play);
    EXPECT_TRUE(localised.isFormat);
    EXPECT_EQ(localised.formatStrs, (std::vector<std::string>{"7", "8"}));

    const std::string mission = UserInfo::GetGameInfoStr({.matchType = LevelConfig::kCheckpoints}, localised);
    EXPECT_EQ(mission, GetLanguage::GetLanguageString(TextKey::finishInTime));
    EXPECT_EQ(localised.languageTextEnum, TextKey::finishInTime);
    // The flag has to be switched off, because this mission has no figures and the label still
    // carries the arguments of its earlier text.
    EXPECT_FALSE(localised.isFormat);
}

TEST_F(PlayerDataTest, PatternWithTooFewArgumentsIsLoggedAndShownAsItIs) {
    // An inserted argument is not searched again: {0} becomes the literal text "{1}" and stays so.
    // Braces that hold no number are left as they are.
    EXPECT_EQ(FormatPattern("{1} of {0} {x} {", {"{1}", "b"}), "b of {1} {x} {");
    // One missing argument leaves the whole pattern untouched, not half filled.
    EXPECT_EQ(FormatPattern("{0} and {1}", {"a"}), "{0} and {1}");
    EXPECT_THAT(log, Contains(HasSubstr("{0} and {1}")));
}

TEST_F(PlayerDataTest, LanguageTableThatFailsToLoadLeavesTheOneBefore) {
    SwitchLanguage("FRENCH");
    const std::string english = GetLanguage::GetLanguageString(TextKey::play);
    EXPECT_EQ(GetConfig::Inst().JsonAssetPath, "Configs/Language/english");

    testHost.resourceFiles.files["Configs/Language/korea.json"] = "{";
    // The faulty table must not replace the loaded one, so the texts read afterwards are still the
    // earlier ones.
    EXPECT_THROW(SwitchLanguage(UserInfo::KOREA), std::runtime_error);
    EXPECT_EQ(GetLanguage::GetLanguageString(TextKey::play), english);
    // One past the last key reads as an empty text, not past the end of the table.
    EXPECT_EQ(GetLanguage::GetLanguageString(static_cast<TextKey>(kLanguageTextCount)), "");
}

TEST(TimeAwayTest, RewardIsACoinAMinuteFromElevenMinutesUpToTheLevelsCap) {
    // Ten minutes earn nothing and the eleventh pays for all eleven. Three days are 4320 minutes,
    // below the cap for level 2, while thirty days are 43200 and are cut to 40000 at level 4.
    EXPECT_EQ(OfflineCoins(10, 1), 0);
    EXPECT_EQ(OfflineCoins(11, 1), 11);
    EXPECT_EQ(OfflineCoins(3 * 24 * 60, 2), 4320);
    EXPECT_EQ(OfflineCoins(30 * 24 * 60, 4), 40000);
}

TEST(TimeAwayTest, DateReadsBackInAnyTimeZone) {
    constexpr DateTime kDate = 1'800'000'000;
    EXPECT_EQ(ParseDate(FormatDate(kDate)), kDate);
    EXPECT_EQ(ParseDate("2027-01-15 08:00:00 +0000"), kDate);
    // The offset's minutes take the sign of its hours: 04:30 plus 3:30 is 08:00 UTC. Counting only
    // the hours as negative would give 07:00.
    EXPECT_EQ(ParseDate("2027-01-15 04:30:00 -0330"), kDate);
    // Text that is incomplete or has a month 13 yields no date at all, not a corrected one.
    for (const char* text : {"", "yesterday", "2027-13-15 08:00:00 +0000", "2027-01-15"})
        EXPECT_FALSE(ParseDate(text)) << text;
}

}  // namespace
}  // namespace game
