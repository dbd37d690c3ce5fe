#pragma once

#include "engine/ui/text.h"
#include "game/core/panels/game_panel.h"

namespace game {

/// The notice of one unlocked car or feature. Several may stand at once, so the panel manager tracks none of them.
class GetLvUpTip : public Component {
public:
    static constexpr const char* NAME = "GetLvUpTip";

    /// One notice for each car that a player of that level may newly buy.
    static void AnnounceCars(int level);
    /// One notice for each feature that opens at that level.
    static void AnnounceFeatures(int level);

    Handle<Image> image;
    Handle<Text> titleText;
    Handle<Button> okButton;

private:
    void OnCreate() override;
};

}  // namespace game
