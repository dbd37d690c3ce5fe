/*
 * Drives the player's car: steering slides it sideways, while pedals, nitro and gear change its
 * speed. SetController does a frame in a fixed order: Steer and Accelerate set the speed and the
 * targets in attitude_, Pose moves the parts, and the display, the gear and the road's edge follow
 * from the result. The gear chosen at the end of one frame decides the pull in the next.
 * OnLateFrame then corrects the position once more before placing the chase camera. Cockpit and
 * exterior are each built on first request and kept.
 */
#include "game/racing/driving/car_manager.h"

#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/ui/text.h"
#include "game/core/config/get_config.h"
#include "game/core/user_info.h"
#include "game/online/race/pun_car.h"
#include "game/online/race/pun_match_manager.h"
#include "game/racing/cockpit/car_body_manager.h"
#include "game/racing/driving/fangxiangpan.h"
#include "game/racing/driving/my_car.h"
#include "game/racing/flow/match_ui_manger.h"
#include "game/racing/race_mode.h"
#include "game/racing/sound/car_engine_sound.h"
#include "game/racing/units.h"

namespace game {

using EngineState = CarEngineSound::EngineState;

namespace {

// Accelerations in km/h per second.
constexpr float kNitroPush = 50;
constexpr float kNitroPushAtSpeed = 5;
constexpr float kSpeedMatchNitroPush = 1;
constexpr float kTopSpeedCreep = 0.1f;
constexpr float kRollingDrag = 10;

// Shares of the remaining difference that are made up in a second.
constexpr float kStopRate = 3;
constexpr float kTopSpeedRate = 3;
constexpr float kSpeedMatchRate = 5;

// Steering, against a button at the lowest speed.
constexpr float kGainPerG = 10;
// Negative because the wheel's reading runs against the slide, as its yaw does in Steer. Before
// sensitivity, 15 degrees equal a button at the lowest speed.
constexpr float kGainPerWheelDegree = -1.0f / 15;

constexpr float kPitchDegrees = 2;
constexpr float kChaseRigZ = -0.63f;
constexpr Color kDeadMirror{0.2f, 0.2f, 0.2f};

/// The buttons slide a faster car harder: by 1 at 30 km/h, by 3 at 400.
float ButtonSteeringFactor(float speed) {
    // Halfway, at 215 km/h, the factor is 2.
    return std::clamp(1 + 2 * (speed - 30) / (400 - 30), 1.0f, 3.0f);
}

void SetUpMirror(Material& glass, const TextureRef& view, bool on) {
    glass.SetTexture(Material::kMainTexture, on ? view : nullptr);
    glass.SetColor(Material::kColor, on ? kWhite : kDeadMirror);
}

}  // namespace

void CarManager::OnCreate() {
    // Fetched at creation because OnStart needs both, matchUI for the cameras and myCar as the
    // cockpit's parent.
    matchUI = MatchUIManger::Inst();
    myCar = MyCar::Inst()->object();
}

void CarManager::OnStart() {
    nitro.Start();
    engineSound = CarEngineSound::inst;

    const CarConfig& carConfig = RaceCar();
    firDang = carConfig.firDang;
    secDang = carConfig.secDang;
    thdDang = carConfig.thdDang;
    firUpSpeed = carConfig.firUpSpeed;
    secUpSpeed = carConfig.secUpSpeed;
    thdUpSpeed = carConfig.thdUpSpeed;
    danqiSpeed = carConfig.danqiSpeed;
    brake = carConfig.brake;
    speedAngle = carConfig.speedAngle;
    maxSpeedAngle = carConfig.maxSpeedAngle;
    attitude_.direct = carConfig.direct;
    // Setting both lets the race begin at the speed that Accelerate will hold.
    if (IsSpeedMatch()) speed = speedModeSpeed = carConfig.speedModeDefault;

    caozuoMode = UserInfo::Inst().caozuoMode();
    // The added half keeps the car steerable at a setting of 0.
    sensitivyty = UserInfo::Inst().sensitivity() + 0.5f;

    attitude_.body = matchUI->cameras().at(CameraRigs::kCockpit);
    CreateFangxiangpan();
}

void CarManager::CreateFangxiangpan() {
    const CarBodyManager& cockpit = *carBody()->Get<CarBodyManager>();
    attitude_.carFangxiangpan = cockpit.fangxiangpang;
    speedMove = cockpit.speedMove;
    upMove = cockpit.upMove;
    speedText = cockpit.speedText;

    const bool mirrorsOn = UserInfo::mirrorOn();
    SetUpMirror(*leftMirrorMat, leftMirrorTexture, mirrorsOn);
    SetUpMirror(*backMirrorMat, backMirrorTexture, mirrorsOn);
    // With the mirrors off, nothing shows this camera's picture.
    if (!mirrorsOn && cockpit.mirrorCameraManager) cockpit.mirrorCameraManager->Destroy();
}

Handle<Object> CarManager::carBody() {
    if (_mCarBody) return _mCarBody;
    _mCarBody = Instantiate("Neishi/" + RaceCar().handle, myCar);
    // Cockpits are modelled with z up.
    const vec3 modelled = _mCarBody->localPosition();
    _mCarBody->setLocalAngles({-90, 0, 0});
    // Turning by -90 degrees about x makes z into y and y into -z, and the position has to follow,
    // with an offset for the mounting. A modelled (0, 0.2, 1) becomes (0, 1.7, 0.49).
    _mCarBody->setLocalPosition({modelled.x, modelled.z + 0.7f, 0.69f - modelled.y});
    return _mCarBody;
}

Handle<Object> CarManager::sceneCar() {
    if (_mSceneCar) return _mSceneCar;
    // The template is the one that the other players see online, so its streaming and its name labels must go.
    Build([this] {
        _mSceneCar = Instantiate(ExteriorTemplate(), myCar);
        if (const auto streaming = _mSceneCar->Get<PunCar>()) streaming->Destroy();
        if (const auto labels = _mSceneCar->FindChild("Canvas")) labels->Destroy();
    });
    for (const char* name : {"luntai_L", "luntai_R"}) {
        // Reached once per car, since the model is kept, so no wheel is listed twice. A model
        // without these names simply has no wheels to roll.
        if (const auto wheel = UserInfo::Find(*_mSceneCar, name)) attitude_.frontWheels.push_back(wheel);
    }
    return _mSceneCar;
}

void CarManager::setScore(int score) {
    mScore = score;
    // The score is kept here in any case; it is passed on only once the online match manager
    // exists.
    if (IsOnline() && PunMatchManager::inst) PunMatchManager::inst->UpdateScore(score);
}

void CarManager::ClickShache() {
    isShache = true;
    // Accelerate looks at the brake before the nitro, so a nitro left on would give no push but
    // still show its flames.
    setIsDanqiShootig(false);
}

void CarManager::SetController() {
    // Stands before the running check, so that the car can still coast down after the end.
    if (matchUI->isGameOver) Ease(speed, 0, kStopRate * deltaTime());
    if (!matchUI->isRunning()) return;

    Steer();
    Accelerate();
    attitude_.Pose(*myCar, isHurt);
    // Applied before the display and the gear read the speed. Braking therefore never brings a
    // running race to a halt.
    speed = std::max(speed, kLowestSpeed);
    ShowSpeed();
    ChooseGear();
    KeepOnRoad();
    nitro.Update();
    if (matchUI->cameraType() != CameraRigs::kCockpit) attitude_.RollWheels(speed);
}

void CarManager::OnLateFrame() {
    // By now contacts have pushed the car to where it will be drawn. A car that has stopped driving keeps its view:
    // the chase camera does not close in while it coasts to a halt.
    KeepOnRoad();
    if (matchUI->isRunning()) SetThirdCamera();
}

void CarManager::Steer() {
    const float direct = attitude_.direct;
    float reading = 0;
    if (caozuoMode == kButtonsMode) {
        // With both buttons held, left wins.
        reading = isZuo ? -1 : isYou ? 1 : 0;
        attitude_.turn = {-3 * reading, 10 * reading, 2 * reading, 30 * reading * direct};
    } else if (caozuoMode == kTiltMode) {
        // A reading outside the range, such as a jolt, is ignored and the last good one stays in
        // force.
        if (const float tilt = input().acceleration().x; std::abs(tilt) < kTiltRange) tilt_ = tilt;
        reading = tilt_;
        const float accelerationX = reading * sensitivyty;
        attitude_.turn = {-15 * accelerationX, 15 * accelerationX, 25 * accelerationX, 150 * accelerationX * direct};
    } else {
        reading = fangxiangpan->fangxiangpanZ;
        // A wheel at 60 degrees gives a driver's yaw of 1, a car's yaw of -2 and a roll of -1.5.
        attitude_.turn = {reading / 60, reading / -30, reading / -40, -reading * direct};
    }
    // Height and forward position are put back to 0 as well; the car itself moves only sideways.
    myCar->setLocalPosition({myCar->localPosition().x + SlideSpeed(reading) * deltaTime(), 0, 0});
}

float CarManager::SlideSpeed(float reading) const {
    const float gain = caozuoMode == kButtonsMode ? ButtonSteeringFactor(speed)
                       : caozuoMode == kTiltMode  ? kGainPerG
                                                  : kGainPerWheelDegree * sensitivyty;
    // For the steering wheel the sensitivity is already in the gain and so counts squared: 1.5
    // gives 2.25 times the slide. For buttons and tilt it counts once.
    return reading * gain * sensitivyty * turnSpeed / 100;
}

void CarManager::Accelerate() {
    const float dt = deltaTime();
    const auto pitch = [this](float degrees, float rate) {
        attitude_.angleX = degrees;
        attitude_.bodyXSpeed = rate;
    };
    const auto holdTopSpeed = [&] {
        // Does nothing below thdDang. Above it the excess melts away: 20 km/h too much loses about
        // 1.2 in a frame of 0.02 s.
        if (speed >= thdDang) Ease(speed, thdDang, kTopSpeedRate * dt);
    };

    float upSpeed = 0;
    // The order of the cases is their priority: a speed match ignores brake and throttle, and
    // elsewhere the brake beats both throttle and nitro.
    if (IsSpeedMatch()) {
        Ease(speed, speedModeSpeed, kSpeedMatchRate * dt);
        if (isDanqiShootig()) upSpeed = kSpeedMatchNitroPush;
    } else if (isShache) {
        upSpeed = -braking();
        pitch(kPitchDegrees, 4);
        engineSound->SetEngine(EngineState::jiansu);
    } else if (isYoumen || isDanqiShootig()) {
        upSpeed = Pull();
        // Skipped under nitro, which may carry the car past its top speed.
        if (!isDanqiShootig()) holdTopSpeed();
        pitch(-kPitchDegrees, isDanqiShootig() ? 3 : 0.5f);
        // The gear change sound is left to play out, and a scrape does not switch to the
        // accelerating sound.
        if (engineSound->curEngineState != EngineState::huandang && !isHurt) engineSound->SetEngine(EngineState::jiasu);
    } else {
        upSpeed = -kRollingDrag;
        holdTopSpeed();
        pitch(0, 1.5f);
        engineSound->SetEngine(EngineState::None);
    }
    speed += upSpeed * dt;
}

float CarManager::Pull() const {
    // The nitro comes first, so its push is the same in any gear.
    if (isDanqiShootig()) return speed < danqiSpeed ? kNitroPush : kNitroPushAtSpeed;
    if (speed >= thdDang) return kTopSpeedCreep;
    return _mDangwei == 1 ? firUpSpeed : _mDangwei == 2 ? secUpSpeed : thdUpSpeed;
}

void CarManager::ShowSpeed() {
    sin += 3 * deltaTime();
    // The sine makes the figure flicker as on a live instrument: a steady 100 shows as 100 or 101.
    const std::string shown = std::to_string(static_cast<int>(speed + 1 + 0.5f * std::sin(sin)));
    matchUI->speedText->setText(shown);
    if (speedText) speedText->setText(shown);

    if (!speedMove) return;
    const vec3 mounted = speedMove->localAngles();
    // Works as a lower limit for a needle that turns toward negative angles: with a speedAngle of
    // -200, 100 km/h gives -90 degrees, and maxSpeedAngle is as far as it goes.
    const float speedZ = std::max<float>(speed / speedAngle * 180, maxSpeedAngle);
    speedMove->setLocalAngles({mounted.x, mounted.y, speedZ});
}

// At exactly firDang or secDang no case applies and the gear stays as it was.
void CarManager::ChooseGear() {
    if (speed < firDang) {
        setDangwei(1);
    } else if (speed > firDang && speed < secDang) {
        setDangwei(2);
    } else if (speed > secDang) {
        setDangwei(3);
    }
}

void CarManager::setDangwei(int gear) {
    // Compared before the new gear is stored, so the sound plays on shifting up but not on
    // shifting down or staying.
    if (gear > _mDangwei) engineSound->SetEngine(EngineState::huandang);
    _mDangwei = gear;
}

void CarManager::KeepOnRoad() {
    const float x = myCar->localPosition().x;
    // copysign keeps the car on the side where it left the road.
    if (std::abs(x) > kRoadEdgeX) myCar->setLocalPosition({std::copysign(kRoadEdgeX, x), 0, 0});
}

void CarManager::SetThirdCamera() {
    if (matchUI->cameraType() != CameraRigs::kChase) return;
    // The rig follows the car sideways only; its height and distance are fixed.
    matchUI->cameras().at(CameraRigs::kChase)->setPosition({myCar->position().x, 0, kChaseRigZ});
    // The view widens with speed: 28 degrees at 200 km/h, and no more than 35, reached at 375.
    MyCar::Inst()->thirdCamera->fieldOfView = std::clamp(20 + 0.04f * speed, 20.0f, 35.0f);
}

}  // namespace game
