#pragma once

#include <array>

#include "engine/render/gl/image.h"
#include "engine/render/still.h"

namespace engine::gl {

enum class Background { Sky, Transparent, Keep };

/// One view of some pieces. Solid ones go first, by queue and from near to far, so that few pixels are shaded twice;
/// then the sky fills what is left, and whatever blends goes over it from far to near.
class ScenePass {
public:
    ScenePass(const Viewpoint& viewpoint, Atmosphere atmosphere, const Surface& surface);

    /// Leaves out a piece that is out of sight or lacks its mesh or material.
    void Add(Piece piece);
    void Draw(Background background);

    /// Draws each piece in every way it may be drawn, into one pixel. A piece may lack its mesh.
    void Rehearse(const std::vector<Piece>& pieces);

private:
    struct Entry {
        Piece piece;
        float distance;
    };

    /// How a piece meets what has been drawn before it.
    enum class Layering { Solid, Dissolving, SeeThrough };

    void Begin();
    void DrawSky();
    void DrawPiece(const Piece& piece, Layering layering);

    Viewpoint viewpoint_;
    Atmosphere atmosphere_;
    Surface surface_;
    mat4 worldToClip_;
    std::array<vec4, 6> frustum_;
    float dissolveStart_;
    std::vector<Entry> solid_;
    std::vector<Entry> dissolving_;
    std::vector<Entry> seeThrough_;
};

/// Draws with smooth edges into `image`. It must not be called from within another pass.
void DrawStill(const Still& still, Image& image);

}  // namespace engine::gl
