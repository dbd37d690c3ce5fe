#pragma once

#include <optional>

#include "content/modelling/mesh_builder.h"

namespace content {

enum class Binnacle { Pods, Arch, Angular };
enum class SteeringWheel { Round, Classic, Racing };
enum class Console { Screen, Gauges };

struct CockpitStyle {
    Binnacle binnacle = Binnacle::Arch;
    SteeringWheel wheel = SteeringWheel::Round;
    Console console = Console::Screen;
    bool roundVents = false;

    Color dash = Rgb(0x33363d);
    Color leather = Rgb(0x2b2d33);  ///< The lower dashboard and the doors.
    Color inlay = Rgb(0x9aa1ab);
    Color lining = Rgb(0x3a3d44);  ///< The pillars and the roof.
    Color rim = Rgb(0x2c2e34);
    Color accent = Rgb(0x3fc1ff);  ///< Stitching, and the light of the instruments.
    bool paleDials = false;

    /// How far the middle of the bonnet and the wings rise.
    float bulge = 0, wings = 0;
    bool scoop = false;
    std::optional<Color> stripes;
};

}  // namespace content
