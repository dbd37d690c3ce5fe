#pragma once

#include "game/core/game_inst.h"

namespace game {

class IOSReportScore : public DataInst<IOSReportScore> {
public:
    /// Called after every new best score: the place for a platform that keeps leaderboards of its own.
    static void SetIOSReportScore() {}
};

}  // namespace game
