#pragma once

#include <string>

#include "engine/core/object.h"

namespace engine {
class Pool;
}

namespace game {

class MatchUIManger;

/// A traffic spawner, far ahead in its lane. Online, the master client's spawners decide for the whole room.
class Born : public engine::Component {
public:
    /// It stands on the side that a two-way road gives to oncoming traffic. Set by the scene.
    bool isNixingRoad = false;

    /// Takes a car of that template from the pool and sets it going at `position`.
    void SpawnCar(const std::string& name, engine::vec3 position) const;
    /// Creates a car that is streamed to the room, which no race does: room events are far cheaper.
    void CreateNetworkedCar() const;

private:
    void OnStart() override;
    void OnFrame() override;

    const std::string& AnyTemplate() const;
    void CreateZombie();
    void AnnounceCar();
    void PaceFor(float speed);
    void DrawWait();

    engine::Handle<MatchUIManger> matchUI;
    engine::Handle<engine::Pool> spawnPool;
    /// The range of the wait between two cars, the present wait and how much of it has passed, in seconds.
    engine::vec2 bornTime{0, 1};
    float waitTime = 0;
    float times = 0;
    /// Its cars are oncoming.
    bool isNixing = false;
};

}  // namespace game
