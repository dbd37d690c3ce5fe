/*
 * Turns the named settings into enum values and, at start, passes the keys and the channel's name
 * to logging and analytics.
 */
#include "game/core/user_config.h"

#include "game/ads/analytics.h"
#include "game/ads/app_logger.h"
#include "game/core/settings.h"

namespace game {

// Choice returns a position, so each name list must keep the order of its enum.
UserConfig::UserConfig(const Settings& settings)
    : languageType(static_cast<LanguageType>(settings.Choice("language", kLanguageNames))),
      m_curQudao(static_cast<QUDAO>(settings.Choice("channel", kQudaoNames))),
      curADType(static_cast<ADTYPE>(settings.Choice("adNetwork", kAdTypeNames))),
      isBrand(settings.Flag("isBrand")) {}

void UserConfig::setCurQudao(QUDAO channel) {
    m_curQudao = channel;
    // Overrides the adNetwork setting; a channel other than _Vorn gets CHUANSHANJIA.
    curADType = channel == QUDAO::_Vorn ? ADTYPE::_Vorn : ADTYPE::CHUANSHANJIA;
}

void UserConfig::OnStart() {
    const std::string channel(NameOf(m_curQudao));
    AppLogger::init(settings().Text("keys.logging"), channel);
    Analytics::Start(settings().Text("keys.analytics"), channel);
}

}  // namespace game
