#pragma once

#include <vector>

#include "engine/core/handle.h"
#include "engine/core/math.h"

namespace engine {
class Image;
}

namespace game {

/// The nitro bar, with its look on the HUD, its sound and its screen effects: empty, filling, full, burning, empty.
class Nitro {
public:
    /// Takes the bars from the HUD, and their colour from the tint on the camera in use.
    void Start();
    /// One frame of a running race.
    void Update();

    /// Does nothing unless the bar is full.
    void Fire();
    /// With true, starts the burn and its screen effects.
    void SetCameraEft(bool on);

    /// The bar is full.
    bool isDanqi() const { return _mIsDanqi; }
    bool isDanqiShootig() const { return _mIsDanqiShootig; }
    /// Ending a burn loses what was left of the bar.
    void setIsDanqiShootig(bool burning);

private:
    void setIsDanqi(bool full);
    void ShowAmount() const;

    /// The bar of each control layout, and how full they are.
    std::vector<engine::Handle<engine::Image>> danqiTiao;
    float danqitiaoAmount = 0;
    bool _mIsDanqi = false;
    bool _mIsDanqiShootig = false;
    engine::Color defultColor;
};

}  // namespace game
