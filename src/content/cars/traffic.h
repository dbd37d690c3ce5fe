#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/object.h"

namespace content {

/// One kind of traffic in one colour. It stands on the ground about its origin, nose to +z.
struct TrafficModel {
    std::string name;  ///< Unique, such as "VanWhite".
    engine::vec3 size;
    /// Adds the look below `car` and returns the hazard lights: hidden, and blinking whenever they are shown.
    std::function<engine::Object&(engine::Object& car)> build;
};

/// Common kinds come in more colours, so that an even draw from the list gives a likely mix.
const std::vector<TrafficModel>& TrafficModels();

}  // namespace content
