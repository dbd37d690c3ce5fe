#pragma once

namespace game {

class MatchUIManger;

/// Fits a freshly loaded race to the play context: its match type, the HUD pieces that stay and, online, the live board
/// and the player's networked car. Reports the race to the logging and analytics services.
void SetUpMatch(MatchUIManger& race);

}  // namespace game
