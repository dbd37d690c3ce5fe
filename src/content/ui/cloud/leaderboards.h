#pragma once

namespace content {

/// The leaderboard page, its row "UI/ScoreItem", and the older window "UI/ScoreManager".
void DefineLeaderboards();

}  // namespace content
