#pragma once

#include "engine/core/object.h"
#include "engine/render/sprite.h"

namespace engine {
class Text;
class UiRect;
}  // namespace engine

namespace game {

class LanguageText;
class MatchUIManger;

/// The goal panel: it sets and runs the clock, and shows what is left to do. Races without a goal have none.
class TimeMatch : public engine::Component {
public:
    enum class TimeState { defaultTime, noTime };

    /// The parameter of the clock panel's animator that is set while time is short.
    static constexpr const char* kLowTimeParameter = "IsNoTime";
    /// How far the car icon travels, in interface units.
    static constexpr float kBarLength = 800;

    static inline engine::Handle<TimeMatch> inst;
    static engine::Handle<TimeMatch> GetInst() { return inst; }

    // Set by the scene.
    engine::Handle<LanguageText> matchTip;
    /// Overtakes or distance left.
    engine::Handle<engine::Text> overCountText;
    /// The progress bar, the car icon that starts at its left end, the parent of its flags, and their picture.
    engine::Handle<engine::Object> upTime;
    engine::Handle<engine::UiRect> carImageTrans;
    engine::Handle<engine::Object> qiziManagerTrans;
    engine::SpriteRef qiziSprite;

    /// The clock may run.
    bool isUpTime = true;
    TimeState curTimeState = TimeState::defaultTime;

    /// Starts or stops the low-time warning.
    void SetTimeState(TimeState state);
    /// Makes the clock panel look as `curTimeState` says.
    void ShowTimeState();

    /// Setting either to 0 or less wins the level.
    int overCarCount() const { return _mOverCarCount; }
    void setOverCarCount(int count);
    float overDistance() const { return _mOverDistance; }
    void setOverDistance(float km);

    /// One frame of a race that has started and not ended, whose road has moved `travel` world units.
    void Advance(float travel);

private:
    void OnCreate() override { inst = this; }
    void OnStart() override;

    void SetUpCareerLevel();
    void SetUpOnlineMatch();
    void SetUpProgressBar(int sections, int flags, float flagSize);

    engine::Handle<MatchUIManger> matchUI;
    /// What the progress bar stands for, in world units; 0 without a bar.
    float allDistance = 0;
    /// The length of a distance level in km.
    float defaultDistance = 0;
    int _mOverCarCount = 0;
    float _mOverDistance = 0;
};

}  // namespace game
