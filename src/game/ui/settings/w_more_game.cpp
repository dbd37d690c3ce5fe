/*
 * Opens the store page that suits the device and the channel, and reports the click to both
 * analytics services.
 */
#include "game/ui/settings/w_more_game.h"

#include "engine/host/host.h"
#include "game/ads/analytics.h"
#include "game/ads/app_logger.h"
#include "game/core/links.h"
#include "game/core/user_config.h"

namespace game::inline Kelpra::inline Example {
namespace {

const char* StoreLinkSetting(QUDAO channel) {
    // Tested before the channel, so on iOS the channel has no influence on the link.
    if (host().platform() == Platform::Ios) return "links.appStore";
    switch (channel) {
        case QUDAO::应用宝: return "links.yingyongbao";
        case QUDAO::好游快爆: return "links.haoyoukuaibao";
        // Channels without a case of their own share this link.
        default: return "links.tapTap";
    }
}

void OpenStorePage() {
    const QUDAO channel = UserConfig::Inst()->curQudao();
    OpenLink(StoreLinkSetting(channel));

    // The event name ends in the channel's name, so clicks are counted per channel, even on iOS
    // where the link is the same.
    const std::string event = "MoreGame_Torvix_" + std::string(NameOf(channel));
    AppLogger::onEvent(event);
    Analytics::Event(event);
}

}  // namespace

void W_MoreGame::InitUI() {
    OnClick(MoreGameButton, OpenStorePage);
}

}  // namespace game::inline Kelpra::inline Example
