#pragma once

#include "engine/ui/text.h"
#include "game/core/language/language_text_enum.h"
#include "game/core/panels/game_panel.h"

namespace game::inline Kelpra::inline Example {

struct W_ImageTipData : UIPanelData {
    enum class TipType { GetCoin, Offline, BuyScene, LevelUp, NOCOIN };

    TipType tipType{};
    int SceneID = 0;
    /// The coins shown, which the offline and level-up tips also grant.
    int reward = 0;
    /// The coins missing.
    int lessReward = 0;
    /// The seconds away.
    float time = 0;
};

/// The pop-up about coins: received, earned while away, asked for a scene, won with a level, or missing.
class W_ImageTip : public GamePanel<W_ImageTipData> {
public:
    static constexpr const char* NAME = "W_ImageTip";
    static constexpr int kScenePrice = 5000;
    using TipType = W_ImageTipData::TipType;

    /// Each of these opens the tip, or fills the open one anew with its own figures. The news of coins received waits
    /// instead while the open tip holds a reward that has not been taken.
    static void ShowCoinsReceived(int coins);
    static void ShowOfflineReward(int coins, float secondsAway);
    static void ShowSceneSale(int sceneID, SpriteRef picture);
    /// For the level that the open results show.
    static void ShowLevelUp();
    /// This one takes the place of an open tip.
    static void ShowShortage(int coinsMissing);

    Handle<Text> titleText, InfoText, rewardText;
    Handle<Image> TipImage;
    Handle<Button> CloseButton, OKButton, MovieButton;
    Handle<Text> CloseText, OKText, movieRewardText;
    /// The badge with the video's factor.
    Handle<Image> doubleImage;
    Handle<Text> doubleText;

    /// The video button shows whenever there is a video.
    bool isMovie = true;
    /// What the video pays in place of the plain reward.
    int movieReward = 0;

    /// Fills the whole tip from mData.
    void SetTip(TipType tipType);
    /// Its OK button pays.
    bool holdsReward() const;
    bool isShowAD() const;
    void RefreshMovieButton();
    void ClickBuyScene();
    void WatchMovieSuccess();

protected:
    void InitUI() override;

private:
    /// The tip with blank data, whether or not it was open.
    static W_ImageTip& Open(UILevel level = UILevel::AlwayTop);

    void Word(TextKey title, std::string info, TextKey okCaption);
    void FillAsLevelUp();
    void FillAsShortage();
    void OfferPrize();
    void ClickOK();

    SpriteRef coinPicture_;
};

}  // namespace game::inline Kelpra::inline Example
