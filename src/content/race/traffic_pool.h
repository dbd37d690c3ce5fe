#pragma once

namespace content {

/// Defines "AICars/<name>" for every traffic model.
void DefineTrafficTemplates();

/// Adds the pool "AICars" and a spawner for each lane to the scene.
void AddTraffic();

}  // namespace content
