/*
 * Builds each of the three scenes afresh for each test and checks the length of its groups of
 * sections and the space that it leaves free along the road.
 */
#include "content/worlds/world.h"
#include "engine/render/mesh_renderer.h"
#include "game/racing/road/ground_manager.h"
#include "game/racing/units.h"
#include "support/engine_test.h"

namespace content {
namespace {

using namespace engine;

class WorldsTest : public support::EngineTest, public testing::WithParamInterface<int> {
protected:
    const World world = BuildWorld(GetParam(), Object::Create("Road"), Object::Create("Car"));
};

TEST_P(WorldsTest, EveryGroupOutlastsTheSectionsThatAreLiveAtOnce) {
    EXPECT_GE(world.groupSizes.size(), 3u);
    int sections = 0;
    for (int size : world.groupSizes) {
        // Strictly more, so that a group cannot be used up by the sections that are live together.
        EXPECT_GT(size, game::GroundManager::kLiveSectionsWithMirrors);
        sections += size;
    }
    EXPECT_EQ(world.sections->childCount(), sections);
}

TEST_P(WorldsTest, NothingStandsInTheWayOfACarOrACamera) {
    const auto inTheWay = [](vec3 at) {
        // Negative on the road itself, on either side of its middle. A point 0.5 past the edge is
        // in the way of a car at a height of 3, but clear at 5, as a camera reaches just 0.3 past
        // it.
        const float beyondReach = std::abs(at.x) - game::kRoadEdgeX;
        const bool ofACar = beyondReach < 1.1f && at.y < 4, ofACamera = beyondReach < 0.3f && at.y < 8.5f;
        return at.y > 0.05f && (ofACar || ofACamera);
    };
    for (const auto& renderer : world.sections->GetBelow<MeshRenderer>()) {
        if (renderer->material->blend() != Blend::Opaque) continue;
        for (const Vertex& vertex : renderer->mesh()->vertices()) {
            // Taken without the object's transform, so sections have to be modelled in the road's
            // own coordinates.
            const vec3 at = vertex.position;
            ASSERT_FALSE(inTheWay(at)) << renderer->object().name() << " at " << at.x << " " << at.y << " " << at.z;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Scenes, WorldsTest, testing::Values(1, 2, 3));

}  // namespace
}  // namespace content
