/*
 * Gathers the car's camera rigs on first use, keeps one of them shown and stores which. Choosing a
 * rig also decides which model of the car is visible, so both the scene car and the car body must
 * exist by then.
 */
#include "game/racing/flow/camera_rigs.h"

#include "engine/storage/store.h"
#include "game/core/user_info.h"
#include "game/racing/driving/car_manager.h"
#include "game/racing/driving/my_car.h"

namespace game {

const std::vector<Handle<Object>>& CameraRigs::cameras() {
    if (!_mCameras.empty()) return _mCameras;
    const Object& car = MyCar::Inst()->object();
    // The list is filled before the two outside views leave the car, so it still holds them and
    // their indices stay valid.
    _mCameras = car.children();
    if (const auto top = car.FindChild(kTopName)) {
        top->setParent(nullptr, Keep::World);
        top->Move({-top->position().x, 0, 0});
    }
    if (const auto chase = car.FindChild(kChaseName)) chase->setParent(nullptr, Keep::World);
    return _mCameras;
}

int CameraRigs::cameraType() {
    if (_mCameraType < 0) setCameraType(store().GetInt(UserInfo::CAMERATYPE));
    return _mCameraType;
}

void CameraRigs::setCameraType(int index) {
    const int count = cameras().size();
    // An index outside the list, such as a stored one with no rig here, falls back to the cockpit.
    _mCameraType = index >= 0 && index < count ? index : kCockpit;
    for (int i = 0; i < count; ++i) _mCameras[i]->setShown(i == _mCameraType);

    CarManager& car = *CarManager::Inst();
    car.sceneCar()->setShown(_mCameraType != kCockpit);
    car.carBody()->setShown(_mCameraType == kCockpit);
    store().SetInt(UserInfo::CAMERATYPE, _mCameraType);
}

void CameraRigs::Next() {
    setCameraType((cameraType() + 1) % cameras().size());
}

}  // namespace game
