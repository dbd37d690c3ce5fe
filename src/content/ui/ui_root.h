#pragma once

namespace content {

/// Defines "UIRoot", the canvas of all panels.
void DefineUiRoot();

/// The order of the game's canvases, from the bottom up.
enum CanvasOrder { kHudCanvas, kPanelCanvas, kNoticeCanvas, kLoadingCanvas, kAdvertCanvas };

}  // namespace content
