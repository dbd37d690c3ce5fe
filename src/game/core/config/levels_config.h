#pragma once

#include <vector>

namespace game {

/// One career level.
struct LevelConfig {
    /// The values of matchType.
    static constexpr int kCheckpoints = 1, kOvertakes = 2, kDistance = 3;

    int ID = 0;  ///< From 1, without gaps.
    int matchType = 0;
    int scene = 0;        ///< 1 to 3.
    int distance = 0;     ///< Road sections between checkpoints, or the kilometres to cover.
    int count = 0;        ///< Gates, the last of which is the finish.
    int defaultTime = 0;  ///< Seconds on the clock at the start.
    int addTime = 0;      ///< Seconds that a checkpoint adds.
    int earn = 0;         ///< Coins for winning.
    int carCount = 0;     ///< Overtakes to make.
    int direction = 0;    ///< 1 on the two-way road.
    /// The range of seconds between two cars of one spawner.
    int minBornTime = 0, maxBornTime = 0;
    int exp = 0;  ///< Experience for winning.
};

struct LevelsConfig {
    std::vector<LevelConfig> levels;

    /// The first row with that ID, or none. Rows last for the whole run.
    const LevelConfig* GetIDCfg(int id) const;
    int GetCount() const { return static_cast<int>(levels.size()); }
};

}  // namespace game
