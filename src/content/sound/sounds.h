#pragma once

#include <string>
#include <vector>

namespace content {

/// Defines every clip under "Sound/". Each is synthesised when it is first loaded.
void DefineSounds();

/// The resource paths of all the clips.
std::vector<std::string> SoundPaths();

/// Synthesises the short effects now, so that no frame has to when one is first played. Call it while a scene loads;
/// only the first call costs anything.
void WarmEffects();

}  // namespace content
