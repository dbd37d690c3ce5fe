#pragma once

#include <vector>

#include "engine/core/object.h"

namespace game {

/// The views of the race. Each rig is an object whose first child is a camera; the scene makes them the only children
/// of the player's car.
class CameraRigs {
public:
    static constexpr int kCockpit = 0;
    static constexpr int kChase = 1;
    static constexpr const char* kChaseName = "thirdScreen";
    static constexpr const char* kTopName = "TopScreen";

    /// The first call collects the rigs and frees the outside views from the car.
    const std::vector<engine::Handle<engine::Object>>& cameras();

    /// The first call applies the stored choice.
    int cameraType();
    /// Shows that rig alone, with the model of the car that goes with it.
    void setCameraType(int index);
    void Next();

private:
    std::vector<engine::Handle<engine::Object>> _mCameras;
    int _mCameraType = -1;
};

}  // namespace game
