/*
 * Carries a player's row between its fields and the server's columns. Race times travel as text,
 * which TimeText makes and SecondsOf parses back, refusing what a leaderboard could not show. Tier
 * and stars are bounded when read, not when stored.
 */
#include "game/cloud/game_score.h"

#include <algorithm>
#include <climits>
#include <locale>
#include <sstream>

#include <fmt/core.h>

#include "game/core/user_info.h"

namespace game {
namespace {

/// The longest that fits the two digits which a leaderboard has for the hours.
constexpr float kLongestSeconds = 100 * 3600;

// Reading and writing both pass through this list, so a column added here goes both ways.
void VisitColumns(auto& row, auto& visit) {
    visit("playername", row.playerName);
    visit("score", row.score);
    visit("useCar", row.useCar);
    visit("useTime", row.useTime);
    visit("onlineScore", row.onlineScore);
    visit("onlineUseCar", row.onlineUseCar);
    visit("onlineUseTime", row.onlineUseTime);
    visit("chengjiu", row.chengjiu);
    visit("xing", row.xing);
    visit("speedScore", row.speedScore);
    visit("speedUseCar", row.speedUseCar);
    visit("speedUseTime", row.speedUseTime);
    visit("money", row.money);
}

}  // namespace

std::string GameScore::TimeText(float seconds) {
    return fmt::format("{:.2f}", seconds);
}

std::optional<float> GameScore::SecondsOf(const std::optional<std::string>& timeText) {
    std::istringstream text(timeText.value_or(""));
    text.imbue(std::locale::classic());
    float seconds = 0;
    // The number must fill the whole text: "83.25" gives 83.25, but "83.25s" stops before the end
    // and gives none.
    if (text >> seconds && text.eof() && seconds >= 0 && seconds < kLongestSeconds) return seconds;
    return std::nullopt;
}

void GameScore::readFields(const services::RowInput& input) {
    TableRow::readFields(input);
    VisitColumns(*this, input);
}

void GameScore::write(services::RowOutput& output, bool all) const {
    TableRow::write(output, all);
    VisitColumns(*this, output);
}

int GameScore::tier() const {
    // An empty optional compares below 0, so a missing tier fails the first test.
    return chengjiu > 0 && chengjiu <= UserInfo::kTopTier ? *chengjiu : 0;
}

// Looks the limit up by tier() because a raw `chengjiu` could index outside the table.
int GameScore::stars() const {
    // The top tier has no limit but the need to count one more.
    const int most = tier() == UserInfo::kTopTier ? INT_MAX - 1 : UserInfo::xings[tier()];
    return std::clamp(xing.value_or(0), 0, most);
}

}  // namespace game
