#include <glm/gtc/quaternion.hpp>

#include "content/online/online.h"
#include "content/ui/kit.h"
#include "engine/host/host.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "game/online/race/pun_car.h"

namespace content {
namespace {

using namespace engine;

/// Under every other canvas: the tags belong to the road. The farther a car, the lower its tag lies.
constexpr int kTagCanvas = -100;

/// Keeps its widget over the roof of a car, smaller with distance, and fades it out when the car is too near to need
/// a name or too far to be seen.
class NameTag : public Widget {
public:
    explicit NameTag(Object& car) : car_(car) {}

    void Arrange() override {
        const Handle<Camera> camera = Camera::Main();
        depth_ = 0;
        if (!camera) return;
        const vec3 offset = car_->position() + vec3(0, kHeight, 0) - camera->object().position();
        const vec3 seen = glm::conjugate(camera->object().rotation()) * offset;
        depth_ = seen.z;
        if (depth_ <= kNearest) return;

        object().GetAbove<Canvas>()->order = kTagCanvas - static_cast<int>(std::min(depth_, kFarthest));
        const vec2 screen = glm::max(host().screenSize(), ivec2(1));
        const float viewHeight = 2 * depth_ * std::tan(Radians(camera->fieldOfView / 2));
        const vec2 anchor = 0.5f + vec2(seen.x * screen.y / screen.x, seen.y) / viewHeight;
        rect().setAnchors(anchor, anchor);
        object().setLocalScale(vec3(std::clamp(kFullSizeWithin / depth_, kSmallest, 1.0f)));
    }

    void Adjust(Look& look) const override {
        look.tint.a *= Clamp01(depth_ - kNearest) * Clamp01((kFarthest - depth_) / kFadeLength);
    }

private:
    // In world units.
    static constexpr float kHeight = 1.75f;
    static constexpr float kNearest = 3, kFullSizeWithin = 25, kFarthest = 250, kFadeLength = 40;
    static constexpr float kSmallest = 0.6f;

    Handle<Object> car_;
    float depth_ = 0;
};

}  // namespace

void AddRemoteCarParts(Object& car) {
    car.Add<game::NetworkView>();
    game::PunCar& stream = car.Add<game::PunCar>();

    Object& canvas = car.CreateChild("Canvas");
    canvas.Add<Canvas>().order = kTagCanvas;
    canvas.Add<CanvasScaler>();
    Object& tag = AddBox(canvas, "Tag", at::Bottom({290, 80}));
    tag.Add<NameTag>(car);
    AddIcon(tag, at::Bottom(vec2(30), {0, -4}), "down");
    Image& plate = AddPlate(tag, "Plate", at::AlongTop(56), Plate::Pill, theme::kNavy.WithAlpha(0.85f));
    Image& badge = AddPicture(plate, "Badge", at::Left(vec2(48), {4, 0}), "plates/disc", theme::kAccent);
    stream.playerRankingText = AddLabel(badge, "playerRankingText", at::Fill(4), {}, theme::kNumerals.Sized(36));
    stream.playerNameText = AddLabel(plate, "playerNameText", at::Fill(60, 4, 22, 4), {}, theme::kHeading.Sized(32));
    stream.playerNameText->setWraps(false);
}

}  // namespace content
