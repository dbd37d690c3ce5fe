#pragma once

namespace content {

/// Defines the templates of what interrupts or ends a race, and of the tips about coins.
void DefineRewardPanels();

}  // namespace content
