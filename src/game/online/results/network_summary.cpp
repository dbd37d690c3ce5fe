/*
 * Ranks the players on the results panel and derives from that the headline, the ranked result and
 * the end of the waiting. Each call builds a fresh Table, which reads the room type, the race mode
 * and whether all have arrived just once, so one filling cannot mix two states. The ranking starts
 * from the lists that PunMatchManager::Order made, so a caller that reacts to a change must
 * refresh those first.
 */
#include "game/online/results/network_summary.h"

#include <algorithm>

#include "engine/ui/image.h"
#include "game/core/language/get_language.h"
#include "game/core/loading_manager.h"
#include "game/core/user_info.h"
#include "game/online/multiplayer.h"
#include "game/online/presentation.h"
#include "game/online/pun_player_prop.h"
#include "game/online/pun_turn_manager.h"
#include "game/online/race/pun_match_manager.h"
#include "game/racing/race_mode.h"
#include "game/ui/results/jiesuan.h"
#include "game/ui/results/w_completed.h"

namespace game {
namespace {

using Record = PunMatchManager::Player;

/// The children of a row.
enum Column { kName, kValue, kCar };

// Indexed by row, so the first entry belongs to the top place. Announce gives no place headline
// beyond the last entry.
constexpr struct {
    TextKey words;
    Color color;
} kPlaces[] = {{TextKey::first, kYellow},
               {TextKey::second, kWhite},
               {TextKey::third, kWhite},
               {TextKey::fourth, kGrey},
               {TextKey::fifth, kGrey}};

// Asks for the player's property at the time of the call, while the record's Time dates from the
// board's last ordering.
bool HasFinished(const Record& record) {
    return PunPlayerProp::GetIsFinish(*record.MPhotonPlayer);
}

/// One filling of the table and of the headline above it.
class Table {
public:
    void Fill(Object& players) {
        const std::vector<Record> order = Order();
        for (int index = 0; index < players.childCount(); ++index) {
            if (std::size_t(index) >= order.size()) {
                // Rows without a player are destroyed, not hidden, so later fillings cannot use
                // them again.
                players.child(index).Destroy();
                continue;
            }
            FillRow(players.child(index), order[index]);
            if (order[index].MPhotonPlayer->isLocal()) Announce(index, order[index]);
        }
        if (!toFinish_) ShowLongestTime(order);
        // Comes after the rows, since Announce must have set iswin before EndWaiting calls
        // SetChengjiu.
        if (allArrived_) EndWaiting();
    }

private:
    /// Finishers by time, then the rest by distance; ties in the order of the player list.
    std::vector<Record> Order() const {
        if (!toFinish_) return board_.lst;
        std::vector<Record> order = board_.distancelst;
        // The stable partition keeps the distance order among those who have not finished, and the
        // sort below leaves them alone. With A finished in 62.1 s, B in 60.4 s and C still
        // driving, the result is B, A, C.
        const auto rest = std::stable_partition(order.begin(), order.end(), HasFinished);
        std::sort(order.begin(), rest, [](const Record& a, const Record& b) {
            // The actor number settles equal times, so clients with the same records agree;
            // std::sort alone promises no order for ties.
            return std::pair(a.Time, a.MPhotonPlayer->actorNumber()) <
                   std::pair(b.Time, b.MPhotonPlayer->actorNumber());
        });
        return order;
    }

    std::string Value(const Record& record) const {
        if (!toFinish_) return std::to_string(record.Score);
        if (!allArrived_) return fmt::format("{:.2f}s", record.Time);
        // The time of a player who has not finished is no result, so a word takes its place once
        // all have arrived.
        return HasFinished(record) ? UserInfo::SecondToDate(record.Time, false)
                                   : GetLanguage::GetLanguageString(TextKey::unfinished);
    }

    void FillRow(Object& row, const Record& record) const {
        row.child(kName).Get<Text>()->setPlainText(record.Name);
        row.child(kValue).Get<Text>()->setText(Value(record));
        row.child(kCar).Get<Image>()->setSprite(board_.carSprites.at(record.CarID));
        for (const Column column : {kName, kValue}) {
            row.child(column).Get<Text>()->setColor(RowColor(*record.MPhotonPlayer));
        }
    }

    void Announce(std::size_t index, const Record& local) {
        // In a match by score the places can still change until all have arrived, so the headline
        // waits for that. A race to the finish shows the place at once.
        if (roomType_ == RoomType::DEFAULT && (toFinish_ || allArrived_) && index < std::size(kPlaces)) {
            Headline(kPlaces[index].words);
            panel_.resultText->setColor(kPlaces[index].color);
        }
        if (toFinish_ && index == 0) StartTheOthersCountdown();
        if (!allArrived_) return;

        // Runs after the place headline in order to replace it. In a ranked room victory or defeat
        // then replaces this one in turn.
        if (toFinish_ && !HasFinished(local)) HeadlineLoss(TextKey::unfinished);
        if (roomType_ != RoomType::RANKING) return;
        progression_.iswin = index == 0;
        if (progression_.iswin) {
            Headline(TextKey::victory);
        } else {
            HeadlineLoss(TextKey::defeat);
        }
    }

    void Headline(TextKey words) { panel_.resultText->setText(GetLanguage::GetLanguageString(words)); }

    void HeadlineLoss(TextKey words) {
        Headline(words);
        panel_.ShowAsLost();
    }

    void StartTheOthersCountdown() {
        // The panel's flag stops repeats by this client, and the room's property stops a client
        // that takes the top row after another has started the countdown.
        if (panel_.isFirst || PunPlayerProp::GetIsFirstIn(CurrentRoom())) return;
        PunTurnManager::SendMove(PunTurnManager::EvCountdown, {}, services::Receivers::Others);
        panel_.isFirst = true;
        PunPlayerProp::SetIsFirstIn(CurrentRoom(), true);
    }

    /// Of those at the results, who publish their race time there; the others' "time" is still their clock.
    void ShowLongestTime(const std::vector<Record>& order) {
        float longest = 0;
        for (const Record& record : order) {
            // With 80.2 and 95.5 from two players at the results and a third still racing, the
            // text shows 95.50s. With nobody there it shows 0.00s.
            if (PunPlayerProp::GetIsOver(*record.MPhotonPlayer)) longest = std::max(longest, record.Time);
        }
        panel_.countDownText->setText(fmt::format("{:.2f}s", longest));
    }

    void EndWaiting() {
        // From here on PunMatchManager::OnPlayerChanged returns early, so later changes of a
        // player no longer refill the table.
        progression_.isFinishi = true;
        if (panel_.networkTipText) panel_.networkTipText->setShown(false);
        panel_.isCountDown = false;
        panel_.countDownText->setEnabled(false);

        // A ranked room's menu waits for the tier change, so that going home cannot lose or dodge it.
        if (roomType_ == RoomType::RANKING) return progression_.SetChengjiu();
        panel_.menu->setShown(true);
    }

    // Bound when the Table is built, so the board, the results panel and Jiesuan must exist by
    // then.
    const PunMatchManager& board_ = *PunMatchManager::inst;
    W_Completed& panel_ = *UIMgr::GetPanel<W_Completed>();
    Jiesuan& progression_ = *Jiesuan::inst;
    const RoomType roomType_ = LoadingManager::Inst()->roomtype;
    const bool toFinish_ = IsOnlineRaceToFinish();
    const bool allArrived_ = Jiesuan::GetIsFinish();
};

}  // namespace

void NetworkSummary::NetworUpdataRanking(Object& players) {
    // Without the room nobody is left to wait for, which must not count as a win. The table stays as it was.
    if (Multiplayer().inRoom()) Table().Fill(players);
}

}  // namespace game
