#pragma once

#include <deque>
#include <vector>

#include "engine/core/object.h"
#include "game/core/game_inst.h"
#include "game/racing/units.h"

namespace engine {
class Pool;
}

namespace game {

class CarManager;
class MatchUIManger;

/// On the road's root, which it moves toward the car. For every section that passes behind, it shows the next one at
/// the front, with a gate when one is due.
class GroundManager : public GameInst<GroundManager> {
public:
    static constexpr int kLiveSections = 7;
    /// With the mirrors on there is road behind the car as well.
    static constexpr int kLiveSectionsWithMirrors = 11;

    /// Sections that look alike and come in a row. Sections are moved, never copied, so every group needs
    /// kLiveSectionsWithMirrors of them, and the first group one more.
    struct Grounds {
        int quyuCount = 0;
        std::vector<engine::Handle<engine::Object>> quyu;  ///< Filled at the start.
    };

    /// The parent of every section, in the order of the groups. The opening ones stand one behind the other.
    engine::Handle<engine::Object> saidaoAll;
    std::vector<Grounds> grounds;
    /// The length of one section in world units.
    int distans = kSectionLength;
    engine::Handle<CarManager> carManger;

    /// World units that the road has moved.
    float travel() const { return -object().position().z; }

    /// Keeps the road ahead of a car that drives along it while the road stands still. No scene works that way.
    void SetCreateSceneCar(const engine::Object& car) { KeepUpWith(car.position().z); }

private:
    void OnStart() override;
    void OnFrame() override;

    void KeepUpWith(float progress);
    void PlaceGateIfDue(engine::Object& section, int number);
    void PlaceGate(engine::Object& section, float offset, bool isFinish);
    void ChooseNextSection();

    engine::Handle<MatchUIManger> matchUI;
    engine::Handle<engine::Pool> zhongdianSpawnPool;
    /// The live sections, rearmost first, and how many there are.
    std::deque<engine::Handle<engine::Object>> curActiveQuyu;
    int groundsTransCounts = kLiveSections;
    /// How far behind the car the first section stood at the start.
    int setBack_ = 0;
    /// Sections placed since the start.
    int groundAllCount = 0;
    /// The next section: its group, and its index there.
    int sceneCount = 0, groundCount = 0;
    /// Career gates placed so far.
    int zhongdianCount = 0;
};

}  // namespace game
