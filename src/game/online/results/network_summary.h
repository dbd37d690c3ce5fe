#pragma once

#include "engine/core/object.h"
#include "game/core/game_inst.h"

namespace game {

/// The table of players on the results panel of custom, quick and ranked rooms.
class NetworkSummary : public DataInst<NetworkSummary> {
public:
    /// Fills the rows under `players`, each with a name text, a value text and a car image as its children, and gives
    /// the local player's place in the headline. The first finisher's call starts the others' countdown. The call that
    /// finds every player at the results ends the waiting and, in a ranked room, starts the tier change.
    static void NetworUpdataRanking(engine::Object& players);
};

}  // namespace game
