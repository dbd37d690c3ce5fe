#pragma once

#include "content/cars/body/panels.h"
#include "content/cars/body/wheel.h"

namespace content {

/// An outline projected onto the body. One that begins and ends at x = 0 is the right half of a figure in the middle.
struct Figure {
    View view;
    Outline outline;
    float rounding = 0;
};

Figure Oblong(View view, vec2 from, vec2 to, float rounding = 0);

/// Dresses a body with lamps, grilles, trim and wings. Everything is described on the right half and mirrored, and
/// what is too fine for the detail is left out. A figure on a higher layer covers those on lower ones.
class Coachwork {
public:
    Coachwork(BodyShape shape, const Surface& paint, Detail detail);

    const BodyShape& shape() const { return shape_; }
    const Surface& paint() const { return paint_; }
    bool Shows(Detail detail) const { return detail_ >= detail; }
    vec3 PointAt(View view, vec2 point) const { return body_.PointAt(view, point); }
    /// For parts that stand off the body.
    MeshBuilder& parts() { return parts_; }

    Figure Round(View view, vec2 centre, vec2 radii) const;

    void Patch(const Figure& figure, const Surface& surface, int layer = 1);
    /// The same on the glasshouse.
    void CabinPatch(const Figure& figure, const Surface& surface, int layer = 1);
    void Stripe(View view, const Outline& line, float width, const Surface& surface, int layer = 2);
    /// The gap between two panels.
    void Seam(View view, const Outline& line);
    /// A dark opening, crossed by level slats and set in a frame if one is given.
    void Grille(const Figure& figure, int slats, const Surface& slat = kPlastic, std::optional<Surface> frame = {});
    /// A lens that shines when the lights are on.
    void Headlamp(const Figure& figure, int layer = 3);
    void TailLamp(const Figure& figure, int layer = 3);
    /// A flat one, for a part that is not lofted.
    void TailLamp(vec3 centre, vec2 size);
    /// A rear plate whose marks pass for letters from a lane away.
    void NumberPlate(vec3 centre);

    void SideWindows(const Surface& frame = kGlossBlack);
    /// The seams and handle of a door between two places along z.
    void Door(float back, float front);
    void DoorHandle(float z);
    void DoorMirror(const Surface& cap);
    /// An air intake on the middle of the bonnet, with a mouth of that width and height at `z`.
    void Scoop(float z, vec2 mouth, const Surface& surface);
    void Exhaust(vec2 place, vec2 radii);
    /// A blade under the nose that reaches that far beyond it.
    void Splitter(float reach, const Surface& surface = kCarbon);
    void Skirt(const Surface& surface = kCarbon);
    /// The dark underside of the tail, up to a height, with fins.
    void Diffuser(float halfWidth, float top, int fins);
    /// A lip across the boot lid or the roof, whose trailing edge stands that high at `z`.
    void Spoiler(float z, float span, float height, const Surface& surface);
    /// An aerofoil with its trailing edge at (z, y),  on struts `strutX` from the middle.
    void Wing(vec2 trailingEdge, float span, float chord, float strutX, const Surface& surface, float endPlate = 0);

    /// The whole body, without its wheels.
    MeshBuilder Body() const;
    void AddWheels(MeshBuilder& mesh, const WheelStyle& style, const std::vector<float>& axles) const;
    /// The headlamps as they look lit, to be drawn over the body.
    MeshBuilder LitHeadlamps() const;
    /// The middle of each lamp and pipe on the right half.
    const Path& headlamps() const { return headlamps_; }
    const Path& tailLamps() const { return tailLamps_; }
    const Path& exhausts() const { return exhausts_; }
    /// The middle of the right-hand wheel on an axle.
    vec3 WheelCentre(float axle) const;

private:
    Outline Trace(const Figure& figure) const;
    float LiftOf(float layer) const;
    void CutArch(float axle);

    BodyShape shape_;
    Surface paint_;
    Detail detail_;
    Shell body_, cabin_;
    MeshBuilder parts_, litHeadlamps_;
    Path headlamps_, tailLamps_, exhausts_;
};

}  // namespace content
