#pragma once

#include "game/core/game_inst.h"
#include "game/core/modes.h"

namespace game {

class Settings;

/// What this build is: its channel, ad network, first language and look. It starts the logging and the analytics.
class UserConfig : public GameInst<UserConfig> {
public:
    static constexpr const char* serverVersion = "1.2.14";

    UserConfig() = default;
    /// Throws for a name that is no channel, ad network or language.
    explicit UserConfig(const Settings& settings);

    LanguageType languageType = LanguageType::CHINESE;
    QUDAO m_curQudao = QUDAO::_Vorn;
    ADTYPE curADType = ADTYPE::ANYSDK_YOMOB;
    bool isBrand = true;

    QUDAO curQudao() const { return m_curQudao; }
    /// Also picks the ad network that goes with the channel.
    void setCurQudao(QUDAO channel);

protected:
    void OnStart() override;
};

}  // namespace game
