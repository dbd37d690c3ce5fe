#pragma once

#include "services/reporting/analytics.h"

namespace game {

/// Where granted coins came from. The numbers are what the analytics service files them under.
enum class BonusSource {
    LevelReward = 2,
    CoinVideo = 3,
    OfflineReward = 4,
    LevelUpReward = 5,
    LevelUpMultiple = 6,
    ResultsMultiple = 8,
    OnlineResults = 9,
    EndlessResults = 10,  ///< Speed runs too.
    RedeemCode = 12,
};

/// The analytics service, with the game's own names for the sources of a bonus.
class Analytics : public services::Analytics {
public:
    static void Bonus(int coins, BonusSource source) { services::Analytics::Bonus(coins, static_cast<int>(source)); }
};

}  // namespace game
