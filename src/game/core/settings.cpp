/*
 * Flattens settings.json into a map from dotted field names to a text or a flag, each stored with
 * the source it came from. The constructor fills the map, and Override and SetText replace entries
 * later. Text, Flag and Choice read through Find and report an unusable value through Reject,
 * which blames the source of the value now in force.
 */
#include "game/core/settings.h"

#include <fmt/format.h>

#include "engine/core/assets.h"
#include "game/core/config/json_file.h"

namespace game {
namespace {

constexpr const char* kFile = "settings.json";

// Walks nested objects depth first: {"keys": {"logging": "x"}} visits "keys.logging" with "x".
// Numbers, arrays and nulls are passed on as leaves, and Parse refuses them; an empty object
// yields no field.
template <class Visit>
void VisitFields(const nlohmann::json& object, const std::string& prefix, const Visit& visit) {
    for (const auto& item : object.items()) {
        if (item.value().is_object()) {
            VisitFields(item.value(), prefix + item.key() + ".", visit);
        } else {
            visit(prefix + item.key(), item.value());
        }
    }
}

}  // namespace

Settings::Settings() : entries_(Parse(kFile, engine::ReadResource(kFile))) {}

Settings::Entries Settings::Parse(const std::string& fileName, const std::string& json) {
    Entries entries;
    VisitFields(ParseJsonObject(fileName, json), "", [&](const std::string& field, const nlohmann::json& value) {
        if (value.is_string()) {
            entries[field] = {value.get<std::string>(), fileName};
        } else if (value.is_boolean()) {
            entries[field] = {value.get<bool>(), fileName};
        } else {
            throw FieldError(fileName, field, "must be a text, true or false");
        }
    });
    return entries;
}

void Settings::Override(const std::string& fileName, const std::string& json) {
    // Parse finishes before the first replacement, so text that cannot be parsed changes nothing.
    for (auto& [field, entry] : Parse(fileName, json)) {
        const auto known = entries_.find(field);
        if (known == entries_.end()) throw FieldError(fileName, field, "is not a setting");
        // The type already stored decides: for a flag, "true" in quotes is a text and is refused.
        if (known->second.value.index() != entry.value.index()) {
            const bool isFlag = std::holds_alternative<bool>(known->second.value);
            throw FieldError(fileName, field, isFlag ? "must be true or false" : "must be a text");
        }
        // The source moves along with the value, so later errors name the overriding file.
        known->second = std::move(entry);
    }
}

// Unlike Override, this checks nothing: it adds an unknown field and turns a flag into a text.
void Settings::SetText(const std::string& field, std::string text, std::string source) {
    entries_[field] = {std::move(text), std::move(source)};
}

const Settings::Entry& Settings::Find(const std::string& field) const {
    const auto entry = entries_.find(field);
    // Names the base file even after an override, since Override cannot add a field.
    if (entry == entries_.end()) throw FieldError(kFile, field, "is missing");
    return entry->second;
}

const std::string& Settings::Text(const std::string& field) const {
    if (const auto* text = std::get_if<std::string>(&Find(field).value)) return *text;
    Reject(field, "must be a text");
}

bool Settings::Flag(const std::string& field) const {
    if (const auto* flag = std::get_if<bool>(&Find(field).value)) return *flag;
    Reject(field, "must be true or false");
}

// Returns the position, so the order of `names` must match the enum a caller casts to. With names
// "a", "b" and the value "b" the result is 1; the match is exact, including case.
int Settings::Choice(const std::string& field, std::span<const std::string_view> names) const {
    const auto chosen = std::find(names.begin(), names.end(), Text(field));
    if (chosen != names.end()) return static_cast<int>(chosen - names.begin());
    Reject(field, fmt::format("must be one of {}", fmt::join(names, ", ")));
}

void Settings::Reject(const std::string& field, const std::string& problem) const {
    throw FieldError(Find(field).source, field, problem);
}

Settings& settings() {
    return engine::Local<Settings>();
}

}  // namespace game
