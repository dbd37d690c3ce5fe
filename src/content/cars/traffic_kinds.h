#pragma once

#include <string>

#include "content/cars/body/coachwork.h"

namespace content {

struct NamedPaint {
    const char* name;
    std::uint32_t hex;
};

struct TrafficKind {
    std::string name;
    /// Of the whole vehicle, which for some is more than the lofted body.
    vec3 size;
    BodyShape shape;
    void (*dress)(Coachwork& car);
    std::vector<NamedPaint> paints;
};

const std::vector<TrafficKind>& TrafficKinds();

}  // namespace content
