/*
 * Adds two small labels to the bottom corners of the canvas's safe area and hands both to the
 * loading manager, the log one hidden at first.
 */
#include "content/online/online.h"
#include "content/ui/kit.h"
#include "game/core/loading_manager.h"

namespace content {

using namespace engine;

void AddConnectionReadout(Object& canvas, game::LoadingManager& context) {
    Object& area = AddSafeArea(canvas);
    constexpr theme::Type kSmall = theme::kBody.Sized(22).Raised();
    context.pingText = AddLabel(area, "pingText", at::BottomLeft({400, 28}, {16, 2}), {}, kSmall.Left());
    context.logText = AddLabel(area, "logText", at::BottomRight({400, 28}, {16, 2}), {}, kSmall.Right());
    context.logText->setShown(false);
}

}  // namespace content
