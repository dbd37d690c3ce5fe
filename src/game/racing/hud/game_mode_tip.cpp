/*
 * Fills in the mission as the tip starts: a career level's text is built from its data, an online
 * race gets one of two phrases, and other modes keep the existing text.
 */
#include "game/racing/hud/game_mode_tip.h"

#include "game/core/language/language_text.h"
#include "game/core/user_info.h"
#include "game/racing/race_mode.h"

namespace game {

void GameModeTip::OnStart() {
    LanguageText& localised = *gameInfoText->object().Get<LanguageText>();
    if (IsCareer()) {
        gameInfoText->setText(UserInfo::GetGameInfoStr(RaceLevel(), localised));
    } else if (IsOnline()) {
        localised.SetLanguage(IsOnlineRaceToFinish() ? LanguageTextEnum::firstFinish : LanguageTextEnum::moreScore);
    }
}

}  // namespace game
