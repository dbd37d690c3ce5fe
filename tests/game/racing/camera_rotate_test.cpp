/*
 * Drives the orbiting camera with posted input events and simulated time, then reads its angles
 * and its distance from the origin. The fixture starts it at a pitch of 20, a yaw of 40 and a
 * distance of 5, and the expected values are all worked out from these.
 */
#include "game/racing/camera/camera_rotate.h"

#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "support/engine_test.h"

namespace game {
namespace {

using engine::vec2;
using Kind = engine::InputEvent::Kind;

class CameraRotateTest : public support::EngineTest {
protected:
    CameraRotateTest() {
        engine::Build([&] {
            camera = engine::Object::Create("Camera");
            camera->setLocalAngles({20, 40, 0});
            // Five back along its own view, so the camera looks at the origin.
            camera->setPosition(camera->forward() * -5.0f);
            camera->Add<CameraRotate>();
        });
    }

    void Finger(Kind kind, int pointer, vec2 position) {
        engine::input().Post({.kind = kind, .pointer = pointer, .position = position});
        // One frame per event, so that a press and the move after it do not fall together.
        Step();
    }

    float yaw() const { return camera->localAngles().y; }
    float distance() const { return glm::length(camera->position()); }

    engine::Handle<engine::Object> camera;
};

TEST_F(CameraRotateTest, RestsForFiftyFramesAndThenCirclesEverFaster) {
    // At 60 frames a second this is 48 frames, just inside the rest. The yaw holds while the pitch
    // settles from 20 to 16.
    Run(0.8f);
    EXPECT_NEAR(yaw(), 40, 0.05);
    EXPECT_NEAR(camera->localAngles().x, 16, 0.05);

    Run(4);
    const float early = yaw() - 40;
    Run(4);
    EXPECT_GT(early, 0.2f);
    // A steady turn would cover the same angle again. More than twice as much means that it speeds
    // up.
    EXPECT_GT(yaw() - 40 - early, 2 * early);
    EXPECT_NEAR(distance(), 5, 1e-3);
}

TEST_F(CameraRotateTest, ADragTurnsItWithinItsLimitsUnlessTheFingerIsOnAWidget) {
    engine::Object& canvas = engine::Object::Create("Canvas");
    canvas.Add<engine::UiRect>();
    canvas.Add<engine::Canvas>();
    canvas.Add<engine::Raycaster>();
    engine::Object& plate = canvas.CreateChild("Plate");
    plate.Add<engine::UiRect>().setSize({400, 400});
    plate.Add<engine::Image>().blocksPointer = true;

    Finger(Kind::PointerDown, 0, {900, 540});
    Finger(Kind::PointerMove, 0, {1000, 540});
    Finger(Kind::PointerUp, 0, {1000, 540});
    // Short enough that the idle circling cannot start and blur the result.
    Run(0.5f);
    EXPECT_NEAR(yaw(), 40, 0.05);

    // Off the plate, and the finger stays down, which keeps the camera from circling during the
    // three seconds.
    Finger(Kind::PointerDown, 0, {100, 900});
    Finger(Kind::PointerMove, 0, {200, 100});
    Run(3);
    // 100 pixels turn the yaw by 40 degrees. At that rate the 800 pixels upward would be 320, so
    // the pitch of 80 is its limit.
    EXPECT_NEAR(yaw(), 80, 0.1);
    EXPECT_NEAR(camera->localAngles().x, 80, 0.1);
}

TEST_F(CameraRotateTest, APinchZoomsByItsOwnSpreadAndTheWheelStopsAtTheLimit) {
    Finger(Kind::PointerDown, 0, {100, 100});
    Finger(Kind::PointerDown, 1, {700, 100});
    Finger(Kind::PointerMove, 1, {760, 100});
    Run(2);
    // The gap grows from 600 to 660. The change of 60 counts, not the gap the fingers started
    // with.
    EXPECT_NEAR(distance(), 5 - 60 * kFrame, 0.01);

    engine::input().Post({.kind = Kind::Wheel, .wheel = -100});
    Run(2);
    EXPECT_NEAR(distance(), 20, 0.01);
}

}  // namespace
}  // namespace game
