#pragma once

namespace engine {
class Object;
}

namespace content {

/// Gives the object the ad manager, and the canvas "Adverts" on which the placeholder adverts appear.
void AddAdverts(engine::Object& root);

}  // namespace content
