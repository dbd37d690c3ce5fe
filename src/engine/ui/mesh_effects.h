#pragma once

#include "engine/ui/graphic.h"

namespace engine {

/// Puts a copy of the graphic behind it.
class Shadow : public MeshEffect {
public:
    explicit Shadow(Color color = {0, 0, 0, 0.5f}, vec2 offset = {0, -3}) : color_(color), offset_(offset) {}

    void ModifyMesh(std::vector<OverlayVertex>& vertices) override;

private:
    Color color_;
    vec2 offset_;
};

/// Rims the graphic by putting copies all round it; good for widths up to that of a letter's stroke.
class Outline : public MeshEffect {
public:
    explicit Outline(Color color = kBlack, float width = 2) : color_(color), width_(width) {}

    void ModifyMesh(std::vector<OverlayVertex>& vertices) override;

private:
    Color color_;
    float width_;
};

}  // namespace engine
