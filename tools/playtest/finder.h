#pragma once

#include <string>

#include "engine/core/object.h"

// In a path such as "W_Over/CoinButton" each name is searched for at any depth below the one before.
namespace playtest {

/// The first object at the path that `reach` takes in.
engine::Handle<engine::Object> FindObject(std::string_view path, engine::Reach reach = engine::Reach::Visible);

/// Throws, saying whether it is hidden or missing, unless the path leads to a visible object.
engine::Object& VisibleObject(const std::string& path);

/// A point of the screen where a finger reaches the widget. Throws, saying why, when it is disabled or covered.
engine::vec2 PointToTouch(engine::Object& widget);

}  // namespace playtest
