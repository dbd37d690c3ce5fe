#pragma once

#include <string>

#include "content/cars/body/coachwork.h"
#include "content/cars/cockpit/cockpit_style.h"

namespace content {

/// Everything that makes one of the player's cars look like itself.
struct CarDesign {
    std::string name;
    Surface paint;
    BodyShape shape;
    WheelStyle wheels;
    void (*dress)(Coachwork& car);
    /// The right half of its badge, about the origin and at most one unit across.
    Outline emblem;
    /// The heights of the rear number plate and badge.
    float plateY, badgeY;
    CockpitStyle cockpit;
};

CarDesign Pivvet();
CarDesign Orlend();
CarDesign Skerrik();
CarDesign Brumlok();
CarDesign Velmere();
CarDesign Halvyn();
CarDesign Quorrax();
CarDesign Zevrith();

/// The design's emblem on a round plate of that diameter, facing -z; without the brand, the bare plate.
void AddBadge(MeshBuilder& mesh, const CarDesign& design, float diameter, bool branded);

}  // namespace content
