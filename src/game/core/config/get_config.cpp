/*
 * Turns the JSON tables of cars, levels and texts into typed rows and hands them out from a cache.
 * An accessor that finds its cache empty has the table loaded: the path goes into JsonAssetPath,
 * LoadRows reads that file and checks that the named list holds at least one object, and the Fill
 * overload for the row type copies the keys across. Malformed content throws before the cache is
 * assigned, so the next call tries again. The language table can also be replaced after loading,
 * and a replacement with other texts moves a counter by which widgets learn that theirs are stale.
 */
#include "game/core/config/get_config.h"

#include <climits>

#include "engine/core/assets.h"
#include "game/core/config/json_file.h"
#include "game/core/user_info.h"

namespace game {
namespace {

using nlohmann::json;

const std::string kTableFolder = "Configs/";
const std::string kLanguageFolder = "Configs/Language/";

/// One row of a table. A key that it lacks leaves the field alone, and keys that name no field are passed over.
struct Row {
    // Both references borrow from LoadRows, so a Row is good only within the loop pass that builds
    // it.
    const json& values;
    const std::string& fileName;
    std::string place;

    void Read(const char* key, int& field) const {
        if (!values.contains(key)) return;
        const json& value = values[key];
        // The size is tested as a double because get<int>() would convert a larger number without
        // complaint: 3000000000 exceeds INT_MAX (2147483647) and is rejected here. So is 5.0,
        // which the parser holds as a floating-point number, and INT_MIN, whose magnitude is one
        // above INT_MAX.
        if (!value.is_number_integer() || std::abs(value.get<double>()) > INT_MAX)
            Reject(key, "must be a whole number");
        field = value.get<int>();
    }

    void Read(const char* key, std::string& field) const {
        if (!values.contains(key)) return;
        if (!values[key].is_string()) Reject(key, "must be a text");
        field = values[key].get<std::string>();
    }

    [[noreturn]] void Reject(const char* key, const char* problem) const {
        throw FieldError(fileName, place + "." + key, problem);
    }
};

void Fill(CarConfig& car, const Row& row) {
    row.Read("ID", car.ID);
    row.Read("index", car.index);
    row.Read("speed", car.speed);
    row.Read("score", car.score);
    row.Read("coinMoney", car.coinMoney);
    row.Read("firDang", car.firDang);
    row.Read("secDang", car.secDang);
    row.Read("thdDang", car.thdDang);
    row.Read("firUpSpeed", car.firUpSpeed);
    row.Read("secUpSpeed", car.secUpSpeed);
    row.Read("thdUpSpeed", car.thdUpSpeed);
    row.Read("direct", car.direct);
    row.Read("lvLock", car.lvLock);
    row.Read("danqiSpeed", car.danqiSpeed);
    row.Read("speedAngle", car.speedAngle);
    row.Read("maxSpeedAngle", car.maxSpeedAngle);
    row.Read("upAngle", car.upAngle);
    row.Read("speedModeDefault", car.speedModeDefault);
    row.Read("speedModeUpSpeed", car.speedModeUpSpeed);
    row.Read("gear", car.gear);
    row.Read("brake", car.brake);
    row.Read("name", car.name);
    row.Read("model", car.model);
    row.Read("handle", car.handle);
    row.Read("engineSound", car.engineSound);
}

void Fill(LevelConfig& level, const Row& row) {
    row.Read("ID", level.ID);
    row.Read("matchType", level.matchType);
    row.Read("scene", level.scene);
    row.Read("distance", level.distance);
    row.Read("count", level.count);
    row.Read("defaultTime", level.defaultTime);
    row.Read("addTime", level.addTime);
    row.Read("earn", level.earn);
    row.Read("carCount", level.carCount);
    row.Read("direction", level.direction);
    row.Read("minBornTime", level.minBornTime);
    row.Read("maxBornTime", level.maxBornTime);
    row.Read("exp", level.exp);
}

void Fill(LanguageConfig& language, const Row& row) {
    // Slot n takes the text under name n, which is what lets GetLanguageString index the array
    // with an enumerator.
    for (int key = 0; key < kLanguageTextCount; ++key) row.Read(kLanguageTextNames[key], language.texts[key]);
}

template <class Config>
std::vector<Config> LoadRows(const std::string& path, const std::string& listName) {
    const std::string fileName = path + ".json";
    // A missing list comes back as null and fails the is_array test, so it gets the same message
    // as a list of the wrong type.
    const json list = ParseJsonObject(fileName, ReadResource(fileName)).value(listName, json());
    if (!list.is_array() || list.empty()) throw FieldError(fileName, listName, "must be a list of at least one row");

    std::vector<Config> rows(list.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // The place reads like cars[2], and Reject appends the key to it, as in cars[2].speed.
        const Row row{list[i], fileName, listName + "[" + std::to_string(i) + "]"};
        if (!row.values.is_object()) throw FieldError(fileName, row.place, "must be an object");
        Fill(rows[i], row);
    }
    return rows;
}

// A stored value that matches neither constant falls to the English table, so this cannot fail.
const char* TableOf(const std::string& language) {
    if (language == UserInfo::CHINESE) return "chinese";
    return language == UserInfo::KOREA ? "korea" : "english";
}

}  // namespace

// Nothing resets cars_ once it is filled, and the pointers that the lookups return into its rows
// rely on that.
const CarsConfig& GetConfig::carsConfig() {
    if (!cars_) cars_ = GetCars();
    return *cars_;
}

const LevelsConfig& GetConfig::levelsConfig() {
    if (!levels_) levels_ = GetLevels();
    return *levels_;
}

const LanguagesConfig& GetConfig::languagesConfig() {
    if (!languages_) GetLanguages();
    return *languages_;
}

void GetConfig::setLanguagesConfig(LanguagesConfig table) {
    // Every menu loads the table again; only another language is a change.
    if (languages_ && languages_->languages != table.languages) ++languageChanges_;
    // The move comes last because the comparison above still needs the texts in table. It frees
    // the old rows, so a reference obtained from GetCfg() must not be held across this call.
    languages_ = std::move(table);
}

CarsConfig GetConfig::GetCars() {
    JsonAssetPath = kTableFolder + "cars";
    return {LoadRows<CarConfig>(JsonAssetPath, "cars")};
}

LevelsConfig GetConfig::GetLevels() {
    JsonAssetPath = kTableFolder + "levels";
    return {LoadRows<LevelConfig>(JsonAssetPath, "levels")};
}

// Unlike the accessors, this reads the file even when a table is already held, which is how a
// newly stored language takes effect.
void GetConfig::GetLanguages() {
    JsonAssetPath = kLanguageFolder + TableOf(store().GetText(UserInfo::LANGUAGE));
    setLanguagesConfig({LoadRows<LanguageConfig>(JsonAssetPath, "languages")});
}

}  // namespace game
