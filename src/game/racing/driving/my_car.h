#pragma once

#include "engine/core/event.h"
#include "engine/core/object.h"
#include "game/core/game_inst.h"

namespace engine {
class Camera;
}

namespace game {

class CarEngineSound;
class CarManager;
class MatchUIManger;

/// The player's car object. It takes its start lane, turns contacts into scrapes and crashes, and stops the race in
/// one of three ways: a game over, a wreck after which the race goes on, or a time-out.
class MyCar : public GameInst<MyCar> {
public:
    /// A contact with traffic at this many km/h or more is a crash.
    static constexpr float kCrashSpeed = 145;

    /// The chase camera, set by the scene.
    engine::Handle<engine::Camera> thirdCamera;

    /// Game-over crashes so far.
    int overCount = 0;
    /// The traffic car that a continue has to clear away.
    engine::Handle<engine::Object> overCar;
    /// In the world room, the player's place when the race stopped.
    int lastRankingCount = 0;

    /// Where the car hit something, and where it is rubbing along it, for the scene's sparks.
    engine::Event<engine::vec3> onHit, onScrape;

    /// The clock has run out or an online race is finished. Does nothing to a race that has already ended.
    void UpTimeOver(bool isFailSound);

    /// Lets the car touch traffic, or stops it doing so.
    void setSolid(bool solid);
    /// Takes the marks of a crash away: the cracks, and the traffic car that was hit, if there is one.
    void Repair(engine::Handle<engine::Object> hit);
    /// During the seconds after a crash from which the race goes on by itself.
    bool isWrecked() const { return isWrecked_; }

private:
    void OnStart() override;
    void OnContactBegin(const engine::Contact& contact) override;
    void OnContactStay(const engine::Contact& contact) override;
    void OnContactEnd(const engine::Contact& contact) override;

    void GameOver();
    engine::Routine brokeCar();
    void Freeze();
    void Smash();
    void OpenOnlineResults();

    engine::Handle<CarManager> carManager;
    engine::Handle<CarEngineSound> carEngine;
    engine::Handle<MatchUIManger> matchUI;
    /// The traffic car of the running wreck.
    engine::Handle<engine::Object> brokeCarTrans;
    bool isWrecked_ = false;
};

}  // namespace game
