#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace game {

/// Seconds since 1970.
using DateTime = std::int64_t;

/// The local date and time with its offset, "2026-03-01 18:30:05 +0100", so that it survives a change of time zone.
std::string FormatDate(DateTime date);
std::optional<DateTime> ParseDate(const std::string& text);

/// The coins that the player has earned by staying away: none for a short absence.
int OfflineCoins(int minutesAway, int playerLevel);

}  // namespace game
