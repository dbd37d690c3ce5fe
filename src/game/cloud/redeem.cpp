#include "game/cloud/redeem.h"

#include <algorithm>
#include <set>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/local.h"
#include "game/cloud/backend.h"
#include "game/cloud/duihuanma.h"
#include "game/core/grant_coins.h"
#include "game/core/user_info.h"
#include "game/ui/frame/main_ui_manager.h"
#include "game/ui/tips/w_image_tip.h"

namespace game {
namespace {

namespace backend = protocol::backend;
using ShowError = std::function<void(std::optional<TextKey>)>;

/// The codes whose marks are on their way, so that none is sent twice at once.
struct MarksUnderway {
    std::set<std::string> codes;
};

std::set<std::string>& Underway() {
    return engine::Local<MarksUnderway>().codes;
}

/// The codes sent to be marked whose prizes are not yet paid: a JSON list, since the store holds no lists.
std::vector<std::string> PendingCodes() {
    const auto list = nlohmann::json::parse(store().GetText(UserInfo::REDEEMING), nullptr, false);
    std::vector<std::string> codes;
    if (!list.is_array()) return codes;
    for (const auto& code : list) {
        if (code.is_string()) codes.push_back(code.get<std::string>());
    }
    return codes;
}

void SetPendingCodes(const std::vector<std::string>& codes) {
    const auto text = nlohmann::json(codes).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    store().SetText(UserInfo::REDEEMING, codes.empty() ? "" : text);
}

bool IsPending(const std::string& code) {
    const std::vector<std::string> codes = PendingCodes();
    return std::find(codes.begin(), codes.end(), code) != codes.end();
}

/// Returns whether the code was pending.
bool Forget(const std::string& code) {
    std::vector<std::string> codes = PendingCodes();
    if (std::erase(codes, code) == 0) return false;
    SetPendingCodes(codes);
    return true;
}

void Grant(const Duihuanma& prize) {
    if (!prize.priceType || !prize.coinCount) return;
    const int count = *prize.coinCount;
    switch (*prize.priceType) {
        case Duihuanma::kPlayerLevel: return store().SetInt(UserInfo::LV, std::clamp(count, 1, UserInfo::kMaxLevel));
        case Duihuanma::kCar: return UserInfo::GrantCar(count);
        case Duihuanma::kCoins:
            GrantCoins(count, BonusSource::RedeemCode);
            if (MainUIManager::inst) W_ImageTip::ShowCoinsReceived(count);
    }
}

// The prize and the end of the wait are one change of the store, and so one save: a crash leaves either both or
// neither. A code that no longer waits has been paid, however often the server agrees.
void Pay(const std::string& code, const Duihuanma& prize) {
    if (!Forget(code)) return;
    Grant(prize);
    store().Flush();
}

// Others may have fetched the code as unused too. The server lets only one installation's mark succeed, and tells
// that one so again when it asks again.
void Claim(const std::string& code, const Duihuanma& prize, const ShowError& showError) {
    if (!Underway().insert(code).second) return;
    if (!IsPending(code)) {
        std::vector<std::string> codes = PendingCodes();
        codes.push_back(code);
        SetPendingCodes(codes);
        // On disk before the server can mark it, or a crash in between would lose the prize.
        if (!store().Save()) {
            Underway().erase(code);
            Forget(code);
            return showError(TextKey::giftCodeError);
        }
    }
    Duihuanma used;
    used.isGet = true;
    UserInfo::bmobPlexa()->Update(Duihuanma::TABLENAME, code, used, [code, prize, showError](const auto& answer) {
        Underway().erase(code);
        if (LogUpdate(answer)) return Pay(code, prize);
        // Any other failure may have come after the mark, so the code waits for the next chance.
        const bool beaten = answer.error == backend::kCodeAlreadyUsed;
        if (beaten || answer.error->starts_with(backend::kObjectNotFound)) Forget(code);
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
        // A code of this installation's own that has not been paid reads as used, but its prize is still due.
        if (answer.value.isGet == true && !IsPending(code)) return showError(TextKey::giftCodeObsolete);
        showError(std::nullopt);
        Claim(code, answer.value, showError);
    });
}

void ResumeRedeems() {
    for (const std::string& code : PendingCodes()) {
        if (Underway().contains(code)) continue;
        UserInfo::bmobPlexa()->Get<Duihuanma>(Duihuanma::TABLENAME, code, [code](const auto& answer) {
            if (QueryFailed(answer.error)) {
                if (answer.error->starts_with(backend::kObjectNotFound)) Forget(code);
                return;
            }
            if (IsPending(code)) Claim(code, answer.value, [](std::optional<TextKey>) {});
        });
    }
}

}  // namespace game
