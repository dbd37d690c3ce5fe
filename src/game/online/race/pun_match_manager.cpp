#include "game/online/race/pun_match_manager.h"

#include <algorithm>

#include "engine/ui/image.h"
#include "game/core/config/get_config.h"
#include "game/core/language/language_text.h"
#include "game/core/loading_manager.h"
#include "game/core/user_info.h"
#include "game/online/multiplayer.h"
#include "game/online/presentation.h"
#include "game/online/pun_player_prop.h"
#include "game/online/race/network_scores.h"
#include "game/online/race/network_view.h"
#include "game/online/results/network_jiesuan.h"
#include "game/online/results/network_summary.h"
#include "game/racing/driving/car_manager.h"
#include "game/racing/flow/match_ui_manger.h"
#include "game/racing/race_mode.h"
#include "game/racing/road/car_move_distance.h"
#include "game/racing/units.h"
#include "game/ui/results/jiesuan.h"
#include "game/ui/results/w_completed.h"

namespace game {
namespace {

/// The children of a row.
enum Column { kPlace, kName, kScore, kDistance, kTime, kCar };

bool IsPlayerCarTemplate(const std::string& path) {
    const std::vector<CarConfig>& cars = GetConfig::Inst().carsConfig().cars;
    return std::any_of(cars.begin(), cars.end(), [&](const CarConfig& car) { return path == ExteriorTemplate(car); });
}

template <class Key>
void SortHighestFirst(std::vector<PunMatchManager::Player>& players, Key PunMatchManager::Player::*key) {
    std::stable_sort(players.begin(), players.end(), [key](const auto& a, const auto& b) { return a.*key > b.*key; });
}

}  // namespace

void PunMatchManager::OnCreate() {
    inst = this;
}

void PunMatchManager::OnStart() {
    rankingCount = 1;
    matchUI = MatchUIManger::Inst();
    ground = CarMoveDistance::Inst()->object();
    carSprites = matchUI->NetworkScores->Get<NetworkScores>()->carSprites;
    for (int index = 0; index < NetworkScores::kRows; ++index) {
        Object& row = matchUI->NetworkScores->child(index);
        rankTextManager.push_back(row);
        if (MatchUIManger::ISNetworkRacingAndSpeed()) row.child(kCar).setShown(false);
    }
    ShowRowsInUse();

    PunPlayerProp::SetIsOver(LocalPlayer(), false);
    PunPlayerProp::SetIsFinish(LocalPlayer(), false);
    PunPlayerProp::SetIsFirstIn(CurrentRoom(), false);
    PunPlayerProp::SetScore(LocalPlayer(), 0);
    // The world room has no clock, and shows the distance in its place.
    const TextKey clockLabel = IsWorldRoom() ? TextKey::distance : TextKey::time;
    matchUI->timeWenziText->object().Get<LanguageText>()->SetLanguage(clockLabel);

    for (const services::NetworkObject& object : CurrentRoom().objects()) OnObjectCreated(object);
}

void PunMatchManager::OnFrame() {
    if (!Multiplayer().inRoom()) return;
    Publish();
    ShowRowsInUse();
    Order();
    FillRows();
}

void PunMatchManager::UpdateScore(int score) {
    PunPlayerProp::SetScore(LocalPlayer(), score);
}

void PunMatchManager::SendOver() {
    // The clock of an overtake match has run out by now, which says nothing; the results show the room's longest race.
    if (IsOnlineOvertakeMatch()) raceTime_ = matchUI->useTime;
    // The others settle the result on this word, so the last time and distance must not come after it.
    Publish();
    PunPlayerProp::SetIsOver(LocalPlayer(), true);
}

float PunMatchManager::TrafficZ() const {
    constexpr float kLead = 300;
    return PunPlayerProp::GetDistance(*distancelst.at(0).MPhotonPlayer) + ground->position().z + kLead;
}

void PunMatchManager::Publish() {
    PunPlayerProp::SetTime(LocalPlayer(), raceTime_.value_or(matchUI->times()));
    PunPlayerProp::SetDistance(LocalPlayer(), std::max(0.0f, -ground->position().z) / UserInfo::photonCarPosScale);
    PunPlayerProp::SetSpeed(LocalPlayer(), CarManager::Inst()->speed);
}

void PunMatchManager::ShowRowsInUse() {
    for (std::size_t index = 0; index < rankTextManager.size(); ++index) {
        rankTextManager[index]->setShown(index < CurrentRoom().players().size());
    }
}

void PunMatchManager::Order() {
    lst.clear();
    for (const services::PlayerRef& player : CurrentRoom().players()) {
        lst.push_back({player, player->nickName(), PunPlayerProp::GetScore(*player), PunPlayerProp::GetCarID(*player),
                       PunPlayerProp::GetTime(*player), PunPlayerProp::GetDistance(*player)});
    }
    distancelst = lst;
    SortHighestFirst(distancelst, &Player::Distance);
    if (IsOnlineRaceToFinish()) {
        lst = distancelst;
    } else {
        SortHighestFirst(lst, &Player::Score);
    }
}

void PunMatchManager::FillRows() {
    for (std::size_t index = 0; index < lst.size(); ++index) {
        const Player& player = lst[index];
        if (index < NetworkScores::kRows) FillRow(*rankTextManager[index], player);
        if (!player.MPhotonPlayer->isLocal()) continue;
        rankingCount = static_cast<int>(index) + 1;
        matchUI->worldRankingText->setText(fmt::format("{}/{}", rankingCount, lst.size()));
    }
}

void PunMatchManager::FillRow(Object& row, const Player& player) const {
    const auto text = [&](int column) { return row.child(column).Get<Text>(); };
    text(kName)->setPlainText(player.Name);
    text(kScore)->setText(std::to_string(player.Score));
    text(kDistance)->setText(fmt::format("{:.2f}KM", player.Distance * kKmPerUnit));
    text(kTime)->setText(fmt::format("{:.1f}s", player.Time));
    row.child(kCar).Get<Image>()->setSprite(carSprites.at(player.CarID));
    for (int column = kPlace; column <= kTime; ++column) text(column)->setColor(RowColor(*player.MPhotonPlayer));
}

void PunMatchManager::OnPlayerLeftRoom(const services::PlayerRef&) {
    ShowRowsInUse();
}

// A client that was stalled gets several seconds of news in one frame. The result must be read the moment the last
// player arrives, before a later notice resets a score or takes a player away.
void PunMatchManager::OnPlayerChanged(const services::PlayerRef&) {
    const auto results = UIMgr::GetPanel<W_Completed>();
    if (!results || Jiesuan::inst->isFinishi || !Jiesuan::GetIsFinish()) return;
    Order();
    NetworkSummary::NetworUpdataRanking(*results->players);
}

void PunMatchManager::OnObjectCreated(const services::NetworkObject& object) {
    // Until the board has started, objects wait in the room's list.
    if (!matchUI || object.id.owner == LocalPlayer().actorNumber() || !IsPlayerCarTemplate(object.templateName)) return;
    Instantiate(object.templateName).Get<NetworkView>()->Bind(object.id);
}

void PunMatchManager::OnDisconnected() {
    // The race is over and paid, and the results have their own way home.
    if (UIMgr::GetPanel<W_Completed>() || FindComponent<NetworkJiesuan>()) return;

    if (const auto context = LoadingManager::Inst()) context->logText->setText("ERROR OnConnectionFail");
    UserInfo::CloseAllUI();
    ShowDisconnectedTip();
    LoadSceneOnline(LoadingManager::kMenuScene);
}

}  // namespace game
