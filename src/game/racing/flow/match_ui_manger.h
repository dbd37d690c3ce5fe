#pragma once

#include "engine/render/material.h"
#include "game/core/game_inst.h"
#include "game/racing/flow/camera_rigs.h"
#include "game/racing/flow/race_hud.h"
#include "game/racing/hud/rev_counter.h"
#include "game/racing/rules/combo.h"

namespace game {

class CarManager;
class GroundManager;

/// The race controller, on the canvas of the race's interface. It owns the state that every race component reads, the
/// clock, the pause and the end of a race whose goal is reached.
class MatchUIManger : public GameInst<MatchUIManger>, public RaceHud {
public:
    enum class MatchType { ENDLESS, TIME, OVERTAKE, DISTANCE, NETWORK, SPEED };

    /// The road's material with its two-way and its one-way texture, set by the scene.
    engine::MaterialRef groundMat;
    engine::TextureRef groundTexture01, groundTexture02;

    MatchType curMatchType = MatchType::ENDLESS;
    /// In custom and ranked rooms: every player has loaded the race.
    bool isStart = false;
    /// The first countdown has ended.
    bool isStartGame = false;
    /// The race is over, or the car is wrecked, or revived and waiting for its countdown.
    bool isGameOver = false;
    /// The race has ended, and no continue has revived it.
    bool isTimeStop = false;
    /// Seconds since the scene started, countdowns and pauses included.
    float useTime = 0;
    /// Continues taken so far.
    int continueMatchIndex = 0;
    /// Another player has finished, which leaves this one `countDown` seconds.
    bool isCountDown = false;
    float countDown = 5;
    /// Online: the car that the other players see.
    engine::Handle<engine::Object> sceneCar;

    Combo combo{*this};
    RevCounter revCounter;

    /// Setting it also holds or resumes the engine sound and the clock's tick.
    bool isPause() const { return _mIsPause; }
    void setIsPause(bool paused);
    /// The countdown is over and the player is driving.
    bool isRunning() const { return isStartGame && !_mIsPause && !isGameOver; }

    /// The race clock in seconds. One that counts down ends the race when it is set to 0 or less.
    float times() const { return _mTimes; }
    void setTimes(float seconds);

    /// The camera rigs, the cockpit's first; and the index of the one in use, which is stored.
    const std::vector<engine::Handle<engine::Object>>& cameras() { return rigs_.cameras(); }
    int cameraType() { return rigs_.cameraType(); }
    void setCameraType(int index) { rigs_.setCameraType(index); }
    void ClickCamera() { rigs_.Next(); }

    /// Shows the layout of the stored control mode and tells the driving model.
    void SetCaozuoMode();
    void ClickPause();

    /// Every player of the room has started the race scene.
    static bool GetIsStart();
    static bool ISNetworkRacingAndSpeed();

    /// Shows the mission, then brings in the goal panel.
    void CreateGameModeTip();
    /// Hands the car to the player, after a countdown or a wreck.
    void Run();
    /// Takes the car from the player: hides the HUD and silences the engine.
    void Halt();
    /// Wins the race. A goal reached while the car only coasts wins it as soon as it runs again.
    void Completed();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;

    void BeginCountdown();
    engine::Routine YieldGameModeTip();
    void RunFinisherCountdown();

    engine::Handle<CarManager> carManager;
    engine::Handle<GroundManager> ground;
    CameraRigs rigs_;
    bool _mIsPause = false;
    float _mTimes = 0;
    bool goalReached_ = false;
};

}  // namespace game
