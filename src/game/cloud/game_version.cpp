/*
 * Reads and writes the version row, and decides whether its version is ahead of the installed one.
 */
#include "game/cloud/game_version.h"

#include <charconv>

#include "game/core/user_info.h"

namespace game {
namespace {

// The whole part must be digits: "3b" stops at the b and gives none, as do an empty part and a
// number too large for unsigned.
std::optional<unsigned> NumberOf(const std::string& part) {
    unsigned number = 0;
    const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), number);
    if (error != std::errc() || end != part.data() + part.size()) return std::nullopt;
    return number;
}

}  // namespace

void GameVersion::readFields(const services::RowInput& input) {
    TableRow::readFields(input);
    input("version", version);
    input("ios", ios);
}

void GameVersion::write(services::RowOutput& output, bool all) const {
    TableRow::write(output, all);
    output("version", version);
    output("ios", ios);
}

bool GameVersion::IsNewerThan(std::string_view installed) const {
    const std::vector<std::string> theirs = UserInfo::spiltStr(version.value_or(""), '.');
    const std::vector<std::string> ours = UserInfo::spiltStr(installed, '.');
    for (std::size_t i = 0; i < theirs.size() && i < ours.size(); ++i) {
        const std::optional<unsigned> their = NumberOf(theirs[i]);
        const std::optional<unsigned> our = NumberOf(ours[i]);
        if (!their || !our) return false;
        // The first difference decides, as numbers rather than text: 1.10 is newer than 1.9, since
        // 10 > 9.
        if (*their != *our) return *their > *our;
    }
    // Equal as far as both go, so 1.2.1 is not newer than 1.2.
    return false;
}

}  // namespace game
