#pragma once

#include <optional>
#include <string>

#include "game/cloud/game_score.h"

namespace game {

/// Whether the server has turned the player's row down for good: it holds no row of that id, or the row is another
/// installation's, as after its tables were replaced. A lost connection or a time-out says nothing of the row.
bool IsRowRefused(const std::optional<std::string>& error, const std::string& rowId);

/// Creates the player's row with the record's name, and keeps its id.
void CreatePlayerRow(GameScore record);

/// Forgets a row that the server has refused, and creates a new one under the stored name. A row that is no longer
/// the player's is left alone, so that several calls refused at once make one row.
void RemakePlayerRow(const std::string& refusedRowId);

}  // namespace game
