#include "game/cloud/redeem.h"

#include <algorithm>

#include "game/cloud/backend.h"
#include "game/cloud/duihuanma.h"
#include "game/core/grant_coins.h"
#include "game/core/user_info.h"
#include "game/ui/frame/main_ui_manager.h"
#include "game/ui/tips/w_image_tip.h"

namespace game {
namespace {

using ShowError = std::function<void(std::optional<TextKey>)>;

void Grant(const Duihuanma& prize) {
    if (!prize.priceType || !prize.coinCount) return;
    const int count = *prize.coinCount;
    store().Flush();  // The code is spent, so its prize must not wait for the next save.
    switch (*prize.priceType) {
        case Duihuanma::kPlayerLevel: return store().SetInt(UserInfo::LV, std::clamp(count, 1, UserInfo::kMaxLevel));
        case Duihuanma::kCar: return UserInfo::GrantCar(count);
        case Duihuanma::kCoins:
            GrantCoins(count, BonusSource::RedeemCode);
            if (MainUIManager::inst) W_ImageTip::ShowCoinsReceived(count);
    }
}

// Others may have fetched the code as unused too. The server lets only one of these writes succeed.
void Claim(const std::string& code, const Duihuanma& prize, const ShowError& showError) {
    Duihuanma used;
    used.isGet = true;
    UserInfo::bmobPlexa()->Update(Duihuanma::TABLENAME, code, used, [prize, showError](const auto& answer) {
        if (LogUpdate(answer)) return Grant(prize);
        const bool beaten = answer.error == protocol::backend::kCodeAlreadyUsed;
        showError(beaten ? TextKey::giftCodeObsolete : TextKey::giftCodeError);
    });
}

}  // namespace

void RedeemCode(const std::string& code, ShowError showError) {
    UserInfo::bmobPlexa()->Get<Duihuanma>(Duihuanma::TABLENAME, code, [code, showError](const auto& answer) {
        if (!MainUIManager::inst) return;
        if (code.empty()) return showError(TextKey::giftCodeNull);
        if (QueryFailed(answer.error)) return showError(TextKey::giftCodeError);
        LogFetched(answer.value.ToString());
        if (answer.value.isGet == true) return showError(TextKey::giftCodeObsolete);
        showError(std::nullopt);
        Claim(code, answer.value, showError);
    });
}

}  // namespace game
