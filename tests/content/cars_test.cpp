/*
 * Checks the car models as the game loads them, from the menu and in a race. The first tests hold
 * the table's cars and the traffic to triangle budgets, near and far, through TrianglesOf. The
 * others set a state, let the game run for some frames and compare what the components then show.
 */
#include "content/cars/traffic.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "game/core/config/get_config.h"
#include "game/core/user_config.h"
#include "game/core/user_info.h"
#include "game/racing/cockpit/car_body_cube_move.h"
#include "game/racing/cockpit/car_body_manager.h"
#include "game/ui/garage/main_car.h"
#include "support/race_test.h"

namespace content {
namespace {

using engine::Material;
using engine::MeshRenderer;
using engine::Object;

// Adds up the meshes that the renderers below the model would draw at this distance; one with no
// mesh there counts as nothing. A larger distance thus measures the coarser versions.
int TrianglesOf(const Object& model, float distance = 0) {
    int count = 0;
    for (const auto& renderer : model.GetBelow<MeshRenderer>()) {
        if (const engine::MeshRef& mesh = renderer->MeshAt(distance)) count += mesh->triangleCount();
    }
    return count;
}

class CarsTest : public support::RaceTest {
protected:
    CarsTest() { LaunchToMenu(); }
};

TEST_F(CarsTest, EveryCarOfTheTableHasItsModelsAndPictureWithinBudget) {
    for (const game::CarConfig& row : game::GetConfig::Inst().carsConfig().cars) {
        SCOPED_TRACE(row.name);
        EXPECT_TRUE(game::UserInfo::GetCarSprite(std::to_string(row.ID)));
        EXPECT_LE(TrianglesOf(engine::Instantiate("MyCars/" + row.model)), 14'300);

        Object& exterior = engine::Instantiate("Photon_MyCars/Photon_" + row.model);
        EXPECT_LE(TrianglesOf(exterior), 5'600);
        EXPECT_LE(TrianglesOf(exterior, 50), 1'500);
        // The two sides must lie on their own sides of x = 0, which a model mirrored by mistake
        // would fail.
        EXPECT_LT(exterior.FindChild("luntai_L")->position().x, 0);
        EXPECT_GT(exterior.FindChild("luntai_R")->position().x, 0);

        EXPECT_LE(TrianglesOf(engine::Instantiate("Neishi/" + row.handle)), 4'000);
    }
}

TEST_F(CarsTest, TrafficKeepsToItsBudgetAndItsHazardLightsBlinkOnceShown) {
    engine::Handle<Object> hazards;
    for (const TrafficModel& model : TrafficModels()) {
        SCOPED_TRACE(model.name);
        Object& car = Object::Create(model.name);
        // The handle outlives the loop, so the blinking below is tried on the last model of the
        // list.
        hazards = model.build(car);
        EXPECT_FALSE(hazards->shown());
        EXPECT_EQ(car.GetBelow<MeshRenderer>().size(), 2u);
        EXPECT_LE(TrianglesOf(car), 950);
        EXPECT_LE(TrianglesOf(car, 100), 220);
    }
    hazards->setShown(true);
    // Each state must come within a second of the one before. Off, on and off again shows a blink,
    // where a single change could be a light that is merely switched.
    for (const bool lit : {false, true, false}) {
        EXPECT_TRUE(run->RunUntil([&] { return hazards->Get<MeshRenderer>()->enabled() == lit; }, 1));
    }
}

TEST_F(CarsTest, TheBuildChoosesBetweenTheBrandedAndThePlainLook) {
    for (const bool branded : {true, false}) {
        SCOPED_TRACE(branded);
        // Set before the models are made and checked after a step, since they choose their look
        // from it in between.
        game::UserConfig::Inst()->isBrand = branded;
        const auto car = engine::Instantiate("MyCars/Brumlok").Get<game::MainCar>();
        const auto cockpit = engine::Instantiate("Neishi/Brumlok").Get<game::CarBodyManager>();
        // Keeps the sliding reflections out of the step, as no race is running here.
        cockpit->object().GetBelow<game::CarBodyCubeMove>().front()->setEnabled(false);
        run->Step();

        EXPECT_EQ(car->haveBiaos[0]->shown(), branded);
        EXPECT_EQ(car->noneBiaos[0]->shown(), !branded);
        // The parentheses make the index apply to whichever list was chosen.
        EXPECT_EQ(car->mats[0]->GetTexture(Material::kMainTexture),
                  (branded ? car->haveTextures : car->nonTextures)[0]);
        EXPECT_EQ(cockpit->haveBiao->shown(), branded);
        EXPECT_EQ(cockpit->nonBiao->shown(), !branded);
        EXPECT_EQ(cockpit->mat->GetTexture(Material::kMainTexture),
                  branded ? cockpit->haveTexture : cockpit->nonTexture);
    }
}

TEST_F(CarsTest, InARaceTheCockpitStandsUprightAboutTheCameraAndItsReflectionsSlide) {
    StartRun(game::GAMEMODE::ENDLESS);
    const auto cabin = car().carBody()->FindChild("Cabin");
    EXPECT_LT(glm::distance(cabin->position(), engine::Camera::Main()->object().position()), 0.01f);
    // A forward z of 0.999 allows a tilt of about 2.6 degrees.
    EXPECT_GT(cabin->forward().z, 0.999f);

    // At the lowest speed the slide reaches its end within four seconds, and starts again from the other.
    const auto slide = cabin->GetBelow<game::CarBodyCubeMove>().front();
    // The comparison is exact, so the slide has to land on -50 itself and not step past it.
    EXPECT_TRUE(run->RunUntil([&] { return slide->viewFloat == -50; }, 4));
    Wait(1);
    // One second on, the value has risen by kLowestSpeed, so the slide moves as many units a
    // second as the speed says.
    EXPECT_NEAR(slide->mat->GetVector("_viewdir").z, -50 + game::CarManager::kLowestSpeed, 0.1);
}

}  // namespace
}  // namespace content
