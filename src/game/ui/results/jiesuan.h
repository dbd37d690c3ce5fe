#pragma once

#include "game/online/network_callbacks.h"
#include "game/ui/results/rewards.h"
#include "game/ui/results/w_completed.h"

namespace game {

/// What goes on while the results are open, on their object: the experience count with its level-ups, the video
/// button, the online table and countdown, and the move on the ranked ladder.
class Jiesuan : public NetworkCallbacks {
public:
    static constexpr const char* kStarTemplate = "UI/xingItem";

    static inline Handle<Jiesuan> inst;
    static Handle<Jiesuan> GetInst() { return inst; }

    bool iswin = true;
    /// Every player of the room has reached the results.
    bool isFinishi = false;
    /// The tier and the stars that are shown.
    int chengjiu = 0, xing = 0;

    static bool GetIsFinish();

    /// Moves the player's row up or down the ladder by `iswin`, even if the results close meanwhile. It keeps the
    /// results' menu hidden until the move has been shown and the backend has answered.
    void SetChengjiu();

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnDisconnected() override;

    void CountExperience();
    void LevelUp();
    void StopCounting();
    void RunCountdown();
    void BeginTierChange(Standing before, Standing after);
    Routine SetStar(Standing after);
    void ShowStanding(Standing standing);
    void FinishTierStep();

    Handle<W_Completed> results_;
    float expTimes = 0;
    int tierStepsLeft_ = 0;
};

}  // namespace game
