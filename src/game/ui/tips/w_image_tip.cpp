/*
 * Fills one shared pop-up for five kinds of coin message and carries out what its buttons offer.
 * Each opener gets a blanked tip from Open, writes its figures into mData and then calls SetTip,
 * which words the panel from those figures and decides which buttons show. From then on
 * mData.tipType steers the rest: what OK pays, which ad slot the video uses and whether news of
 * coins has to wait.
 */
#include "game/ui/tips/w_image_tip.h"

#include "game/ads/ads_test.h"
#include "game/ads/analytics.h"
#include "game/core/grant_coins.h"
#include "game/core/language/get_language.h"
#include "game/core/loading_manager.h"
#include "game/core/user_info.h"
#include "game/ui/modes/w_choose_scene.h"
#include "game/ui/results/lv_manager.h"
#include "game/ui/results/rewards.h"
#include "game/ui/results/w_completed.h"

namespace game::inline Kelpra::inline Example {
namespace {

using TipType = W_ImageTip::TipType;

/// How often news of coins looks again whether the reward in its way has been taken.
constexpr float kNewsRetrySeconds = 0.5f;

// GetCoin and BuyScene also end up at LVUP, but SetTip clears isMovie for both, which keeps their
// video button hidden.
ADS SlotOf(TipType type) {
    if (type == TipType::NOCOIN) return ADS::REWARD;
    return type == TipType::Offline ? ADS::OFFLINEREWARD : ADS::LVUP;
}

std::string Gain(int coins) {
    return fmt::format("+{}", coins);
}

}  // namespace

W_ImageTip& W_ImageTip::Open(UILevel level) {
    W_ImageTip& tip = *UIMgr::OpenPanel<W_ImageTip>(level);
    // A panel that was already open still holds the last message's figures, and an opener sets
    // only the ones it needs.
    tip.mData = {};
    return tip;
}

void W_ImageTip::ShowCoinsReceived(int coins) {
    // The news is of coins already paid. Filling the open tip with it would throw away a reward still to be taken,
    // such as the next level's while the video of the last one has just paid.
    if (const auto open = UIMgr::GetPanel<W_ImageTip>(); open && open->holdsReward()) {
        // The retry runs the whole check again, so the news is put off by another half second for
        // as long as a level-up or offline tip stays open.
        LoadingManager::Inst()->After(kNewsRetrySeconds, [coins] { ShowCoinsReceived(coins); });
        return;
    }
    W_ImageTip& tip = Open();
    tip.mData.reward = coins;
    tip.SetTip(TipType::GetCoin);
}

void W_ImageTip::ShowOfflineReward(int coins, float secondsAway) {
    W_ImageTip& tip = Open();
    tip.mData.reward = coins;
    tip.mData.time = secondsAway;
    tip.SetTip(TipType::Offline);
}

void W_ImageTip::ShowSceneSale(int sceneID, SpriteRef picture) {
    W_ImageTip& tip = Open();
    tip.mData.SceneID = sceneID;
    tip.SetTip(TipType::BuyScene);
    // Has to follow SetTip, which puts the coin picture back.
    tip.TipImage->setSprite(std::move(picture));
}

void W_ImageTip::ShowLevelUp() {
    Open(UILevel::Common).SetTip(TipType::LevelUp);
}

void W_ImageTip::ShowShortage(int coinsMissing) {
    UIMgr::ClosePanel<W_ImageTip>();
    W_ImageTip& tip = Open();
    tip.mData.lessReward = coinsMissing;
    tip.SetTip(TipType::NOCOIN);
}

void W_ImageTip::InitUI() {
    // Taken before a scene sale can swap the picture, so that SetTip can restore it when the panel
    // is used again.
    coinPicture_ = TipImage->sprite();
    CloseOnClick(CloseButton);
    OnClick(OKButton, [this] { ClickOK(); });
    // The slot is chosen at the click, since one panel serves several kinds in turn.
    OnClick(MovieButton, [this] { AdsTest::Inst()->WatchOrGrant(SlotOf(mData.tipType)); });
}

void W_ImageTip::SetTip(TipType tipType) {
    mData.tipType = tipType;
    const bool asksForCoins = tipType == TipType::BuyScene || tipType == TipType::NOCOIN;
    // Only a tip that asks for coins can be declined. A level-up or offline tip has no close
    // button, so its reward is not dismissed unpaid that way.
    CloseButton->setShown(asksForCoins);
    OKButton->setShown(tipType != TipType::NOCOIN);
    doubleImage->setShown(tipType != TipType::NOCOIN);
    TipImage->setSprite(coinPicture_);
    // Only OfferPrize sets this again, so the other kinds keep no video payment from an earlier
    // tip.
    movieReward = 0;

    switch (tipType) {
        case TipType::GetCoin:
            Word(TextKey::congratulations, GetLanguage::GetLanguageString(TextKey::getGold), TextKey::ok);
            rewardText->setText(Gain(mData.reward));
            break;
        case TipType::Offline:
            Word(TextKey::offlineReward,
                 GetLanguage::Format(TextKey::offlineTime, {UserInfo::SecondToDate(mData.time, true)}), TextKey::claim);
            OfferPrize();
            break;
        case TipType::BuyScene:
            Word(TextKey::tips, GetLanguage::GetLanguageString(TextKey::buyScene), TextKey::buy);
            rewardText->setText(std::to_string(kScenePrice));
            break;
        case TipType::LevelUp: FillAsLevelUp(); break;
        case TipType::NOCOIN: FillAsShortage(); break;
    }
    // True for Offline, LevelUp and NOCOIN. It is set before the refresh below, which reads it.
    isMovie = tipType != TipType::GetCoin && tipType != TipType::BuyScene;
    RefreshMovieButton();
}

void W_ImageTip::Word(TextKey title, std::string info, TextKey okCaption) {
    titleText->setText(GetLanguage::GetLanguageString(title));
    InfoText->setText(std::move(info));
    OKText->setText(GetLanguage::GetLanguageString(okCaption));
}

void W_ImageTip::FillAsLevelUp() {
    // The results panel must be open, as both the level and its reward come from it. The at call
    // throws for a level that lvReward does not hold.
    const W_Completed& results = *UIMgr::GetPanel<W_Completed>();
    mData.reward = results.lvManager->lvReward.at(results.lv);
    Word(TextKey::congratulations, GetLanguage::Format(TextKey::reachedLv, {std::to_string(results.lv)}),
         TextKey::claim);
    OfferPrize();
}

void W_ImageTip::FillAsShortage() {
    const std::string missing = fmt::format("<color=#FFD700>{}</color>", mData.lessReward);
    Word(TextKey::noGold, GetLanguage::Format(TextKey::less, {missing}), TextKey::ok);
    rewardText->setText(Gain(UserInfo::watchADReward));
    movieRewardText->setText(Gain(UserInfo::watchADReward));
}

// Needs mData.reward to be set. The offer is drawn once and its coins are kept in movieReward, so
// WatchMovieSuccess pays the same sum that the button shows.
void W_ImageTip::OfferPrize() {
    const VideoOffer offer = DrawVideoOffer(mData.reward);
    movieReward = offer.coins;
    rewardText->setText(Gain(mData.reward));
    doubleText->setText(fmt::format("X{}", offer.factor));
    movieRewardText->setText(Gain(movieReward));
}

bool W_ImageTip::holdsReward() const {
    return mData.tipType == TipType::LevelUp || mData.tipType == TipType::Offline;
}

bool W_ImageTip::isShowAD() const {
    return mData.tipType != TipType::BuyScene && AdsTest::Inst()->IsShowAD(SlotOf(mData.tipType));
}

// SetTip fixes isMovie for the kind of tip, while the answer of isShowAD can change as the tip
// stays open, so ImageTipUpdate repeats this each frame.
void W_ImageTip::RefreshMovieButton() {
    MovieButton->setShown(isMovie && isShowAD());
}

// A scene sale returns before CloseSelf, so a refused purchase leaves the tip open. GetCoin pays
// nothing here because its coins were granted before the tip appeared.
void W_ImageTip::ClickOK() {
    if (mData.tipType == TipType::BuyScene) return ClickBuyScene();
    if (mData.tipType == TipType::LevelUp) GrantCoins(mData.reward, BonusSource::LevelUpReward);
    if (mData.tipType == TipType::Offline) GrantCoins(mData.reward, BonusSource::OfflineReward);
    CloseSelf();
}

void W_ImageTip::ClickBuyScene() {
    // A refused spend ends here, before the scene is stored as bought or entered.
    if (!UserInfo::Inst().SpendCoin(kScenePrice)) return;
    const std::string key = UserInfo::ISBUYSCENE + std::to_string(mData.SceneID);
    store().SetInt(key, 1);
    UIMgr::GetPanel<W_ChooseScene>()->InScene(mData.SceneID);
    Analytics::Buy(key, 1, kScenePrice);
}

void W_ImageTip::WatchMovieSuccess() {
    GrantCoins(movieReward, BonusSource::OfflineReward);
}

}  // namespace game::inline Kelpra::inline Example
