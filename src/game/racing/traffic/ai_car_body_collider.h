#pragma once

#include "engine/core/component.h"

namespace game {

class AICar;

/// On the solid box of a traffic car, which is a child of the car.
class AICarBodyCollider : public engine::Component {
public:
    engine::Handle<AICar> aiCar();

private:
    void OnContactBegin(const engine::Contact& contact) override;

    engine::Handle<AICar> _mAiCar;
};

}  // namespace game
