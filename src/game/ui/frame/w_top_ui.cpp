/*
 * Shows the logo on all platforms but iOS.
 */
#include "game/ui/frame/w_top_ui.h"

#include "engine/host/host.h"

namespace game::inline Kelpra::inline Example {

void W_TopUI::InitUI() {
    LOGO->setShown(host().platform() != Platform::Ios);
}

}  // namespace game::inline Kelpra::inline Example
