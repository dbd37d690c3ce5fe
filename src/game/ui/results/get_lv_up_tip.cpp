/*
 * Matches the stored level against the unlock level of each car and of five features, and opens a
 * separate notice for every match. The new level must therefore be stored before AnnounceUnlocks
 * is called.
 */
#include "game/ui/results/get_lv_up_tip.h"

#include "game/core/config/get_config.h"
#include "game/core/language/language_text.h"
#include "game/core/user_info.h"

namespace game {

void GetLvUpTip::AnnounceUnlocks() {
    for (const CarConfig& car : GetConfig::Inst().carsConfig().cars) {
        // Equality, not "at least": a car locked until level 3 is announced at level 3 and not
        // again at level 4.
        if (car.lvLock != UserInfo::lv()) continue;
        UIMgr::OpenMorePanel<GetLvUpTip>()->image->setSprite(UserInfo::GetCarSprite(std::to_string(car.ID)));
    }
    CreateGongnengTip(UserInfo::endlessLv, "malu02");
    CreateGongnengTip(UserInfo::speedModeLv, "speed03");
    CreateGongnengTip(UserInfo::networkModeLv, "wifi02");
    CreateGongnengTip(UserInfo::danqiLv, "danqi_l");
    CreateGongnengTip(UserInfo::shuangxiangLv, "shuangxiang");
}

void GetLvUpTip::CreateGongnengTip(int featureLv, const std::string& functionName) {
    if (featureLv != UserInfo::lv()) return;
    GetLvUpTip& notice = *UIMgr::OpenMorePanel<GetLvUpTip>();
    notice.image->setSprite(UserInfo::GetFunctionSprite(functionName));
    // Only features set the title. A car's notice keeps the one it was made with.
    notice.titleText->object().Get<LanguageText>()->SetLanguage(TextKey::featureUnlocked);
}

void GetLvUpTip::OnCreate() {
    WireButton(*this, okButton, [this] { object().Destroy(); });
}

}  // namespace game
