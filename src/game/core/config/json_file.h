#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace game {

/// Something is wrong with one field of a table or of the settings.
struct FieldError : std::runtime_error {
    FieldError(const std::string& fileName, const std::string& field, const std::string& problem)
        : std::runtime_error(fileName + ": " + field + " " + problem) {}
};

/// Throws, naming the file and the place in it, unless the text is one JSON object.
nlohmann::json ParseJsonObject(const std::string& fileName, std::string_view text);

}  // namespace game
