#pragma once

#include <map>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace game {

/// The values that differ from build to build, as settings.json in the resources gives them. A field inside an object
/// is named with dots: "keys.logging". Every error names the file and the field.
class Settings {
public:
    Settings();

    /// Replaces the values that the JSON text names. Throws for a field that is unknown or of another type.
    void Override(const std::string& fileName, const std::string& json);
    /// Replaces one text; `source` says in errors where it came from.
    void SetText(const std::string& field, std::string text, std::string source);

    const std::string& Text(const std::string& field) const;
    bool Flag(const std::string& field) const;
    /// Which of `names` the field holds.
    int Choice(const std::string& field, std::span<const std::string_view> names) const;
    /// Throws the error for a field whose value cannot be used.
    [[noreturn]] void Reject(const std::string& field, const std::string& problem) const;

private:
    struct Entry {
        std::variant<std::string, bool> value;
        std::string source;
    };
    using Entries = std::map<std::string, Entry>;

    static Entries Parse(const std::string& fileName, const std::string& json);
    const Entry& Find(const std::string& field) const;

    Entries entries_;
};

Settings& settings();

}  // namespace game
