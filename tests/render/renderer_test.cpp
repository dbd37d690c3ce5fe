/*
 * Draws small scenes into an off-screen window of 64 by 64 pixels and compares single pixels with
 * colours worked out beforehand. The fixture supplies a camera and a blue sky; a test adds squares
 * or an overlay and calls Shoot, which steps the engine, draws and reads the picture back. Where
 * nothing covers a pixel it reads blue, which tells a thing left out from a thing drawn. Several
 * tests shoot more than once, because they are about what lasts between frames, such as a
 * photograph, the previous picture or a waiting preload.
 */
#include "engine/render/renderer.h"

#include "app/desktop/window.h"
#include "content/effects/camera_effects.h"
#include "content/modelling/materials.h"
#include "engine/render/camera.h"
#include "engine/render/particle_emitter.h"
#include "engine/render/screen_effect.h"
#include "engine/render/still.h"
#include "game/racing/effects/motion_blur_alpha.h"
#include "game/racing/effects/screen_black.h"
#include "support/engine_test.h"

namespace engine {
namespace {

constexpr ivec2 kScreen{64, 64};
constexpr ivec2 kMiddle{32, 32};
constexpr ivec2 kCorner{2, 2};
constexpr Color kBlue{0, 0, 1};

MATCHER_P(Looks, expected, "") {
    *result_listener << "which is " << arg.r << " " << arg.g << " " << arg.b;
    // One distance over the three channels together, so small errors in each add up. Alpha is not
    // compared.
    return glm::distance(vec3(arg.r, arg.g, arg.b), vec3(expected.r, expected.g, expected.b)) < 0.04f;
}

/// Made before the engine and so destroyed after it.
struct Context {
    app::Window window{kScreen, app::Window::Kind::OffScreen};
};

/// A camera at the origin with a field of view of 90 degrees, under a plain blue sky.
class RendererTest : Context, public support::EngineTest {
protected:
    // At 90 degrees the view reaches as far to each side as it is deep. At depth 4 it is 8 units
    // wide, so a unit takes 8 pixels, and x = 2 falls on pixel 32 + 16 = 48. The positions in the
    // tests are worked out this way.
    RendererTest() { camera.fieldOfView = 90; }

    /// A square that faces the camera.
    static MeshRef Square(Color color, float size = 2) {
        content::MeshBuilder mesh;
        mesh.Use(color).Panel({}, vec2(size));
        return mesh.Build();
    }

    static MeshRenderer& Put(MeshRef mesh, vec3 position, Blend blend = Blend::Opaque) {
        Object& object = Object::Create("Thing");
        object.setPosition(position);
        return object.Add<MeshRenderer>(std::move(mesh), content::NewUnlitMaterial(nullptr, blend));
    }

    static Overlay FullScreen(TextureRef texture) {
        const vec2 size = kScreen;
        // The four corners of the screen with their texture coordinates, joined into two triangles
        // that share the diagonal from corner 0 to corner 2.
        return {{{{0, 0}, {0, 0}}, {{size.x, 0}, {1, 0}}, {size, {1, 1}}, {{0, size.y}, {0, 1}}},
                {0, 1, 2, 0, 2, 3},
                {{.texture = std::move(texture), .indexCount = 6}}};
    }

    Bitmap Shoot(const Overlay& overlay = {}) {
        // Each picture moves the engine on by a step, so two calls give two successive frames.
        Step();
        DrawFrame(kScreen, overlay);
        return ReadScreen(kScreen);
    }

    Camera& camera = Object::Create("Camera").Add<Camera>();
    Environment& environment =
        Object::Create("Environment")
            .Add<Environment>(
                Atmosphere{.zenith = kBlue, .midSky = kBlue, .horizon = kBlue, .fogStart = 50, .fogEnd = 100});
};

TEST_F(RendererTest, ShowsPlusXToTheRightAndOnlyTheFrontsOfFaces) {
    Put(Square(kRed), {2, 2, 4});
    // A negative scale reverses the winding of the triangles, which must not make the front count
    // as a back. The third square is really turned round, so the sky shows in its place.
    Put(Square(kGreen), {-2, 2, 4}).object().setLocalScale({-1, 1, 1});
    Put(Square(kRed), {-2, -2, 4}).object().setLocalAngles({0, 180, 0});

    const Bitmap picture = Shoot();
    EXPECT_THAT(picture.At({48, 48}), Looks(kRed));
    EXPECT_THAT(picture.At({16, 48}), Looks(kGreen)) << "a mirror image keeps its front";
    EXPECT_THAT(picture.At({16, 16}), Looks(kBlue));
}

TEST_F(RendererTest, SmoothsEdges) {
    // Half of 2.125 units is 8.5 pixels at this depth, so the edge lies at 40.5 and covers half of
    // pixel 40: half red, half sky.
    Put(Square(kRed, 2.125f), {0, 0, 4});
    EXPECT_THAT(Shoot().At({40, 32}), Looks(Color{0.5f, 0, 0.5f}));
}

TEST_F(RendererTest, BlendsFromFarToNearWhateverTheOrderOfCreation) {
    Put(Square(kRed.WithAlpha(0.5f)), {0, 0, 3}, Blend::Alpha);
    Put(Square(kGreen.WithAlpha(0.5f)), {0, 0, 4}, Blend::Alpha);
    Put(Square(kBlack), {0, 0, 5});
    Put(Square(kWhite), {0, 0, 6}, Blend::Additive);
    // The black square hides the white one. Green at a half over black gives 0.5 green, and red at
    // a half over that gives 0.5 red and 0.25 green. In the order of creation, red would lie
    // beneath and come out the weaker.
    EXPECT_THAT(Shoot().At(kMiddle), Looks(Color{0.5f, 0.25f, 0}));
}

TEST_F(RendererTest, DrawsOnlyWhatIsInSightAndSimplerMeshesFarOff) {
    Shoot();
    // The sky costs draw calls of its own, so the count below is taken relative to it.
    const int skyAlone = frameStatistics().drawCalls;
    // One behind the camera, one far to the side, where the view at depth 5 reaches only 5, and
    // one beyond the end of the fog at 100.
    for (vec3 unseen : {vec3(0, 0, -5), vec3(20, 0, 5), vec3(0, 0, 150)}) Put(Square(kRed), unseen);
    Put(Square(kRed), {0, 0, 2}).setShown(false);
    Put(Square(kRed), {0, 0, 2}).object().setLayer(3);
    camera.layers = 1;
    MeshRenderer& seen = Put(Square(kRed, 10), {0, 0, 10});
    // The green mesh takes over from a distance of 20, so the square is red at 10 and green at 30.
    seen.AddFarMesh(20, Square(kGreen, 10));

    EXPECT_THAT(Shoot().At(kMiddle), Looks(kRed));
    EXPECT_EQ(frameStatistics().drawCalls, skyAlone + 1);
    seen.object().setPosition({0, 0, 30});
    EXPECT_THAT(Shoot().At(kMiddle), Looks(kGreen));
}

TEST_F(RendererTest, ThingsHaveDissolvedIntoTheSkyBeforeTheyAreCutOff) {
    // Without ordinary fog, what still fades the square is the dissolving near the far end: half
    // gone at 90, and all but gone just before 100.
    environment.atmosphere.fogDensity = 0;
    Object& thing = Put(Square(kRed, 40), {0, 0, 90}).object();
    EXPECT_THAT(Shoot().At(kMiddle), Looks(Color{0.5f, 0, 0.5f}));
    thing.setPosition({0, 0, 99.8f});
    EXPECT_THAT(Shoot().At(kMiddle), Looks(kBlue));
}

TEST_F(RendererTest, AMirrorShowsThisFramesViewBehind) {
    Camera& rear = Object::Create("Rear").Add<Camera>();
    rear.object().setLocalAngles({0, 180, 0});
    rear.target = Texture::Target({16, 16});
    // From the rear camera this square shows its back, which would not be drawn if it were
    // one-sided.
    Put(Square(kGreen), {0, 0, -4}).material->twoSided = true;
    Put(Square(kWhite), {0, 0, 4}).material->SetTexture(Material::kMainTexture, rear.target);
    // The rear camera was created after the main one and there is a single frame, so its target
    // has to be drawn before the wall that shows it.
    EXPECT_THAT(Shoot().At(kMiddle), Looks(kGreen));
}

TEST_F(RendererTest, APhotographIsTakenOnceWhenFirstShownAndIsClearAroundItsSubject) {
    int taken = 0;
    const TextureRef photograph = Texture::Photograph({32, 32}, [&] {
        ++taken;
        return Still{.pieces = {{Square(kGreen), content::NewUnlitMaterial(), Compose({0, 0, 4})}}};
    });
    // A frame that does not show the photograph must not take it.
    Shoot();
    EXPECT_EQ(taken, 0);
    for (int frame = 0; frame < 2; ++frame) {
        const Bitmap picture = Shoot(FullScreen(photograph));
        EXPECT_THAT(picture.At(kMiddle), Looks(kGreen));
        // The sky shows through the corner, so the photograph is transparent where its subject is
        // not.
        EXPECT_THAT(picture.At(kCorner), Looks(kBlue));
    }
    EXPECT_EQ(taken, 1);
}

TEST_F(RendererTest, ShrunkenSpritesTakeNoColourFromTheirClearPixels) {
    // Columns of opaque green alternate with clear red ones. Eight columns fall on a pixel, which
    // averages to green at half strength; over the blue sky that is 0.5 green and 0.5 blue.
    // Averaging colour without regard to alpha would let red in.
    const auto stripes = [](vec2 uv) { return static_cast<int>(uv.x * 512) % 2 ? kGreen : kRed.WithAlpha(0); };
    Overlay overlay = FullScreen(Texture::Painted({512, 512}, {.mipmaps = true}, stripes));
    // The overlay is clipped to the middle, so the corner has to keep the sky.
    overlay.batches[0].clip = Rect{{16, 16}, {48, 48}};

    const Bitmap picture = Shoot(overlay);
    EXPECT_THAT(picture.At(kMiddle), Looks(Color{0, 0.5f, 0.5f}));
    EXPECT_THAT(picture.At(kCorner), Looks(kBlue));
}

TEST_F(RendererTest, ParticlesShowWhileTheyLive) {
    Object& source = Object::Create("Sparks");
    source.setPosition({0, 0, 2});
    source.Add<ParticleEmitter>(
        ParticleEmitter::Style{.burstOnEnable = 5, .startSize = 1, .endSize = 1, .startColor = kRed});
    EXPECT_GT(Shoot().At(kMiddle).r, 0.9f);
    // A second outlasts the particles, and the burst is not repeated.
    Run(1);
    EXPECT_THAT(Shoot().At(kMiddle), Looks(kBlue));
}

TEST_F(RendererTest, EffectsRunOneAfterAnotherAndAMissingShaderChangesNothing) {
    for (const char* shader : {"effects/darken", "no such shader", "", "effects/darken"}) {
        auto& effect = camera.object().Add<game::ScreenBlack>();
        effect.curShader = shader;
        effect.blendOpacity = 0.5f;
    }
    // The two effects that exist halve the blue one after the other, from 1 to 0.5 to 0.25. The
    // two between them have no shader to run and have to hand the picture on unchanged.
    EXPECT_THAT(Shoot().At(kMiddle), Looks(Color{0, 0, 0.25f}));
}

TEST_F(RendererTest, EveryRaceEffectChangesThePictureOnlyWhileItIsOn) {
    content::AddRaceEffects(camera.object());
    Put(Square(Rgb(0xc08040), 5), {1, 1, 4});
    // Taken with the effects added but not yet switched on, as the measure for both comparisons in
    // the loop.
    const Bitmap plain = Shoot();
    for (const auto& effect : camera.object().GetBelow<ScreenEffect>()) {
        // typeid names the actual effect only when given the object through a reference; the
        // pointer would give the same name each time.
        const ScreenEffect& tried = *effect;
        SCOPED_TRACE(typeid(tried).name());
        effect->setEnabled(true);
        EXPECT_NE(Shoot().rgba, plain.rgba);
        effect->setEnabled(false);
        // Exact equality also shows that an effect leaves nothing behind to spoil the turn of the
        // next.
        EXPECT_EQ(Shoot().rgba, plain.rgba);
    }
}

TEST_F(RendererTest, TheBlurTrailsTheFrameBeforeButNotOneDrawnLongAgo) {
    content::AddRaceEffects(camera.object());
    auto& blur = *camera.object().Get<game::MotionBlurAlpha>();
    blur.wantCount = 1;
    blur.setEnabled(true);
    const MaterialRef wall = Put(Square(kWhite, 20), {0, 0, 4}).material;
    const auto showWall = [&](Color color) {
        wall->SetColor(Material::kColor, color);
        return Shoot();
    };

    // This frame is there to be trailed: its red has to show at the corner of the green frame that
    // follows.
    showWall(kRed);
    const Bitmap next = showWall(kGreen);
    EXPECT_GT(next.At(kCorner).r, 0.3f);
    EXPECT_THAT(next.At(kMiddle), Looks(kGreen)) << "the road ahead stays sharp";
    showWall(kRed);
    // Time passes here without a frame being drawn, so the last picture is too old to trail.
    Run(0.1f);
    const Color later = showWall(kGreen).At(kCorner);
    // The wall is pure green and has neither red nor blue, so red above blue could only come from
    // the old frame.
    EXPECT_LE(later.r, later.b);
}

TEST_F(RendererTest, AShrunkenPictureAveragesItsPixelsAndKeepsItsPlace) {
    // Neither side is a power of two, so halving it again and again leaves remainders that could
    // shift the picture.
    constexpr ivec2 kOddSize{1001, 603};
    const auto stripesBesideGreen = [=](vec2 uv) {
        if (uv.x > 0.5f && uv.y > 0.5f) return kGreen;
        // One column in three is red and about 15 columns fall on a pixel, so an even average is a
        // third.
        return static_cast<int>(uv.x * kOddSize.x) % 3 == 0 ? kRed : kBlack;
    };
    const Bitmap picture = Shoot(FullScreen(Texture::Painted(kOddSize, {.mipmaps = true}, stripesBesideGreen)));

    EXPECT_THAT(picture.At(kMiddle + 3), Looks(kGreen));
    // These pixels lie just across the border from the green quarter. Any green in them would mean
    // that the shrunken picture had moved or bled by some 3 pixels.
    for (const ivec2& pixel : {kCorner, kMiddle + ivec2(-4, 3), kMiddle + ivec2(3, -4)}) {
        EXPECT_NEAR(picture.At(pixel).r, 1 / 3.0f, 0.15f);
        EXPECT_EQ(picture.At(pixel).g, 0);
    }
}

TEST_F(RendererTest, PreloadsWaitUntilAFirstPageIsOnTheScreen) {
    bool made = false;
    const TextureRef costly = Texture::Painted({1, 1}, {}, [&](vec2) {
        made = true;
        return kRed;
    });
    Preload(costly);
    Overlay page = FullScreen(Texture::Painted({1, 1}, {}, [](vec2) { return kGreen; }));
    page.batches.front().material = std::make_shared<Material>("sprite", Blend::Opaque);

    EXPECT_THAT(Shoot(page).At(kMiddle), Looks(kGreen));
    // The first frame must not wait for the costly texture; its painter may run only once that
    // page has been drawn, which the second frame shows.
    EXPECT_FALSE(made);
    EXPECT_THAT(Shoot(page).At(kMiddle), Looks(kGreen));
    EXPECT_TRUE(made);
}

}  // namespace
}  // namespace engine
