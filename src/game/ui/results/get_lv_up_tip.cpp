#include "game/ui/results/get_lv_up_tip.h"

#include "game/core/config/get_config.h"
#include "game/core/language/language_text.h"
#include "game/core/user_info.h"

namespace game {
namespace {

constexpr struct {
    int level;
    const char* picture;
} kFeatures[] = {{UserInfo::endlessLv, "malu02"},
                 {UserInfo::speedModeLv, "speed03"},
                 {UserInfo::networkModeLv, "wifi02"},
                 {UserInfo::danqiLv, "danqi_l"},
                 {UserInfo::shuangxiangLv, "shuangxiang"}};

}  // namespace

void GetLvUpTip::AnnounceUnlocks(int level) {
    for (const CarConfig& car : GetConfig::Inst().carsConfig().cars) {
        if (car.lvLock != level) continue;
        UIMgr::OpenMorePanel<GetLvUpTip>()->image->setSprite(UserInfo::GetCarSprite(std::to_string(car.ID)));
    }
    for (const auto& feature : kFeatures) {
        if (feature.level == level) CreateGongnengTip(feature.picture);
    }
}

void GetLvUpTip::CreateGongnengTip(const std::string& functionName) {
    GetLvUpTip& notice = *UIMgr::OpenMorePanel<GetLvUpTip>();
    notice.image->setSprite(UserInfo::GetFunctionSprite(functionName));
    notice.titleText->object().Get<LanguageText>()->SetLanguage(TextKey::featureUnlocked);
}

void GetLvUpTip::OnCreate() {
    WireButton(*this, okButton, [this] { object().Destroy(); });
}

}  // namespace game
