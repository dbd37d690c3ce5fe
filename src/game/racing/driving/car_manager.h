#pragma once

#include "engine/core/object.h"
#include "engine/render/material.h"
#include "game/core/game_inst.h"
#include "game/racing/driving/car_attitude.h"
#include "game/racing/driving/nitro.h"

namespace engine {
class Text;
}

namespace game {

class CarEngineSound;
class Fangxiangpan;
class MatchUIManger;

/// The player's driving model: once a frame it turns the controls into a sideways slide, a speed and a gear, and
/// poses the car's two models. Speeds are km/h, accelerations km/h per second.
class CarManager : public GameInst<CarManager> {
public:
    static constexpr float kLowestSpeed = 30;
    static constexpr int kTiltMode = 0;
    static constexpr int kButtonsMode = 1;
    static constexpr int kWheelMode = 2;
    /// A harder tilt than this, in g, keeps the last reading.
    static constexpr float kTiltRange = 0.2f;

    // Set by the scene.
    engine::Handle<Fangxiangpan> fangxiangpan;
    /// The start-line prop, which the world room does without.
    engine::Handle<engine::Object> groundManager;
    engine::MaterialRef leftMirrorMat, backMirrorMat;
    engine::TextureRef leftMirrorTexture, backMirrorTexture;
    float turnSpeed = 300;

    // From the car's row when the race starts: where each gear ends, and how hard it pulls.
    float firDang = 80, secDang = 110, thdDang = 170;
    float firUpSpeed = 10, secUpSpeed = 5, thdUpSpeed = 2;
    /// The nitro pushes hard below this speed.
    float danqiSpeed = 170;
    int brake = 0;

    float speed = 0;
    /// What the car of a speed match drives at; every overtake raises it.
    float speedModeSpeed = 0;
    /// The car is scraping something.
    bool isHurt = false;

    /// Throttle, brake, left and right are held.
    bool isYoumen = false, isShache = false, isZuo = false, isYou = false;
    int caozuoMode = kTiltMode;
    /// The control mode's stored sensitivity plus 0.5.
    float sensitivyty = 1;

    Nitro nitro;
    /// The cockpit's rev needle, if it has one.
    engine::Handle<engine::Object> upMove;

    int score() const { return mScore; }
    void setScore(int score);
    int dangwei() const { return _mDangwei; }

    bool isDanqiShootig() const { return nitro.isDanqiShootig(); }
    void setIsDanqiShootig(bool burning) { nitro.setIsDanqiShootig(burning); }

    /// The cockpit and the exterior model. Each is made on first use, below the player's car.
    engine::Handle<engine::Object> carBody();
    engine::Handle<engine::Object> sceneCar();

    /// What the throttle gains, and what the brake loses, in a second from now.
    float Pull() const;
    float braking() const { return 2.0f * brake; }
    /// Units a second to the right for a reading of the control in use: -1 to 1 for the buttons, the tilt in g, or the
    /// wheel's angle.
    float SlideSpeed(float reading) const;

    /// Puts the chase camera behind the car, if it is the one in use.
    void SetThirdCamera();
    static float ClampAngle(float degrees) { return degrees >= 180 ? degrees - 360 : degrees; }

    // The HUD's driving controls.
    void ClickYoumen() { isYoumen = true; }
    void ClickUpYoumen() { isYoumen = false; }
    void ClickShache();
    void ClickUpShache() { isShache = false; }
    void ClickZuoButton() { isZuo = true; }
    void ClickUpZuoButton() { isZuo = false; }
    void ClickYouButton() { isYou = true; }
    void ClickUpYouButton() { isYou = false; }
    void ClickDanqiButton() { nitro.Fire(); }

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override { SetController(); }
    void OnLateFrame() override;

    void CreateFangxiangpan();
    void SetController();
    void Steer();
    void Accelerate();
    void ShowSpeed();
    void ChooseGear();
    void setDangwei(int gear);
    void KeepOnRoad();

    engine::Handle<MatchUIManger> matchUI;
    engine::Handle<CarEngineSound> engineSound;
    engine::Handle<engine::Object> myCar;
    engine::Handle<engine::Object> _mCarBody, _mSceneCar;
    CarAttitude attitude_;

    int mScore = 0;
    int _mDangwei = 1;
    /// The last tilt within the working range.
    float tilt_ = 0;

    // The cockpit's speedometer: the speed that turns its needle half way round, and the needle's stop.
    engine::Handle<engine::Object> speedMove;
    engine::Handle<engine::Text> speedText;
    int speedAngle = -220;
    int maxSpeedAngle = -250;
    /// The phase of the wobble of the shown speed.
    float sin = 0;
};

}  // namespace game
