#include "playtest/autopilot.h"

#include "engine/core/pool.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/ui/ui_system.h"
#include "game/core/user_info.h"
#include "game/racing/driving/car_manager.h"
#include "game/racing/driving/fangxiangpan.h"
#include "game/racing/driving/my_car.h"
#include "game/racing/flow/match_ui_manger.h"
#include "game/racing/race_mode.h"
#include "game/racing/traffic/ai_car.h"
#include "game/racing/traffic/ai_car_body_collider.h"
#include "game/racing/units.h"

namespace playtest {
namespace {

using namespace game;

/// Plans count on no more than this share of what the steering can do.
constexpr float kSteeringReserve = 0.9f;
constexpr float kEdgingKmh = 3;
constexpr float kFullTilt = 0.995f * CarManager::kTiltRange;
/// How long it takes a newcomer to take in what the traffic does.
constexpr float kNewcomerLagSeconds = 0.5f;
/// Nearer than this to the middle of its lane, a car has finished changing lanes.
constexpr float kInLaneX = 0.3f;

std::vector<Obstacle> SeeTraffic() {
    const vec3 own = MyCar::Inst()->object().Get<BoxCollider>()->size;
    std::vector<Obstacle> traffic;
    for (const auto& object : UserInfo::AISpawnPool()->spawned()) {
        const AICar& car = *object->Get<AICar>();
        const vec3 size = object->GetBelow<AICarBodyCollider>().at(0)->object().Get<BoxCollider>()->size;
        const vec3 reach = (own + size) / 2.0f;
        traffic.push_back(
            {object->position().x, object->position().z, reach.x, reach.z, car.defaultSpeed, car.isNixing});
    }
    return traffic;
}

/// The lane whose middle is nearest to `x`.
int LaneAt(float x) {
    const auto nearest = std::min_element(kLaneX.begin(), kLaneX.end(),
                                          [x](float a, float b) { return std::abs(a - x) < std::abs(b - x); });
    return static_cast<int>(nearest - kLaneX.begin());
}

/// The speed that the throttle takes the car to: its top speed, or while the nitro burns, beyond it.
float Cruise(const CarManager& car) {
    return car.isDanqiShootig() ? std::max(car.danqiSpeed, car.speed) : car.thdDang;
}

/// Units a second at full lock.
float TopSlideSpeed(const CarManager& car) {
    switch (car.caozuoMode) {
        case CarManager::kTiltMode: return car.SlideSpeed(kFullTilt);
        case CarManager::kButtonsMode: return car.SlideSpeed(1);
        default: return car.SlideSpeed(-Fangxiangpan::kLockDegrees);
    }
}

}  // namespace

void Autopilot::Finger::Hold(const char* control) {
    const Handle<Object> wanted = control ? UserInfo::findChildByName(*MatchUIManger::Inst()->UI, control) : nullptr;
    if (wanted == control_) return;
    Lift();
    control_ = wanted;
    if (wanted) MoveTo(ScreenRect(*wanted).centre());
}

void Autopilot::Finger::MoveTo(vec2 position) {
    input().Post({down() ? InputEvent::Kind::PointerMove : InputEvent::Kind::PointerDown, pointer_, position});
    position_ = position;
}

void Autopilot::Finger::Lift() {
    if (down()) input().Post({InputEvent::Kind::PointerUp, pointer_, *position_});
    position_.reset();
    control_ = nullptr;
}

void Autopilot::setMode(Mode mode) {
    mode_ = mode;
    LetGo();
}

void Autopilot::LetGo() {
    if (!std::exchange(driving_, false)) return;
    for (Finger* finger : {&pedalFinger_, &steeringFinger_, &nitroFinger_}) finger->Lift();
    input().setAcceleration({});
    secondsToNextPlan_ = 0;
    drivenSeconds_ = 0;
    sightings_.clear();
    lane_.reset();
}

void Autopilot::Drive(float seconds) {
    if (mode_ == Mode::Off) return;
    const auto race = MatchUIManger::Inst();
    if (!race || !race->isRunning()) return LetGo();
    driving_ = true;

    const CarManager& car = *CarManager::Inst();
    const float x = MyCar::Inst()->object().position().x;
    if (secondsToNextPlan_ < seconds / 2) {
        switch (mode_) {
            case Mode::Crash: PlanCrash(car, x); break;
            case Mode::Newcomer: PlanAsNewcomer(car, x); break;
            default: PlanOvertaking(car, x);
        }
        secondsToNextPlan_ = Route::kStepSeconds;
    }

    pedalFinger_.Hold(pedal_ == Pedal::Throttle ? "Throttle" : "Brake");
    nitroFinger_.Hold(roadIsClear_ && car.nitro.isDanqi() ? "Nitro" : nullptr);
    // The buttons know no half measures, so they are held until the car is there rather than all the step long.
    const float within = car.caozuoMode == CarManager::kButtonsMode ? seconds : std::max(secondsToNextPlan_, seconds);
    Steer(car, std::clamp((targetX_ - x) / within / TopSlideSpeed(car), -1.0f, 1.0f));
    secondsToNextPlan_ -= seconds;
    drivenSeconds_ += seconds;
}

void Autopilot::PlanOvertaking(const CarManager& car, float x) {
    const std::vector<Obstacle> traffic = SeeTraffic();
    const auto plan = [&](float acceleration, float finalSpeed) {
        return PlanRoute({x, kSteeringReserve * TopSlideSpeed(car), car.speed, acceleration, finalSpeed}, traffic);
    };

    const float pull = car.Pull();
    Route route =
        IsSpeedMatch() ? plan(INFINITY, car.speedModeSpeed) : plan(std::max(pull, car.thdUpSpeed), Cruise(car));
    pedal_ = Pedal::Throttle;
    roadIsClear_ = route.danger == 0;

    const auto consider = [&](Pedal pedal, float acceleration, float finalSpeed) {
        if (route.danger == 0 || IsSpeedMatch()) return;
        const Route other = plan(acceleration, finalSpeed);
        if (other.danger >= route.danger) return;
        route = other;
        pedal_ = pedal;
    };
    // Edging up to a knot of traffic finds gaps that are too short to take at full throttle.
    if (!car.isDanqiShootig()) consider(Pedal::Throttle, pull, car.speed + kEdgingKmh);
    consider(Pedal::Brake, car.braking(), CarManager::kLowestSpeed);
    targetX_ = route.nextX;
}

std::vector<Obstacle> Autopilot::RememberTraffic() {
    sightings_.emplace_back(drivenSeconds_, SeeTraffic());
    const float seenBy = drivenSeconds_ - kNewcomerLagSeconds;
    while (sightings_.size() > 1 && sightings_[1].first <= seenBy) sightings_.pop_front();
    // Right after the start or a wreck it has taken in nothing yet.
    return sightings_.front().first <= seenBy ? sightings_.front().second : std::vector<Obstacle>{};
}

void Autopilot::PlanAsNewcomer(const CarManager& car, float x) {
    const std::vector<Obstacle> traffic = RememberTraffic();
    pedal_ = Pedal::Throttle;
    const float slide = kSteeringReserve * TopSlideSpeed(car);
    const Motion motion = IsSpeedMatch()
                              ? Motion{x, slide, car.speed, INFINITY, car.speedModeSpeed}
                              : Motion{x, slide, car.speed, std::max(car.Pull(), car.thdUpSpeed), Cruise(car)};
    const auto follow = [&](int lane) { return FollowLine(motion, traffic, kLaneX[lane]); };

    if (!lane_) lane_ = LaneAt(x);
    const bool changing = std::abs(x - kLaneX[*lane_]) > kInLaneX;
    Route route = follow(*lane_);
    // It keeps to its lane until it sees trouble there, and then looks only at the lanes beside it.
    if (!changing && route.danger > 0) {
        for (const int side : {*lane_ - 1, *lane_ + 1}) {
            if (side < 0 || side >= static_cast<int>(kLaneX.size())) continue;
            const Route other = follow(side);
            const bool better =
                other.danger < route.danger || (other.danger == route.danger && other.cost < route.cost);
            if (!better) continue;
            route = other;
            lane_ = side;
        }
    }
    roadIsClear_ = route.danger == 0;
    targetX_ = kLaneX[*lane_];
}

void Autopilot::PlanCrash(const CarManager& car, float x) {
    pedal_ = Pedal::Throttle;
    roadIsClear_ = false;
    // A slow touch would only scrape, so it gathers speed first.
    const bool fastEnough = car.speed > MyCar::kCrashSpeed + 2 || IsSpeedRun();
    if (!fastEnough) return PlanOvertaking(car, x);

    float soonest = INFINITY;
    for (const Obstacle& obstacle : SeeTraffic()) {
        const float seconds =
            (obstacle.z - obstacle.reachZ) / -AICar::Drift(obstacle.speed, obstacle.oncoming, car.speed);
        const bool reachable = std::abs(obstacle.x - x) - 1 < seconds * TopSlideSpeed(car);
        if (seconds <= 0 || seconds >= soonest || !reachable) continue;
        soonest = seconds;
        targetX_ = obstacle.x;
    }
}

void Autopilot::Steer(const CarManager& car, float slide) {
    switch (car.caozuoMode) {
        case CarManager::kTiltMode: input().setAcceleration({slide * kFullTilt, 0, 0}); break;
        case CarManager::kButtonsMode:
            steeringFinger_.Hold(std::abs(slide) < 0.5f ? nullptr : slide < 0 ? "Left" : "Right");
            break;
        default: TurnWheel(car, -slide * Fangxiangpan::kLockDegrees);
    }
}

void Autopilot::TurnWheel(const CarManager& car, float degrees) {
    const Rect wheel = ScreenRect(car.fangxiangpan->parentRect->object());
    const auto grip = [&](float share) {
        return wheel.centre() +
               share * wheel.size().y * vec2(std::sin(Radians(gripDegrees_)), std::cos(Radians(gripDegrees_)));
    };
    if (steeringFinger_.down()) {
        gripDegrees_ += car.fangxiangpan->fangxiangpanZ - degrees;
    } else {
        // Sliding in from the rim makes the touch a drag without turning the wheel.
        gripDegrees_ = 0;
        steeringFinger_.MoveTo(grip(0.45f));
    }
    steeringFinger_.MoveTo(grip(0.25f));
}

}  // namespace playtest
