/*
 * Parses the three language files and holds each against the game's list of text keys and the
 * number of arguments that each text is given.
 */
#include <nlohmann/json.hpp>

#include "engine/core/assets.h"
#include "game/core/language/language_text_enum.h"
#include "support/engine_test.h"

namespace content {
namespace {

using LanguageTables = support::EngineTest;

TEST_F(LanguageTables, EachHasATextForEveryKeyWithThePlaceholdersThatTheGameFills) {
    const std::map<std::string, int> argumentCounts{
        {"overtake", 2},   {"ride", 2},  {"versionTip", 2},  {"missionCount", 1}, {"reachedLv", 1},
        {"requiresLv", 1}, {"level", 1}, {"offlineTime", 1}, {"less", 1},         {"earn", 1}};
    for (const char* language : {"chinese", "english", "korea"}) {
        const std::string file = engine::ReadResource(fmt::format("Configs/Language/{}.json", language));
        const auto table = nlohmann::json::parse(file)["languages"][0];
        // Together with the check of each key below, an equal count also rules out keys that the
        // game does not know.
        EXPECT_EQ(table.size(), std::size(game::kLanguageTextNames)) << language;

        for (const char* key : game::kLanguageTextNames) {
            SCOPED_TRACE(fmt::format("{} in {}", key, language));
            // A missing key reads as an empty text, so it fails the check below by name and does
            // not throw.
            const std::string text = table.value(key, "");
            // Keys outside the map take no arguments, so a stray brace in their texts fails.
            const int arguments = argumentCounts.contains(key) ? argumentCounts.at(key) : 0;
            EXPECT_NE(text, "");
            EXPECT_EQ(std::count(text.begin(), text.end(), '{'), arguments);
            // Doubled braces are literal ones, so this looks for {0}, then {1}.
            for (int i = 0; i < arguments; ++i) EXPECT_THAT(text, testing::HasSubstr(fmt::format("{{{}}}", i)));
        }
    }
}

}  // namespace
}  // namespace content
