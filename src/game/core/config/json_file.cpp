/*
 * Parses text as JSON and turns both bad syntax and a top level that is not an object into a
 * runtime_error that begins with the file name.
 */
#include "game/core/config/json_file.h"

namespace game {

nlohmann::json ParseJsonObject(const std::string& fileName, std::string_view text) {
    try {
        nlohmann::json parsed = nlohmann::json::parse(text);
        if (parsed.is_object()) return parsed;
    } catch (const nlohmann::json::exception& error) {
        const std::string what = error.what();
        // If the message has no ']', npos + 1 wraps to 0 and the whole message is kept.
        throw std::runtime_error(fileName + ":" + what.substr(what.find(']') + 1));  // Without the library's own tag.
    }
    throw std::runtime_error(fileName + ": must hold one JSON object");
}

}  // namespace game
