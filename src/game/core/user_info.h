#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/storage/store.h"
#include "game/core/game_inst.h"
#include "game/core/stored_keys.h"

namespace engine {
class Camera;
class Pool;
}  // namespace engine

namespace game {

class Backend;
class LanguageText;
struct LevelConfig;

/// The player's stored data, the game's fixed tables, and the small helpers that panels and races share. A stored
/// value that is out of its range reads as the nearest valid one, or as its default where there is no nearest.
class UserInfo : public DataInst<UserInfo>, public StoredKeys {
public:
    enum class ServerEnum { AUTO, CN, US, RUE };
    static constexpr std::array<const char*, 4> kServerNames{"AUTO", "CN", "US", "RUE"};

    // The keys in the payloads of room events.
    static constexpr const char* PlayerID = "PlayerID";
    static constexpr const char* AICarName = "AICarName";
    static constexpr const char* BonePos = "BonePos";
    static constexpr const char* AISpeed = "AISpeed";
    static constexpr const char* IsNixing = "IsNixing";

    /// The filtered lobby that holds every room of the game.
    static constexpr const char* typedLobby = "a";
    static constexpr float photonCarPosScale = 1;
    static constexpr int neworkDistance = 150;   ///< Road sections to the finish of an online race.
    static constexpr int networkCountDown = 10;  ///< Seconds that the first finisher leaves the others.
    static constexpr int watchADReward = 1000;   ///< Coins.

    /// The player levels that unlock each feature.
    static constexpr int endlessLv = 0, speedModeLv = 0, networkModeLv = 0, shuangxiangLv = 0, danqiLv = 0;
    static constexpr int kMaxLevel = 15;
    /// The experience that leads from each level to the next.
    static constexpr std::array lvExp{0,    20,   50,   90,   150,  200,  350,  500,  800,
                                      1000, 1300, 1500, 2000, 2500, 3000, 3500, 4000, 5000};

    /// The titles of the ranked tiers, and the stars that each holds.
    static constexpr std::array chengjius{"学徒", "新手", "初级", "中级", "高级", "超级", "大师", "车王", "车神"};
    static constexpr std::array chengjiusEnglish{"G", "F", "E", "D", "C", "B", "A", "S", "SS"};
    static constexpr std::array xings{3, 3, 4, 4, 4, 4, 5, 5, 5};
    static constexpr int kTopTier = xings.size() - 1;

    // Coins.

    int myCoin() const;
    /// Saves the balance with this frame, and shows it in the top bar.
    void setMyCoin(int coins);
    void AddCoins(std::int64_t coins) { setMyCoin(ClampCoins(myCoin() + coins)); }
    /// Sums and multiples of coins stop at the largest int.
    static int ClampCoins(std::int64_t coins);
    /// When the balance is too small, spends nothing and tells the player how much is missing.
    bool SpendCoin(int spendCoinCount);
    void CreateNoCoin(int noCount);
    /// Adds the coins and says so in the older pop-up.
    void GetCoinTip(int coinCount);

    // Progress and possessions.

    static int lv();
    /// The highest career level that is unlocked.
    static int activeLevel();
    /// Whether winning the level now is its first clear. The last level stays the highest unlocked once it is won.
    static bool IsFirstClear(int levelId);
    static bool OwnsCar(int carId);
    static void GrantCar(int carId);

    // The player online.

    /// A name saved with white space around it, before names were trimmed, reads without it, and one that shows
    /// nothing, saved before that was checked, reads as none.
    std::string userName() const;
    void setUserName(const std::string& name) { store().SetText(NAME, name); }
    /// The id of the player's backend row. The first one seen in a run stays for that run, unless the row is replaced.
    static const std::string& objectID();
    /// Keeps the id of a new row, or none for a row that the server has refused.
    static void setObjectID(const std::string& id);
    int achievement() const;
    void setAchievement(int tier) { store().SetInt(ACHIEVEMENT, tier); }
    int star() const { return store().GetInt(STAR); }
    void setStar(int stars) { store().SetInt(STAR, stars); }
    ServerEnum sever() const;
    void setSever(ServerEnum server);
    /// The tier's title in the stored language.
    static const char* TierTitle(int tier);

    // Preferences.

    /// 0 tilt, 1 buttons, 2 steering wheel.
    int caozuoMode() const;
    /// A running race changes its controls at once.
    void setCaozuoMode(int mode);
    /// From 0 to 1, for the stored control mode.
    float sensitivity() const;
    void setSensitivity(float value);
    static bool isChinese() { return store().GetText(LANGUAGE) == CHINESE; }
    static bool mirrorOn() { return store().GetInt(MIRROR) == 1; }
    /// The stored SOUND or MUSIC, from 0 to 1.
    static float StoredVolume(const char* key) { return Clamp01(store().GetFloat(key)); }

    // Texts.

    /// With `_day`, days down to seconds with their words; without, "01:02:05.3".
    static std::string SecondToDate(float timeSpend, bool _day);
    /// The level's mission. `languageText` is set up to repeat it after a change of language.
    static std::string GetGameInfoStr(const LevelConfig& levelConfig, LanguageText& languageText);
    static std::vector<std::string> spiltStr(std::string_view str, char spiltChar);

    // Things in the scene and the resources.

    static SpriteRef GetCarSprite(const std::string& spriteName);
    static SpriteRef GetFunctionSprite(const std::string& spriteName);
    static SpriteRef GetSceneSprite(const std::string& spriteName);
    static Handle<Pool> AISpawnPool();
    /// The camera of the race's view in use. Only while a race is loaded.
    static Handle<Camera> GetCamera();
    /// The backend client on the play context.
    static Handle<Backend> bmobPlexa();
    /// The direct child of that name, or else the first one found deeper down.
    static Handle<Object> Find(Object& child, std::string_view name);
    /// The first visible object of that name, starting with `parentGO` itself.
    static Handle<Object> findChildByName(Object& parentGO, std::string_view childName);

    static void CloseAllUI();

private:
    const char* SensitivityKey() const;

    std::string objectID_;
};

}  // namespace game
