/*
 * Turns the car's hit and scrape events into sparks at the contact point, and late in each frame
 * copies the car's pose, so that the flames below this object stay with the car. The flames show
 * while the nitro burns and the race runs.
 */
#include "game/racing/driving/car_trail.h"

#include "engine/render/particle_emitter.h"
#include "game/racing/driving/car_manager.h"
#include "game/racing/driving/my_car.h"
#include "game/racing/flow/match_ui_manger.h"

namespace game {
namespace {

constexpr int kSparksPerHit = 60;
constexpr int kSparksPerScrape = 3;

}  // namespace

void CarTrail::OnStart() {
    MyCar& car = *MyCar::Inst();
    car.onHit.Add(*this, [this](vec3 point) { Spark(point, kSparksPerHit); });
    car.onScrape.Add(*this, [this](vec3 point) { Spark(point, kSparksPerScrape); });
}

void CarTrail::OnLateFrame() {
    const Object& car = MyCar::Inst()->object();
    object().setPosition(car.position());
    object().setRotation(car.rotation());
    const bool burning = CarManager::Inst()->isDanqiShootig() && MatchUIManger::Inst()->isRunning();
    // Fitted each time the flames appear, to the exterior model's exhaust at that moment.
    if (burning && !flames->shown()) FitFlamesToExhausts();
    flames->setShown(burning);
}

void CarTrail::FitFlamesToExhausts() {
    const vec3 right = CarManager::Inst()->sceneCar()->FindChild("Exhaust")->localPosition();
    // One exhaust point serves both sides: an x of 0.5 puts the flames at -0.5 and 0.5.
    flames->child(0).setLocalPosition(right * vec3(-1, 1, 1));
    flames->child(1).setLocalPosition(right);
}

void CarTrail::Spark(vec3 point, int count) {
    sparks->object().setPosition(point);
    sparks->Emit(count);
}

}  // namespace game
