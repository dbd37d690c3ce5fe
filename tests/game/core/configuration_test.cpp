/*
 * Checks that a faulty configuration stops the launch with an error naming the file and the field,
 * and that loaded tables answer lookups in a fixed way. The tests swap resource files through the
 * test host: a text replaces a file, nullopt makes it missing, and removing the entry brings back
 * the usual one. Launch errors are tried on a restarted engine, so that a case starts without the
 * state of the one before.
 */
#include "content/catalog.h"
#include "game/core/config/get_config.h"
#include "support/engine_test.h"

namespace game {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

using ConfigurationTest = support::EngineTest;

TEST_F(ConfigurationTest, BadTableStopsTheLaunchNamingFileAndField) {
    // Indices in the messages count from 0: the empty row cars[0] is accepted, since table keys
    // may be left out, and the fault is in cars[1]. The settings are stricter, as "{}" fails for
    // want of a language.
    const std::tuple<const char*, std::optional<std::string>, const char*> cases[] = {
        {"Configs/cars.json", std::nullopt, "Configs/cars.json: the resource is missing"},
        {"Configs/cars.json", R"({"cars": [{}, {"brake": "hard"}]})",
         "Configs/cars.json: cars[1].brake must be a whole number"},
        {"Configs/cars.json", R"({"cars": [{"model": 3}]})", "Configs/cars.json: cars[0].model must be a text"},
        {"Configs/levels.json", R"({"level": []})", "Configs/levels.json: levels must be a list"},
        {"Configs/levels.json", "{\n\"levels\": [,", "Configs/levels.json: parse error at line 2"},
        {"settings.json", std::nullopt, "settings.json: the resource is missing"},
        {"settings.json", "{}", "settings.json: language is missing"},
    };
    for (const auto& [file, text, error] : cases) {
        // Assigning the whole map also drops the replacement made for the previous case.
        testHost.resourceFiles.files = {{file, text}};
        RestartEngine();
        EXPECT_THAT([] { content::Launch({}); }, ThrowsMessage<std::runtime_error>(HasSubstr(error)));
    }
}

TEST_F(ConfigurationTest, BadOverrideStopsTheLaunchNamingFileAndField) {
    // An unknown key such as "chanel" is an error and not ignored, so a misspelt override cannot
    // silently leave the default in force.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"chanel": "Main"})", "mine.json: chanel is not a setting"},
        {R"({"channel": "Moon"})", "mine.json: channel must be one of Main, _Vorn"},
        {R"({"isBrand": "yes"})", "mine.json: isBrand must be true or false"},
        {R"({"keys": {"logging": 5}})", "mine.json: keys.logging must be a text"},
        {"[]", "mine.json: must hold one JSON object"},
    };
    for (const auto& [text, error] : cases) {
        RestartEngine();
        const content::LaunchOptions options{.settingsJson = text, .settingsName = "mine.json"};
        EXPECT_THAT([&] { content::Launch(options); }, ThrowsMessage<std::runtime_error>(HasSubstr(error)));
    }
}

TEST_F(ConfigurationTest, LookupsTakeTheFirstMatchingRowAndLackingKeysReadAsNothing) {
    testHost.resourceFiles.files["Configs/cars.json"] =
        R"({"cars": [{"ID": 4, "index": 1, "name": "Kite", "model": "kite"}, {"ID": 4, "index": 0, "lvLock": 3}]})";
    const CarsConfig& cars = GetConfig::Inst().carsConfig();
    // Both rows have ID 4, so the address is compared to tell which one was found. Lookups return
    // pointers into the table, or null when no row matches.
    EXPECT_EQ(cars.GetIDCfg(4), &cars.cars[0]);
    EXPECT_EQ(cars.GetIndexCfg(0), &cars.cars[1]);
    EXPECT_EQ(cars.GetCfgName("Kite"), &cars.cars[0]);
    // Names are matched with their case, and "kite" is the model of that row, not its name.
    EXPECT_EQ(cars.GetCfgName("kite"), nullptr);
    EXPECT_EQ(cars.GetIndexCfg(7), nullptr);
    EXPECT_EQ(cars.cars[0].lvLock, 0);
    EXPECT_EQ(cars.cars[1].model, "");
}

TEST_F(ConfigurationTest, TableThatFailedToLoadIsReadAgainOnTheNextUse) {
    testHost.resourceFiles.files["Configs/levels.json"] = std::nullopt;
    // A failed load must not be remembered as done. With the entry erased, the next call has to
    // read the file again and succeed.
    EXPECT_THROW(GetConfig::Inst().levelsConfig(), std::runtime_error);
    testHost.resourceFiles.files.erase("Configs/levels.json");
    EXPECT_EQ(GetConfig::Inst().levelsConfig().GetIDCfg(1)->ID, 1);
}

}  // namespace
}  // namespace game
