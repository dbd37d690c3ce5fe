#pragma once

// The arithmetic of what races pay.
namespace game {

struct LevelConfig;

/// What winning a career level adds to the race's score.
struct LevelPrize {
    int coins = 0;
    int firstClearCoins = 0;
    int experience = 0;
};

LevelPrize PrizeFor(const LevelConfig& level, bool isFirstClear);

/// The total of experience at which a player reaches that level.
int ExperienceToReach(int level);

/// What a video would pay in place of, or on top of, some coins.
struct VideoOffer {
    int factor = 0;
    int coins = 0;
};

VideoOffer DrawVideoOffer(int coins);

/// A place on the ranked ladder.
struct Standing {
    int tier = 0;
    int stars = 0;

    bool operator==(const Standing&) const = default;
};

/// Only the top tier holds any number of stars.
Standing AfterMatch(Standing before, bool won);

}  // namespace game
