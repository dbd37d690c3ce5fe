#pragma once

namespace content {

/// Defines "AICars/<name>" for every traffic model, and its streamed twin "AICars_photon/<name>_photon".
void DefineTrafficTemplates();

/// Adds the pool "AICars" and a spawner for each lane to the scene.
void AddTraffic();

}  // namespace content
