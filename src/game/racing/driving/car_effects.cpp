/*
 * Answers MyCar's contact events by moving its own object, and so the emitter, to the point before
 * emitting. Asking for sceneCar() at start builds the exterior model if nobody has done so yet.
 */
#include "game/racing/driving/car_effects.h"

#include "engine/render/particle_emitter.h"
#include "game/racing/driving/car_manager.h"
#include "game/racing/driving/my_car.h"
#include "game/racing/flow/match_ui_manger.h"

namespace game {
namespace {

constexpr int kSparksPerHit = 60;
constexpr int kSparksPerScrape = 3;

}  // namespace

void CarEffects::OnStart() {
    flames_ = CarManager::Inst()->sceneCar()->FindChild(kFlames);
    MyCar& car = *MyCar::Inst();
    car.onHit.Add(*this, [this](vec3 point) { Spark(point, kSparksPerHit); });
    car.onScrape.Add(*this, [this](vec3 point) { Spark(point, kSparksPerScrape); });
}

void CarEffects::OnLateFrame() {
    // Decided anew each frame, so the flames also go out when the race stops running with the
    // nitro still on.
    flames_->setShown(CarManager::Inst()->isDanqiShootig() && MatchUIManger::Inst()->isRunning());
}

void CarEffects::Spark(vec3 point, int count) {
    object().setPosition(point);
    object().Get<ParticleEmitter>()->Emit(count);
}

}  // namespace game
