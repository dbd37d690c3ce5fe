/*
 * Works on the W_Completed panel of the same object, which holds the widgets and the counters that
 * OnFrame advances. The experience count and the ranked move are separate paths, and both end by
 * showing the menu. SetChengjiu hands the match to RankedOutcome, whose callbacks start the move
 * on the screen and report the end of the backend's work. These two may finish in either order, so
 * tierStepsLeft_ counts them down and the last one shows the menu.
 */
#include "game/ui/results/jiesuan.h"

#include "engine/core/time.h"
#include "engine/motion/routine.h"
#include "game/ads/ads_test.h"
#include "game/ads/analytics.h"
#include "game/core/loading_manager.h"
#include "game/core/user_info.h"
#include "game/online/multiplayer.h"
#include "game/online/pun_player_prop.h"
#include "game/online/results/network_summary.h"
#include "game/online/results/ranked_outcome.h"
#include "game/ui/tips/w_image_tip.h"

namespace game {
namespace {

constexpr float kSecondsPerPoint = 0.02f;
constexpr float kTierSuspenseSeconds = 2;
/// The tier's children from this one on hold the places of kFewestStars stars, of one more, and so on.
constexpr int kFirstStarLayout = 1;
constexpr int kFewestStars = 3;
constexpr int kStarLayouts = 3;

}  // namespace

bool Jiesuan::GetIsFinish() {
    const auto& players = CurrentRoom().players();
    return std::all_of(players.begin(), players.end(),
                       [](const auto& each) { return PunPlayerProp::GetIsOver(*each); });
}

void Jiesuan::OnCreate() {
    inst = this;
    results_ = object().Get<W_Completed>();
}

void Jiesuan::OnFrame() {
    const LoadingManager& context = *LoadingManager::Inst();
    // In a world room nothing below runs, the video button and the countdown included.
    if (context.inWorldRoom()) return;

    if (results_->isSetExp) CountExperience();
    if (context.gameMode == GAMEMODE::NETWORK && !isFinishi) {
        NetworkSummary::NetworUpdataRanking(*results_->players);
        // The connection may have gone before these results opened.
        if (!Multiplayer().inRoom()) OnDisconnected();
    }
    results_->doubleButton->setShown(results_->isWatchDouble && AdsTest::Inst()->IsShowAD(ADS::SUMMARY));
    if (results_->isCountDown) RunCountdown();
}

void Jiesuan::OnDisconnected() {
    results_->networkTipText->setShown(false);
    results_->menu->setShown(true);
}

void Jiesuan::CountExperience() {
    W_Completed& bar = *results_;
    // Tested before a point is added, so a last point that also completes a level still reaches
    // LevelUp. The count then stops on the next frame.
    if (bar.curExp >= bar.lastExp) return StopCounting();

    expTimes += deltaTime();
    if (expTimes >= kSecondsPerPoint) {
        // The timer restarts from zero and a frame adds one point at most. Frames of 50 ms thus
        // give 20 points a second, not 50.
        expTimes = 0;
        ++bar.curExp;
    }
    // lvExp is the total at which the shown level ends, so reaching it exactly is enough.
    if (bar.curExp >= bar.lvExp) LevelUp();
    bar.SetExpShow();
}

void Jiesuan::LevelUp() {
    const int level = results_->lv + 1;
    // Stored before the rewards and the tip, so that whatever they read from the store is already
    // the new level.
    store().SetInt(UserInfo::LV, level);
    results_->ShowLevel(level);
    // At the top level the count ends here, even if lastExp has not been reached.
    if (level == UserInfo::kMaxLevel) StopCounting();
    results_->GetRewards();
    W_ImageTip::ShowLevelUp();
    Analytics::SetUserLevel(level);
}

void Jiesuan::StopCounting() {
    results_->isSetExp = false;
    results_->menu->setShown(true);
}

void Jiesuan::RunCountdown() {
    // Clamped at zero, which also clears isCountDown, so the last frame of the countdown writes 0.
    // The text drops the fraction: 2.9 reads 2.
    results_->countDown = std::max(0.0f, results_->countDown - deltaTime());
    results_->isCountDown = results_->countDown > 0;
    results_->countDownText->setText(std::to_string(static_cast<int>(results_->countDown)));
}

void Jiesuan::SetChengjiu() {
    // Both callbacks hold a handle and test it, because the results may be gone by the time they
    // are called.
    const auto onMoved = [self = Handle(this)](Standing before, Standing after) {
        if (self) self->BeginTierChange(before, after);
    };
    const auto onEnd = [self = Handle(this)] {
        if (!self) return;
        // Without the row there is no move to wait for.
        if (self->tierStepsLeft_ == 0) return self->results_->menu->setShown(true);
        self->FinishTierStep();
    };
    RankedOutcome::Settle(iswin, onMoved, onEnd);
}

void Jiesuan::BeginTierChange(Standing before, Standing after) {
    tierStepsLeft_ = 2;  // The backend's answer, and the move on the screen.
    results_->carImage->setShown(false);
    results_->chengjiuObj->setShown(true);
    ShowStanding(before);
    StartRoutine(SetStar(after));
}

Routine Jiesuan::SetStar(Standing after) {
    co_await Seconds{kTierSuspenseSeconds};
    ShowStanding(after);
    SoundManager::Play(iswin ? SoundManager::AudioClips::victory : SoundManager::AudioClips::defeat);
    // Not sooner: the opponent's table may still be reading the score.
    PunPlayerProp::SetScore(LocalPlayer(), 0);
    FinishTierStep();
}

void Jiesuan::FinishTierStep() {
    if (--tierStepsLeft_ == 0) results_->menu->setShown(true);
}

void Jiesuan::ShowStanding(Standing standing) {
    const int places = UserInfo::xings.at(standing.tier);
    const int lit = std::min(standing.stars, places);
    // Stars lit in the same tier stay in place: from 2 to 3 only the third is made, from 3 to 2
    // only the third is destroyed. Another tier uses other positions, so none are kept.
    const int kept = standing.tier == chengjiu ? std::min(lit, results_->stars->childCount()) : 0;
    chengjiu = standing.tier;
    xing = standing.stars;

    results_->chengjiuText->setText(UserInfo::TierTitle(chengjiu));
    // With 5 places and 7 stars, five are lit and the text reads X7.
    results_->starCountText->setText(xing > places ? fmt::format("X{}", xing) : "");
    for (int i = 0; i < kStarLayouts; ++i) {
        results_->chengjiuObj->child(kFirstStarLayout + i).setShown(kFewestStars + i == places);
    }

    // 3 places use child 1, 4 use child 2 and 5 use child 3. The tier table must stay within 3 to
    // 5, or this picks a child that is no star layout.
    const Object& layout = results_->chengjiuObj->child(kFirstStarLayout + places - kFewestStars);
    for (int i = kept; i < results_->stars->childCount(); ++i) results_->stars->child(i).Destroy();
    for (int i = kept; i < lit; ++i)
        Instantiate(kStarTemplate, results_->stars).setPosition(layout.child(i).position());
}

}  // namespace game
