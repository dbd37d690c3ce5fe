/*
 * Converts between a moment and its dated text with a UTC offset, and turns minutes away into
 * coins.
 */
#include "game/core/time_away.h"

#include <algorithm>
#include <cstdio>
#include <ctime>

namespace game {
namespace {

constexpr int kShortestAbsenceMinutes = 11;
constexpr int kMostCoinsPerLevel = 10000;

}  // namespace

std::string FormatDate(DateTime date) {
    const auto time = static_cast<std::time_t>(date);
    std::tm local{};
    localtime_r(&time, &local);
    char text[48];
    return {text, std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S %z", &local)};
}

std::optional<DateTime> ParseDate(const std::string& text) {
    std::tm date{};
    int offset = 0;  // As hhmm.
    const int fields = std::sscanf(text.c_str(), "%4d-%2d-%2d %2d:%2d:%2d %5d", &date.tm_year, &date.tm_mon,
                                   &date.tm_mday, &date.tm_hour, &date.tm_min, &date.tm_sec, &offset);
    // All seven fields are required, so "2026-03-01 18:30" gives no date.
    if (fields != 7) return std::nullopt;
    // std::tm counts years from 1900 and months from 0.
    date.tm_year -= 1900;
    date.tm_mon -= 1;

    // timegm rewrites its argument, so the fields as read are copied first for the comparison.
    const std::tm written = date;
    const DateTime seconds = timegm(&date);
    // timegm carries a thirteenth month or a 61st minute over instead of refusing it.
    const bool carried = date.tm_mon != written.tm_mon || date.tm_mday != written.tm_mday ||
                         date.tm_hour != written.tm_hour || date.tm_min != written.tm_min;
    if (carried) return std::nullopt;
    // +0530 gives 5 * 60 + 30 = 330 minutes, or 19800 seconds to subtract. For -0530 both parts
    // come out negative, giving -330.
    return seconds - (offset / 100 * 60 + offset % 100) * 60;
}

int OfflineCoins(int minutesAway, int playerLevel) {
    // At level 1, 10 minutes earn 0, 11 earn 11 and 12000 earn 10000.
    return minutesAway < kShortestAbsenceMinutes ? 0 : std::min(minutesAway, playerLevel * kMostCoinsPerLevel);
}

}  // namespace game
