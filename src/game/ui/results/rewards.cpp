/*
 * Works out prizes, experience totals, video offers and ladder moves, and leaves storing them to
 * the caller.
 */
#include "game/ui/results/rewards.h"

#include <numeric>

#include "engine/core/random.h"
#include "game/core/config/levels_config.h"
#include "game/core/user_info.h"

namespace game {
namespace {

constexpr int kLowestFactor = 2;
constexpr int kHighestFactor = 19;

}  // namespace

LevelPrize PrizeFor(const LevelConfig& level, bool isFirstClear) {
    // Halves round down: earn 301 pays 150, and a first clear adds the full 301.
    return {.coins = level.earn / 2,
            .firstClearCoins = isFirstClear ? level.earn : 0,
            .experience = isFirstClear ? level.exp : level.exp / 2};
}

int ExperienceToReach(int level) {
    // Sums the spans of the levels below this one, so level 0 gives 0.
    return std::accumulate(UserInfo::lvExp.begin(), UserInfo::lvExp.begin() + level, 0);
}

VideoOffer DrawVideoOffer(int coins) {
    const int factor = gameRandom().Int(kLowestFactor, kHighestFactor + 1);
    // Multiplied in 64 bits, since 19 times 200000000 would overflow an int before the clamp.
    return {factor, UserInfo::ClampCoins(std::int64_t{factor} * coins)};
}

Standing AfterMatch(Standing before, bool won) {
    const auto [tier, stars] = before;
    if (won) {
        // A tier must already be full: with 3 places, a win at 2 stars gives 3, and the next win
        // gives 1 star a tier higher.
        const bool promoted = tier < UserInfo::kTopTier && stars >= UserInfo::xings.at(tier);
        return promoted ? Standing{tier + 1, 1} : Standing{tier, stars + 1};
    }
    if (stars > 0) return {tier, stars - 1};
    // A loss without stars drops to a full lower tier. At the bottom nothing changes.
    return tier > 0 ? Standing{tier - 1, UserInfo::xings.at(tier - 1)} : before;
}

}  // namespace game
