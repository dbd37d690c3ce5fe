#pragma once

#include "engine/ui/text.h"
#include "game/core/config/cars_config.h"
#include "game/core/config/levels_config.h"
#include "game/core/modes.h"
#include "game/core/panels/ui_mgr.h"
#include "game/core/time_away.h"

namespace game {

/// The play context: the one component that lives from launch to exit. It carries the menus' choices to the race,
/// and owns the start-up, the offline reward and the loading window.
class LoadingManager : public GameInst<LoadingManager> {
public:
    /// Panels change this long after a screen transition begins, while it hides them.
    static constexpr float kPanelDelaySeconds = 0.3f;
    /// The stored key that becomes 1 when the player first chooses a language.
    static constexpr const char* kFirstRunDoneKey = "chushihua";
    static constexpr const char* kMenuScene = "UI";

    static std::string RaceSceneName(int sceneNumber) { return "00" + std::to_string(sceneNumber); }
    static bool isFirstRun();

    GAMEMODE gameMode{};
    NetworkMode networkMode{};
    RoomType roomtype{};
    const LevelConfig* levelConfig = nullptr;
    std::string sceneName;
    bool isNixing = false;  ///< The road is two-way.

    bool isInitInterstitial = false;  ///< The first results of this run have had their interstitial.
    int needInterstitialCount = 0;
    bool isContinue = false;        ///< The player took a continue in this race.
    int startGameIndex = 0;         ///< Results shown in this run.
    bool isVersionChecked = false;  ///< The latest version has been asked for in this run.

    Handle<Object> loadingWindow;
    Handle<Text> pingText;
    Handle<Text> logText;

    /// The car to race: the one last set, or else the stored one.
    const CarConfig* carConfig();
    void setCarConfig(const CarConfig* car) { carConfig_ = car; }

    /// Makes `level` the one to play, with its scene and its road.
    void ChooseLevel(const LevelConfig& level);
    bool inWorldRoom() const { return gameMode == GAMEMODE::NETWORK && roomtype == RoomType::WORLD; }
    bool isSlow() const { return isSlow_; }

    void SetLoading(bool isActive);
    /// Shows the loading window, closes every panel and loads the scene, which hides the window again.
    void LeaveFor(const std::string& scene);

    /// Plays the screen transition and opens the panel behind it. With `isDown` it becomes the tab bar's last panel.
    void OpenPanel(const std::string& panelName, bool isDown);

    /// These two wait like OpenPanel, but play no transition. They outlive the panel that asked.
    template <class T>
    void OpenPanel() {
        After(kPanelDelaySeconds, [] { UIMgr::OpenPanel<T>(); });
    }
    template <class T>
    void ClosePanel() {
        After(kPanelDelaySeconds, [] { UIMgr::ClosePanel<T>(); });
    }

    /// The whole minutes between two times; `ts` gets the seconds.
    static int DateDiff(DateTime DateTime1, DateTime DateTime2, std::int64_t& ts);

    // For a platform that restores saved cars from its own side.
    void GetSaveGame(const std::string& carID);
    void GetCarSave();
    void GetSaveFail();
    void GetSaveSuccess();

protected:
    void OnStart() override;
    void OnFrame() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    void WriteFirstRunDefaults();
    void StartAntiAddiction();
    void SaveDate();
    void GetOffline();
    Routine OfferOfflineReward(int coins, float secondsAway);

    const CarConfig* carConfig_ = nullptr;
    bool isSlow_ = false;
    std::function<void(int code, const std::string& message)> onAntiAddictionResult;
    int saveCarCount = 0;
    std::optional<DateTime> dateOfExit;  // As read at the last resume.
};

}  // namespace game
