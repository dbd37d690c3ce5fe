/*
 * Counts out a random wait while the race runs, then makes one car and draws the next wait.
 * Offline, or once Jiesuan::inst is set, the car comes straight from the pool. Online the master
 * client sends the car to the whole room as an event, and the other clients just restart their
 * count. Outside the career the range of waits follows the player's own speed, or the leader's
 * online.
 */
#include "game/racing/traffic/born.h"

#include "engine/core/pool.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "game/core/config/get_config.h"
#include "game/core/user_info.h"
#include "game/online/legacy/ai_car_photon.h"
#include "game/online/multiplayer.h"
#include "game/online/pun_player_prop.h"
#include "game/online/pun_turn_manager.h"
#include "game/online/race/pun_match_manager.h"
#include "game/racing/driving/car_manager.h"
#include "game/racing/flow/match_ui_manger.h"
#include "game/racing/race_mode.h"
#include "game/racing/traffic/ai_car.h"
#include "game/ui/results/jiesuan.h"

namespace game {

namespace {

// The range of the first wait outside the career, in seconds.
constexpr vec2 kFirstWait{0, 2};
constexpr vec2 kFirstWaitOnOncomingSide{3, 5};

}  // namespace

void Born::OnStart() {
    matchUI = MatchUIManger::Inst();
    spawnPool = UserInfo::AISpawnPool();
    // On a one-way road the cars of such a spawner are not oncoming, though outside the career its
    // first wait still goes by isNixingRoad.
    isNixing = isNixingRoad && IsTwoWayRoad();
    if (IsCareer()) {
        bornTime = {RaceLevel().minBornTime, RaceLevel().maxBornTime};
    } else {
        bornTime = isNixingRoad ? kFirstWaitOnOncomingSide : kFirstWait;
    }
    DrawWait();
}

void Born::OnFrame() {
    // Time spent paused or before the start does not count; what is left of the wait remains.
    if (matchUI->isPause() || !matchUI->isStartGame) return;
    times += deltaTime();
    if (times < waitTime) return;
    // Reset before either branch, as both can return early. waitTime then stays as it was, and the
    // next try comes after the same wait.
    times = 0;

    if (!IsOnline() || Jiesuan::inst) {
        CreateZombie();
    } else if (Multiplayer().isMasterClient()) {
        AnnounceCar();
    }
}

const std::string& Born::AnyTemplate() const {
    const auto& names = spawnPool->templateNames();
    return names.at(gameRandom().Int(0, names.size()));
}

void Born::CreateZombie() {
    if (matchUI->isGameOver) return;
    SpawnCar(AnyTemplate(), object().position());
    if (!IsCareer()) PaceFor(CarManager::Inst()->speed);
    DrawWait();
}

void Born::SpawnCar(const std::string& name, vec3 position) const {
    const Handle<Object> car = spawnPool->Spawn(name);
    // The pool may give no car. This turn is then skipped, and CreateZombie still draws a new
    // wait.
    if (!car) return;
    car->setPosition(position);
    car->Get<AICar>()->SetInit(isNixing);
}

void Born::AnnounceCar() {
    const auto& standings = PunMatchManager::inst->distancelst;
    if (standings.empty()) return;
    const services::Player& leader = *standings.front().MPhotonPlayer;

    const vec3 lane = object().position();
    // The spawner gives only the lane's x and y; the distance comes from PunMatchManager.
    const std::array position{lane.x, lane.y, PunMatchManager::inst->TrafficZ()};
    PunTurnManager::SendMove(PunTurnManager::EvCreateAICar,
                             {{UserInfo::AICarName, AnyTemplate()},
                              {UserInfo::BonePos, position},
                              {UserInfo::AISpeed, position},
                              {UserInfo::IsNixing, isNixing}},
                             services::Receivers::All);
    PaceFor(PunPlayerProp::GetSpeed(leader));
    DrawWait();
}

void Born::CreateNetworkedCar() const {
    NetworkInstantiate(AICarPhoton::TemplateOf(AnyTemplate()), object().position());
}

/// The faster the race, the more often cars come.
void Born::PaceFor(float speed) {
    // The floor of 1 keeps a standing car from dividing by zero. At speed 200 the range is 1 to 10
    // seconds; at 1000 it would be 0.2 to 2 and is clamped to 0.5 to 3; at a standstill it is 5 to
    // 20.
    speed = std::max(speed, 1.0f);
    bornTime = {std::clamp(200 / speed, 0.5f, 5.0f), std::clamp(2000 / speed, 3.0f, 20.0f)};
}

void Born::DrawWait() {
    waitTime = gameRandom().Float(bornTime.x, bornTime.y);
}

}  // namespace game
