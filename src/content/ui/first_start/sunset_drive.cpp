#include "content/ui/first_start/sunset_drive.h"

#include <cmath>

#include "engine/motion/animator.h"

// Everything on the road is a flat picture, scaled about the vanishing point by its nearness: 0 at the horizon, 1 at
// the bottom edge of the backdrop.
namespace content {
namespace {

using namespace engine;

// In the units that art/splash/sunset.svg is drawn in, from its bottom left.
constexpr vec2 kCanvas{1280, 720};
constexpr vec2 kVanishingPoint{640, 290};
constexpr float kLaneWidth = 480;

constexpr float kLoopSeconds = 12;
constexpr float kHorizonNearness = 0.02f;
constexpr float kPassedNearness = 1.3f;  ///< By then it has left the picture.
constexpr int kPassesPerLoop = 4;
constexpr int kDashes = 8;
constexpr int kPalmsPerSide = 6;

constexpr Color kHaze = Rgb(0x8a3684);
constexpr Color kSilhouette = Rgb(0x0d0b2a);

/// Stands the picture on the ground, `across` from the road's middle. Both that and its size are as at nearness 1.
void Stand(Image& picture, float across, vec2 size, float nearness) {
    const vec2 corner = kVanishingPoint + vec2(across - size.x / 2, -kVanishingPoint.y) * nearness;
    picture.rect().setAnchors(corner / kCanvas, (corner + size * nearness) / kCanvas);
}

/// Adds a picture that `pose` keeps placing, given how much of the loop has passed.
void AddMoving(Image& backdrop, const std::string& art, std::function<void(Image&, float loop)> pose) {
    Image& picture = AddPicture(backdrop, art, at::Fill(), "splash/" + art);
    picture.setPreserveAspect(false);
    picture.object().Add<Animator>(
        Animation{.seconds = kLoopSeconds, .loops = true, .pose = [&picture, pose](float time) {
                      pose(picture, time / kLoopSeconds);
                  }});
}

/// How far the index-th of a row of things has come toward the viewer, from 0 to 1. Each only covers its own stretch
/// and then jumps back as the next takes its place, so the nearer always stays in front.
float Way(float loop, int index, int count, float lead = 0) {
    return (index + std::fmod(loop * kPassesPerLoop * count + lead, 1.0f)) / count;
}

float NearnessAt(float way) {
    return kHorizonNearness * std::pow(kPassedNearness / kHorizonNearness, way);
}

void AddRoadside(Image& backdrop) {
    for (int i = 0; i < kDashes; ++i) {
        AddMoving(backdrop, "dashes", [i](Image& dashes, float loop) {
            const float way = Way(loop, i, kDashes);
            Stand(dashes, 0, {520, 64}, NearnessAt(way));
            dashes.setColor(kWhite.WithAlpha(Clamp01(way * 1.2f)));
        });
    }
    for (int i = 0; i < kPalmsPerSide; ++i) {
        for (const float side : {-1.0f, 1.0f}) {
            AddMoving(backdrop, "palm", [i, side](Image& palm, float loop) {
                const float way = Way(loop, i, kPalmsPerSide, side > 0 ? 0.5f : 0);
                Stand(palm, side * 2.4f * kLaneWidth, {640, 960}, NearnessAt(way));
                palm.setColor(Mix(kHaze, kSilhouette, Clamp01(way * 1.3f)).WithAlpha(Clamp01(way * 5)));
            });
        }
    }
}

/// The car drifts about its place `sways` times in a loop.
void AddCar(Image& backdrop, const std::string& art, float lane, float nearness, int sways) {
    AddMoving(backdrop, art, [=](Image& car, float loop) {
        const float angle = glm::radians(360 * loop * sways);
        Stand(car, (lane + 0.07f * std::sin(angle)) * kLaneWidth, {570, 304}, nearness * (1 + 0.04f * std::cos(angle)));
    });
}

}  // namespace

void AddSunsetDrive(Parent parent) {
    Image& backdrop = AddBackdrop(parent, "splash/sunset");
    backdrop.material = std::make_shared<Material>("sprite", Blend::Opaque);  // What lies behind is then not drawn.
    AddRoadside(backdrop);
    AddCar(backdrop, "car_white", -1, 0.28f, 1);
    AddCar(backdrop, "car_blue", 1.02f, 0.42f, 2);
    AddCar(backdrop, "car_hero", 0, 0.59f, 3);
}

}  // namespace content
