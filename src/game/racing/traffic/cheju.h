#pragma once

#include "engine/core/component.h"

namespace game {

/// On the trigger in front of a traffic car. A car that catches up with another brakes, and the other speeds away.
class Cheju : public engine::Component {
private:
    void OnTriggerStay(const engine::Contact& contact) override;
};

}  // namespace game
