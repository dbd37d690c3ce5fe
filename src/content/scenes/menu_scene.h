#pragma once

namespace content {

/// Defines the scene "UI".
void DefineMenuScene();

}  // namespace content
