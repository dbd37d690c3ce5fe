#pragma once

#include <string>

#include "engine/core/object.h"

// What the game looks like from outside, for scripts.
namespace playtest {

/// The text of the field or text widget on the object, or else of the first one visible below it.
std::string TextOf(engine::Object& object);

/// JSON: the visible objects with their texts, from `top` down, or with none from the roots.
std::string DescribeTree(engine::Handle<engine::Object> top);

/// JSON: the scene, the open panels and the race.
std::string DescribeState();

}  // namespace playtest
