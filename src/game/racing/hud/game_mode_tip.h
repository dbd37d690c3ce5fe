#pragma once

#include "engine/ui/text.h"

namespace game {

/// On the tip that tells the mission after the first countdown.
class GameModeTip : public engine::Component {
public:
    /// With a LanguageText beside it.
    engine::Handle<engine::Text> gameInfoText;

private:
    void OnStart() override;
};

}  // namespace game
