#pragma once

#include "engine/ui/text.h"
#include "game/core/panels/game_panel.h"

namespace game {

/// The notice of one unlocked car or feature. Several may stand at once, so the panel manager tracks none of them.
class GetLvUpTip : public Component {
public:
    static constexpr const char* NAME = "GetLvUpTip";

    /// Opens one notice for each car and each feature that the stored level unlocks.
    static void AnnounceUnlocks();

    Handle<Image> image;
    Handle<Text> titleText;
    Handle<Button> okButton;

private:
    static void CreateGongnengTip(int featureLv, const std::string& functionName);

    void OnCreate() override;
};

}  // namespace game
