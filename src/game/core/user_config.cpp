#include "game/core/user_config.h"

#include "game/core/settings.h"

namespace game {

UserConfig::UserConfig(const Settings& settings)
    : languageType(static_cast<LanguageType>(settings.Choice("language", kLanguageNames))),
      m_curQudao(static_cast<QUDAO>(settings.Choice("channel", kQudaoNames))),
      curADType(static_cast<ADTYPE>(settings.Choice("adNetwork", kAdTypeNames))),
      isBrand(settings.Flag("isBrand")) {}

void UserConfig::setCurQudao(QUDAO channel) {
    m_curQudao = channel;
    curADType = channel == QUDAO::_Vorn ? ADTYPE::_Vorn : ADTYPE::CHUANSHANJIA;
}

void UserConfig::OnStart() {}

}  // namespace game
