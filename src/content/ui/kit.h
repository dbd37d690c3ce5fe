#pragma once

// The vocabulary in which templates describe their screens. Every Add function makes one named child of its first
// argument, places it, and returns the widget that a panel's field wants:
//
//     Object& window = AddWindow(root, "Window", at::Centre({900, 600}), TextKey::tips);
//     AddLabel(window, "Question", at::Fill(60, 200, 60, 100), TextKey::exitTip);
//     panel.OKButton = AddButton(window, "OKButton", at::Bottom(theme::kButtonSize, {0, 50}), TextKey::ok);

#include "content/ui/kit/controls.h"
#include "content/ui/kit/elements.h"
#include "content/ui/kit/place.h"
#include "content/ui/kit/screens.h"
#include "content/ui/theme.h"
#include "engine/core/scene.h"
