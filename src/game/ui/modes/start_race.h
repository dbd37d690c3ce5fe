#pragma once

namespace game {

/// Leaves the menu, with its banner and its music, for the race that the play context describes.
void StartChosenRace();

}  // namespace game
