/*
 * Draws the pieces of a scene as seen from one viewpoint. The constructor fits the fog to the view
 * distance and derives the frustum, Add drops what is out of sight and sorts the rest into solid,
 * dissolving and see-through lists, and Draw orders and draws them. Begin must precede any
 * DrawPiece, as it uploads the values shared by the shaders and binds the surface. Rehearse sends
 * materials through the same drawing path ahead of need, and DrawStill runs a whole pass into an
 * image.
 */
#include "engine/render/gl/scene_pass.h"

#include <set>

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/matrix.hpp>

#include "engine/core/time.h"
#include "engine/render/gl/device.h"
#include "engine/render/gl/geometry.h"

namespace engine::gl {
namespace {

/// The share of the fog's reach at which things begin to dissolve into the sky.
constexpr float kDissolveShare = 0.8f;
/// How far ahead of the lamps shaders/lit.frag lets the headlight beam begin and end.
constexpr float kBeamStart = 2.6f;
constexpr float kBeamEnd = 70;
/// Shaders get the time in this cycle, to keep their precision.
constexpr double kTimeCycleSeconds = 200 * kPi;

/// Laid out as the block in shaders/scene.glsl.
struct SceneBlock {
    // The members are matrices or groups of four floats, so the struct and the uniform block agree
    // without padding. A new member should keep to that shape; a lone vec3 or float would shift
    // those after it.
    mat4 worldToClip;
    vec4 eyeAndTime;
    vec4 toSun;
    Color sunLight, skyLight, groundLight;
    Color zenith, midSky, horizon, ground;
    vec4 toHalo;
    Color halo;
    vec4 fog;
    vec4 dissolve;
    Color headlight;
    vec4 headlightPosition;
};

/// Finest near the horizon, where the sky's colour changes fastest. Below that it would only be hidden at a price, so
/// the picture is cleared to the horizon's colour instead.
MeshRef MakeSkyDome() {
    constexpr int kSides = 32;
    // In degrees above the horizon. The last ring shrinks to a point overhead.
    constexpr float kElevations[] = {-3, 0, 1.5f, 3, 5, 7.5f, 10, 14, 19, 25, 33, 45, 65, 90};
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    for (float elevation : kElevations) {
        const auto ring = static_cast<std::uint32_t>(vertices.size());
        for (std::uint32_t side = 0; side < kSides; ++side) {
            vertices.push_back({FromEuler({-elevation, 360.0f * side / kSides, 0}) * vec3(0, 0, 1)});
            // The lowest ring has none beneath it to join.
            if (ring == 0) continue;
            const std::uint32_t here = ring + side;
            // The remainder closes the ring, so side 31 is joined to side 0.
            const std::uint32_t next = ring + (side + 1) % kSides;
            indices.insert(indices.end(), {here - kSides, here, next, here - kSides, next, next - kSides});
        }
    }
    return std::make_shared<Mesh>(std::move(vertices), std::move(indices));
}

struct SceneResources {
    Name block{glGenBuffers, glDeleteBuffers};
    Piece sky{MakeSkyDome(), std::make_shared<Material>("sky")};
    // Takes the place of the mesh for rehearsed pieces that have only a material.
    MeshRef standIn = std::make_shared<Mesh>(std::vector<Vertex>(3), std::vector<std::uint32_t>{0, 1, 2});
};

constexpr int kSidePlanes = 4;

/// A point is in sight when its dot product with each plane is positive. The sides come first.
std::array<vec4, 6> FrustumPlanes(const mat4& worldToClip) {
    // glm stores columns, so transposing gives access to the rows. A point is inside when -w < x <
    // w, which is the same as row 3 plus row 0 and row 3 minus row 0 both giving positive
    // products; y and z follow suit. The planes are not normalized, so only the sign of a product
    // has meaning.
    const mat4 rows = glm::transpose(worldToClip);
    return {rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1],
            rows[3] - rows[1], rows[3] + rows[2], rows[3] - rows[2]};
}

// Gives an upright box around the placed one, which may be larger than the mesh needs. A square of
// half size 1 turned by 45 degrees gets 0.707 + 0.707 = 1.414.
Bounds Placed(const Bounds& bounds, const mat4& placement) {
    vec3 halfSize;
    for (int axis = 0; axis < 3; ++axis) halfSize += glm::abs(vec3(placement[axis])) * bounds.halfSize[axis];
    return {placement * vec4(bounds.centre, 1), halfSize};
}

// The dot product of the box's farthest corner in that direction, found without visiting all
// eight. For a plane the caller has to add its w.
float FarthestAlong(const Bounds& bounds, vec3 direction) {
    return glm::dot(bounds.centre, direction) + glm::dot(bounds.halfSize, glm::abs(direction));
}

/// A photograph is drawn when first asked for, which must not happen in the middle of a pass.
void Develop(const Piece& piece) {
    if (!piece.material) return;
    if (const TextureRef texture = piece.material->GetTexture(Material::kMainTexture)) texture->image();
}

bool InBeam(const Piece& piece, const Atmosphere& atmosphere) {
    if (atmosphere.headlight == kBlack) return false;
    // Only z is compared, since the lamps shine along +z. With lamps at z = 10, a piece centred at
    // 80 with a half size of 5 starts 65 ahead and is lit; centred at 90 it starts 75 ahead, past
    // the beam's end, and is not.
    const Bounds bounds = Placed(piece.mesh->bounds(), piece.placement);
    const float ahead = bounds.centre.z - atmosphere.headlightPosition.z;
    return ahead + bounds.halfSize.z > kBeamStart && ahead - bounds.halfSize.z < kBeamEnd;
}

unsigned FeaturesOf(const Piece& piece, const Atmosphere& atmosphere) {
    const Material& material = *piece.material;
    unsigned features = 0;
    if (material.GetTexture(Material::kMainTexture)) features |= kTextured;
    if (material.blend() == Blend::Additive) features |= kAdditive;
    if (piece.mesh->glossy()) features |= kGlossy;
    if (InBeam(piece, atmosphere)) features |= kHeadlit;
    return features;
}

}  // namespace

ScenePass::ScenePass(const Viewpoint& viewpoint, Atmosphere atmosphere, const Surface& surface)
    : viewpoint_(viewpoint), atmosphere_(std::move(atmosphere)), surface_(surface) {
    // Fog keeps its proportions when the camera sees less far. A fog from 60 to 400 with a far
    // distance of 200 becomes 30 to 200, and dissolving starts at 160. The start must be scaled
    // before fogEnd is overwritten.
    const float reach = std::min(atmosphere_.fogEnd, viewpoint.farDistance);
    atmosphere_.fogStart *= reach / atmosphere_.fogEnd;
    atmosphere_.fogEnd = reach;
    dissolveStart_ = reach * kDissolveShare;

    const float aspect = static_cast<float>(surface.size.x) / surface.size.y;
    // Looks along +z with depths from -1 to 1, as OpenGL expects. The far plane lies where the fog
    // ends, by which point things have dissolved. The surface's height must not be zero.
    worldToClip_ = glm::perspectiveLH_NO(Radians(viewpoint.fieldOfView), aspect, viewpoint.nearDistance, reach) *
                   glm::inverse(Compose(viewpoint.position, viewpoint.rotation));
    frustum_ = FrustumPlanes(worldToClip_);
}

void ScenePass::Add(Piece piece) {
    if (!piece.mesh || !piece.material || piece.mesh->triangleCount() == 0) return;
    const Bounds bounds = Placed(piece.mesh->bounds(), piece.placement);
    for (const vec4& plane : frustum_) {
        // A piece is dropped only when its whole box lies behind one plane. Some pieces just
        // outside a corner of the view are kept, which costs a draw but never loses anything
        // visible.
        if (FarthestAlong(bounds, plane) + plane.w < 0) return;
    }
    // Comes after the culling, so pieces out of sight do not cause their pictures to be made.
    Develop(piece);
    const vec3 ahead = viewpoint_.rotation * vec3(0, 0, 1);
    // Measured along the view direction to the far side of the box. With a reach of 400 a piece
    // spanning 300 to 330 counts as dissolving, because 330 is past 320.
    const bool dissolves = FarthestAlong(bounds, ahead) - glm::dot(viewpoint_.position, ahead) > dissolveStart_;
    auto& list = piece.material->blend() != Blend::Opaque ? seeThrough_ : dissolves ? dissolving_ : solid_;
    list.push_back({std::move(piece), glm::distance(bounds.centre, viewpoint_.position)});
}

void ScenePass::Draw(Background background) {
    const auto farFirst = [](const Entry& a, const Entry& b) {
        // The material's queue outranks distance, and the negated distance puts the farthest first
        // within a queue.
        return std::pair(a.piece.material->queue, -a.distance) < std::pair(b.piece.material->queue, -b.distance);
    };
    const auto nearFirst = [](const Entry& a, const Entry& b) {
        return std::pair(a.piece.material->queue, a.distance) < std::pair(b.piece.material->queue, b.distance);
    };
    // Near pieces first lets the depth test reject hidden pixels behind them. The sorts are
    // stable, so pieces that tie keep the order in which they were added.
    std::stable_sort(solid_.begin(), solid_.end(), nearFirst);
    // These blend with what lies behind them, so they go from far to near whatever their queue.
    std::stable_sort(dissolving_.begin(), dissolving_.end(),
                     [](const Entry& a, const Entry& b) { return a.distance > b.distance; });
    std::stable_sort(seeThrough_.begin(), seeThrough_.end(), farFirst);

    Begin();
    if (background == Background::Keep) {
        // The picture so far stays, but its depths must not hide the new pieces.
        glClear(GL_DEPTH_BUFFER_BIT);
    } else {
        device().Clear(surface_, background == Background::Sky ? atmosphere_.horizon.WithAlpha(1) : kClear);
    }
    for (const Entry& entry : solid_) DrawPiece(entry.piece, Layering::Solid);
    // Dissolving and see-through pieces blend with the sky, so it has to be there before them;
    // solid ones do not need it.
    if (background == Background::Sky) DrawSky();
    for (const Entry& entry : dissolving_) DrawPiece(entry.piece, Layering::Dissolving);
    for (const Entry& entry : seeThrough_) DrawPiece(entry.piece, Layering::SeeThrough);
}

void ScenePass::Rehearse(const std::vector<Piece>& pieces) {
    // Done for all before Begin, since making a picture may bind another framebuffer.
    for (const Piece& piece : pieces) Develop(piece);
    Begin();
    glEnable(GL_SCISSOR_TEST);
    // Confines the drawing to a single pixel, which keeps it cheap.
    glScissor(0, 0, 1, 1);
    std::set<std::pair<const Material*, bool>> rehearsed;
    for (Piece piece : pieces) {
        if (!piece.material) continue;
        if (!piece.mesh) piece.mesh = Local<SceneResources>().standIn;
        // Asked for ahead of the duplicate test, so that the geometry is readied even for a mesh
        // whose material has already been rehearsed.
        piece.mesh->geometry();
        // Glossiness is part of the key because it selects a different program for the same
        // material.
        if (!rehearsed.emplace(piece.material.get(), piece.mesh->glossy()).second) continue;

        // Some drivers finish a shader only when a triangle reaches the screen, so the mesh is put in full view.
        const Bounds& bounds = piece.mesh->bounds();
        // A mesh with a half diagonal of 5 shrinks to a fifth; those of 1 or less keep their size.
        // The spot 3 ahead is in world space, so it suits a viewpoint at the origin that looks
        // along +z.
        const float scale = 1 / std::max(glm::length(bounds.halfSize), 1.0f);
        piece.placement = Compose(vec3(0, 0, 3) - bounds.centre * scale, {}, vec3(scale));
        // Distance decides in Add whether an opaque piece is solid or dissolving, so both ways are
        // rehearsed.
        if (piece.material->blend() == Blend::Opaque) {
            DrawPiece(piece, Layering::Solid);
            DrawPiece(piece, Layering::Dissolving);
        } else {
            DrawPiece(piece, Layering::SeeThrough);
        }
    }
    DrawSky();
    glDisable(GL_SCISSOR_TEST);
}

void ScenePass::Begin() {
    const Atmosphere& air = atmosphere_;
    // Fog is a line given by slope and offset: from 60 to 400 with density 0.8 the slope is 0.8 /
    // 340, giving 0 at 60 and 0.8 at 400. The lower bound avoids dividing by zero when start and
    // end coincide.
    const float fogSlope = air.fogDensity / std::max(air.fogEnd - air.fogStart, 1e-3f);
    // Falls from 1 where dissolving starts to 0 at the fog's end: with an end of 400 it is 1 at
    // 320, 0.5 at 360 and 0 at 400.
    const float dissolveSlope = 1 / (air.fogEnd - dissolveStart_);
    const SceneBlock block{
        .worldToClip = worldToClip_,
        .eyeAndTime = vec4(viewpoint_.position, std::fmod(gameTime(), kTimeCycleSeconds)),
        .toSun = vec4(glm::normalize(air.toSun), 0),
        .sunLight = air.sunLight,
        .skyLight = air.skyLight,
        .groundLight = air.groundLight,
        .zenith = air.zenith,
        .midSky = air.midSky,
        .horizon = air.horizon,
        .ground = air.ground,
        .toHalo = vec4(glm::normalize(air.toHalo), 0),
        .halo = air.halo,
        .fog = vec4(fogSlope, -air.fogStart * fogSlope, 0, 0),
        .dissolve = vec4(-dissolveSlope, air.fogEnd * dissolveSlope, 0, 0),
        .headlight = air.headlight,
        .headlightPosition = vec4(air.headlightPosition, 1),
    };
    // This also binds the buffer to the general uniform target, which is the one that glBufferData
    // fills.
    glBindBufferBase(GL_UNIFORM_BUFFER, Program::kSceneBlock, Local<SceneResources>().block);
    glBufferData(GL_UNIFORM_BUFFER, sizeof block, &block, GL_STREAM_DRAW);

    device().Bind(surface_);
    glEnable(GL_DEPTH_TEST);
    // Without this the depth clear in Draw would do nothing after a pass that ended with
    // see-through pieces.
    glDepthMask(GL_TRUE);
}

void ScenePass::DrawSky() {
    DrawPiece(Local<SceneResources>().sky, Layering::Solid);
    for (const Piece& piece : atmosphere_.backdrop) {
        const Bounds bounds = Placed(piece.mesh->bounds(), piece.placement);
        // Leaving out the plane's w ignores where the viewer stands, so the backdrop is judged by
        // direction alone, as if infinitely far. The near and far planes say nothing about
        // direction and are not tested. Unlike pieces given to Add, those in the backdrop must
        // have a mesh and a material.
        const auto shutsOut = [&](const vec4& plane) { return FarthestAlong(bounds, plane) < 0; };
        if (std::none_of(frustum_.begin(), frustum_.begin() + kSidePlanes, shutsOut))
            DrawPiece(piece, Layering::SeeThrough);
    }
}

void ScenePass::DrawPiece(const Piece& piece, Layering layering) {
    const Material& material = *piece.material;
    const Program* program = device().FindProgram(material.shader(), FeaturesOf(piece, atmosphere_));
    if (!program) return;
    program->Use(material, material.GetTexture(Material::kMainTexture));
    program->SetPlacement(piece.placement);

    device().SetBlending(layering != Layering::Solid);
    // Dissolving pieces blend but still write depth, so they hide what is behind them. See-through
    // ones are tested against depth without writing it, so they do not cut holes in one another.
    glDepthMask(layering != Layering::SeeThrough);
    (material.twoSided ? glDisable : glEnable)(GL_CULL_FACE);
    // The space is left-handed, so fronts wind clockwise, unless the placement is itself a mirror image.
    glFrontFace(glm::determinant(glm::mat3(piece.placement)) < 0 ? GL_CCW : GL_CW);
    piece.mesh->geometry().Draw(0, static_cast<std::uint32_t>(piece.mesh->indices().size()));
}

void DrawStill(const Still& still, Image& image) {
    const SmoothCanvas& canvas = device().ScratchCanvas(image.size());
    ScenePass pass(still.viewpoint, still.atmosphere, canvas.surface());
    // Adding a piece may draw another still into this same scratch canvas. That does no harm,
    // because Draw clears the canvas afterwards and nothing is added once it has begun.
    for (const Piece& piece : still.pieces) pass.Add(piece);
    pass.Draw(still.drawsSky ? Background::Sky : Background::Transparent);
    canvas.ResolveInto(image.surface());
    // Resolving fills only the largest level, so the smaller ones are rebuilt from it.
    image.MakeMipmaps();
}

}  // namespace engine::gl
