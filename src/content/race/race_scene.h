#pragma once

namespace content {

/// Defines the race scenes "001" to "003" and the templates of their pools.
void DefineRaceScenes();

}  // namespace content
