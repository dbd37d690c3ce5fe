#pragma once

#include <functional>

#include "game/ui/results/rewards.h"

namespace game {

/// A ranked race's move on the ladder, kept in the store from the moment the race begins until the player's row holds
/// it. A race that is never settled, because the player left it or the game was killed, counts as lost.
///
/// The move is worked out once from the row and saved before it is sent, and it is sent as the tier and stars that
/// result, never as a step. So a kill at any moment can neither skip it nor make it twice: what was saved is simply
/// sent again at the next chance.
class RankedOutcome {
public:
    /// Called with the standing in the row and the one that the race gives.
    using OnMoved = std::function<void(Standing before, Standing after)>;
    /// Called once at the end, whether the row has been reached or not.
    using OnEnd = std::function<void()>;

    /// The race has begun: from now on it counts as lost until it is settled.
    static void Begin();

    /// Whether a result still has to reach the row. No ranked match may start meanwhile.
    static bool IsPending();

    /// Settles the race that has just ended.
    static void Settle(bool won, OnMoved onMoved, OnEnd onEnd);

    /// Brings a result that is still pending to the row. Without a server or a row it keeps waiting.
    static void Apply(OnEnd onEnd = {});
};

}  // namespace game
