#pragma once

#include <functional>

// The three bests of the leaderboards. Each is kept in the store, with its car and its time, and sent to the player's
// backend row. A best stays pending in the store until the row has confirmed it, and is sent again meanwhile.
namespace game {

struct RaceRecord {
    int carId = 0;
    float seconds = 0;
    /// Called if the backend does not take it now.
    std::function<void()> onUploadFailure;
};

void KeepBestScore(int score, const RaceRecord& race);
void KeepBestOnlineScore(int score, const RaceRecord& race);
void KeepBestSpeed(float kmh, const RaceRecord& race);

/// Keeps every stored best pending that is not already, for a row that holds none of them: one made anew after the
/// server refused the old.
void KeepStoredBestsPending();

/// Sends again each best that the row has not confirmed. Call it whenever the menu starts.
void SendPendingBests();

}  // namespace game
