#pragma once

#include "game/ads/analytics.h"
#include "game/core/user_info.h"

namespace game {

/// Adds the coins to the balance, and reports where they came from.
inline void GrantCoins(int coins, BonusSource source) {
    UserInfo::Inst().AddCoins(coins);
    Analytics::Bonus(coins, source);
}

}  // namespace game
