/*
 * Holds the player's values as one flat JSON object in memory and writes it out whole. Setters
 * only mark it as changed; `EndFrame` decides when a save is due, so the changes of one frame go
 * out in the same text. Loading tries the main file, then the spare, and starts empty if neither
 * can be used.
 */
#include "engine/storage/store.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"

namespace engine {
namespace {

using nlohmann::json;

constexpr const char* kFile = "store.json";
constexpr const char* kSpareFile = "store.spare.json";
constexpr double kSaveIntervalSeconds = 0.8;

}  // namespace

Store::Store(Folder& folder) : folder_(folder), values_(std::make_unique<json>(json::object())) {
    if (Restore(kFile)) return;
    // `Restore` also fails when there is no file, so only one that exists counts as damaged. A
    // first run finds neither file, leaves `changed_` false and writes nothing.
    damaged_ = folder_.Has(kFile);
    changed_ = Restore(kSpareFile) || damaged_;
    Save();
}

Store::~Store() = default;

bool Store::Restore(const std::string& fileName) {
    try {
        const auto text = folder_.Read(fileName);
        if (!text) return false;
        // Depth 0 is the object itself and 1 its keys and values; whatever lies inside a nested
        // object or array is dropped.
        const auto flatOnly = [](int depth, json::parse_event_t, json&) { return depth <= 1; };
        json parsed = json::parse(*text, flatOnly);
        if (!parsed.is_object()) throw std::runtime_error("it is not a JSON object");
        *values_ = std::move(parsed);
        return true;
    } catch (const std::exception& error) {
        LogError("{} cannot be used: {}", fileName, error.what());
        return false;
    }
}

void Store::SetAsideDamagedFile() {
    std::string name;
    for (int n = 1; name.empty() || folder_.Has(name); ++n) name = fmt::format("store.damaged-{}.json", n);
    folder_.Rename(kFile, name);
    damaged_ = false;
    LogWarning("the unreadable {} is kept as {}", kFile, name);
}

int Store::GetInt(const std::string& key, int missing) const {
    const auto value = values_->find(key);
    if (value == values_->end() || !value->is_number_integer()) return missing;
    // Clamped as a double, because a file may hold more than an int can: 3000000000 reads as
    // 2147483647.
    return static_cast<int>(std::clamp<double>(value->get<double>(), INT_MIN, INT_MAX));
}

float Store::GetFloat(const std::string& key, float missing) const {
    const auto value = values_->find(key);
    if (value == values_->end() || !value->is_number()) return missing;
    // A number too large for a float would become infinite, and counts as missing instead.
    return std::isfinite(value->get<float>()) ? value->get<float>() : missing;
}

std::string Store::GetText(const std::string& key, const std::string& missing) const {
    const auto value = values_->find(key);
    return value != values_->end() && value->is_string() ? value->get<std::string>() : missing;
}

std::string Store::Dump(const std::string& key) const {
    return values_->value(key, json()).dump(-1, ' ', false, json::error_handler_t::replace);
}

void Store::SetInt(const std::string& key, int value) {
    Set(key, value);
}
void Store::SetFloat(const std::string& key, float value) {
    Set(key, value);
}
void Store::SetText(const std::string& key, const std::string& value) {
    Set(key, value);
}

void Store::Set(const std::string& key, json value) {
    json& stored = (*values_)[key];
    // JSON comparison finds 1 and 1.0 equal, yet `GetInt` accepts only the first, so a change
    // between integer and float must count too. A new key starts as null and so differs from any
    // number or text.
    changed_ |= stored != value || stored.is_number_float() != value.is_number_float();
    stored = std::move(value);
}

void Store::EndFrame(double realTime) {
    const bool requested = std::exchange(flushRequested_, false);
    if (!changed_ || (!requested && realTime - lastSaved_ < kSaveIntervalSeconds)) return;
    // Set even if the save then fails, so that a failing disk is tried again after the interval
    // and not on every frame.
    lastSaved_ = realTime;
    Save();
}

bool Store::Save() {
    if (!changed_) return true;
    try {
        // The damaged file must be moved before its name is written to. If the move throws,
        // nothing is overwritten and `damaged_` stays set for the next attempt.
        if (damaged_) SetAsideDamagedFile();
        // Replaces invalid UTF-8, which would otherwise throw and block the saving of every other
        // value.
        const std::string text = values_->dump(2, ' ', false, json::error_handler_t::replace) + "\n";
        folder_.Write(kFile, text);
        folder_.Write(kSpareFile, text);
        changed_ = false;
    } catch (const std::exception& error) {
        LogError("the game could not be saved: {}", error.what());
    }
    return !changed_;
}

}  // namespace engine
