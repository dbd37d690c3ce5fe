/*
 * Reads and writes the player's stored data and offers helpers for texts, sprites, scene objects
 * and the camera. Many getters force what the store holds into a usable range, so callers can
 * index and compute with the result. Some setters also update what is on screen, such as the coin
 * display or the running race. The helpers for the backend and the camera need LoadingManager and
 * MatchUIManger to exist.
 */
#include "game/core/user_info.h"

#include <climits>

#include "engine/core/log.h"
#include "engine/core/pool.h"
#include "engine/render/camera.h"
#include "game/cloud/backend.h"
#include "game/core/config/get_config.h"
#include "game/core/helpers/ui_manager.h"
#include "game/core/language/language_text.h"
#include "game/core/loading_manager.h"
#include "game/core/panels/kui_manager.h"
#include "game/core/panels/ui_mgr.h"
#include "game/racing/flow/match_ui_manger.h"
#include "game/ui/frame/w_top_ui.h"
#include "game/ui/tips/legacy/coin_windows.h"
#include "game/ui/tips/w_image_tip.h"
#include "protocol/names.h"

namespace game {
namespace {

// Also stands for a stored mode other than 0 and 1, and is the last index in SensitivityKey.
constexpr int kWheelMode = 2;
constexpr float kDefaultSensitivity = 0.5f;

SpriteRef SpriteFrom(const std::string& atlasPath, const std::string& spriteName) {
    const auto atlas = Load<SpriteAtlas>(atlasPath);
    if (!atlas) throw std::runtime_error("there is no atlas at " + atlasPath);
    return atlas->GetSprite(spriteName);
}

}  // namespace

int UserInfo::myCoin() const {
    return ClampCoins(store().GetInt(MYCOIN));
}

void UserInfo::setMyCoin(int coins) {
    Log("{}", coins);
    store().SetInt(MYCOIN, coins);
    // Flushed with each change of the balance, before the display is touched.
    store().Flush();
    Log("SavedCoin");
    if (const auto top = UIMgr::GetPanel<W_TopUI>()) top->MyCoinText->setText(std::to_string(coins));
}

// Takes 64 bits so that a sum can pass the int range before it is cut: INT_MAX + 5 gives INT_MAX,
// and -3 gives 0.
int UserInfo::ClampCoins(std::int64_t coins) {
    return static_cast<int>(std::clamp<std::int64_t>(coins, 0, INT_MAX));
}

// With 30 coins and a price of 50 it reports a shortage of 20, takes nothing and returns false. A
// price equal to the balance is accepted.
bool UserInfo::SpendCoin(int spendCoinCount) {
    if (myCoin() < spendCoinCount) {
        CreateNoCoin(spendCoinCount - myCoin());
        return false;
    }
    // Widened before the minus sign, because negating the smallest int would overflow.
    AddCoins(-std::int64_t{spendCoinCount});
    return true;
}

void UserInfo::CreateNoCoin(int noCount) {
    W_ImageTip::ShowShortage(noCount);
}

void UserInfo::GetCoinTip(int coinCount) {
    AddCoins(coinCount);
    // The class needs its game:: prefix, since inside this method the plain name means the method
    // itself.
    Object& tip = Instantiate(game::GetCoinTip::kTemplate, UIManager::SceneInterface());
    tip.Get<game::GetCoinTip>()->coinCount = coinCount;
    // Comes after AddCoins, so the new balance is already in place.
    if (NoGoldManager::inst) NoGoldManager::inst->Init();
}

int UserInfo::lv() {
    // A stored 0 reads as level 1.
    return std::clamp(store().GetInt(LV), 1, kMaxLevel);
}

int UserInfo::activeLevel() {
    // The level table must not be empty, because std::clamp needs an upper bound of at least 1.
    return std::clamp(store().GetInt(ACTIVELEVEL), 1, GetConfig::Inst().levelsConfig().GetCount());
}

bool UserInfo::IsFirstClear(int levelId) {
    // activeLevel cannot pass the last configured level, so the first test alone would stay true
    // there on each replay. LASTLEVELCLEARED tells the replay apart.
    return levelId == activeLevel() && store().GetInt(LASTLEVELCLEARED) != levelId;
}

bool UserInfo::OwnsCar(int carId) {
    // The ID is part of the key: car 3 is stored under ISBUYCAR3, and a value other than 0 means
    // owned.
    return store().GetInt(ISBUYCAR + std::to_string(carId)) != 0;
}

void UserInfo::GrantCar(int carId) {
    store().SetInt(ISBUYCAR + std::to_string(carId), 1);
}

std::string UserInfo::userName() const {
    // Read as the name panel takes what is typed, since the name may have been saved before it did so.
    return std::string(protocol::TrimName(store().GetText(NAME)));
}

const std::string& UserInfo::objectID() {
    std::string& id = Inst().objectID_;
    // Read from the store once and then kept; an empty ID counts as not read yet and is looked up
    // again.
    if (id.empty()) id = store().GetText(OBJECTID);
    return id;
}

// Writes both the store and the kept copy, or objectID would go on returning the old one.
void UserInfo::setObjectID(const std::string& id) {
    store().SetText(OBJECTID, id);
    Inst().objectID_ = id;
}

int UserInfo::achievement() const {
    return std::clamp(store().GetInt(ACHIEVEMENT), 0, kTopTier);
}

// The server is stored by name, and an empty or unknown name falls back to AUTO. kServerNames must
// follow the order of ServerEnum.
UserInfo::ServerEnum UserInfo::sever() const {
    const auto name = std::find(kServerNames.begin(), kServerNames.end(), store().GetText(SEVER));
    return name == kServerNames.end() ? ServerEnum::AUTO : static_cast<ServerEnum>(name - kServerNames.begin());
}

void UserInfo::setSever(ServerEnum server) {
    store().SetText(SEVER, kServerNames.at(static_cast<int>(server)));
}

const char* UserInfo::TierTitle(int tier) {
    // A tier outside the table takes the nearest end, so the index stays valid.
    return (isChinese() ? chengjius : chengjiusEnglish)[std::clamp(tier, 0, kTopTier)];
}

int UserInfo::caozuoMode() const {
    const int mode = store().GetInt(CAOZUO);
    return mode == 0 || mode == 1 ? mode : kWheelMode;
}

void UserInfo::setCaozuoMode(int mode) {
    store().SetInt(CAOZUO, mode);
    // The mode is stored first, so the race can already read the new one.
    if (const auto race = MatchUIManger::Inst()) race->SetCaozuoMode();
}

// Each control mode has its own sensitivity, in the order of the modes 0, 1 and 2. sensitivity and
// setSensitivity therefore act on the mode in force at the time.
const char* UserInfo::SensitivityKey() const {
    return std::array{ZHONGLISENSITIVITY, ANJIANSENSITIVITY, FANGXIANGPANSENSITIVITY}[caozuoMode()];
}

float UserInfo::sensitivity() const {
    return Clamp01(store().GetFloat(SensitivityKey(), kDefaultSensitivity));
}

void UserInfo::setSensitivity(float value) {
    // Stored as given; the getter limits it to the range 0 to 1.
    store().SetFloat(SensitivityKey(), value);
}

std::string UserInfo::SecondToDate(float timeSpend, bool _day) {
    constexpr float kLongestSeconds = 1e15f;  // Times also come from other players, who may send anything.
    // Zero, negative and NaN times become 0. The upper limit keeps the cast to 64 bits within
    // range.
    const float time = timeSpend > 0 ? std::min(timeSpend, kLongestSeconds) : 0;
    const auto whole = static_cast<std::int64_t>(time);
    // Hours are not wrapped at 24; the form with days splits them further below.
    const std::int64_t hours = whole / 3600, minutes = whole / 60 % 60, seconds = whole % 60;
    if (!_day) {
        // Tenths are cut, not rounded: 75.75 seconds gives 00:01:15.7.
        const int tenths = static_cast<int>((time - std::trunc(time)) * 10);
        return fmt::format("{:02}:{:02}:{:02}.{}", hours, minutes, seconds, tenths);
    }
    const auto word = GetLanguage::GetLanguageString;
    // 90061 seconds are 25 hours, 1 minute and 1 second, shown as 01 day, 01 hour, 01 minute and
    // 01 second.
    return fmt::format("{:02}{}{:02}{}{:02}{}{:02}{}", hours / 24, word(TextKey::day), hours % 24, word(TextKey::hour),
                       minutes, word(TextKey::minutes), seconds, word(TextKey::seconds));
}

// Besides returning the text, it leaves the key and the arguments behind it in languageText. An
// unknown match type returns an empty text and leaves languageText as it was.
std::string UserInfo::GetGameInfoStr(const LevelConfig& levelConfig, LanguageText& languageText) {
    const auto withGoal = [&](TextKey key, int goal) {
        languageText.languageTextEnum = key;
        languageText.isFormat = true;
        // The time comes first and the goal second, and the translated patterns have to expect
        // them so.
        languageText.formatStrs = {std::to_string(levelConfig.defaultTime), std::to_string(goal)};
        return GetLanguage::Format(key, languageText.formatStrs);
    };
    switch (levelConfig.matchType) {
        case LevelConfig::kCheckpoints:
            languageText.languageTextEnum = TextKey::finishInTime;
            languageText.isFormat = false;
            return GetLanguage::GetLanguageString(TextKey::finishInTime);
        case LevelConfig::kOvertakes: return withGoal(TextKey::overtake, levelConfig.carCount);
        case LevelConfig::kDistance: return withGoal(TextKey::ride, levelConfig.distance);
        default: return {};
    }
}

// Gives at least one piece and keeps empty ones: "a,,b" gives "a", "" and "b", and an empty input
// gives one empty piece.
std::vector<std::string> UserInfo::spiltStr(std::string_view str, char spiltChar) {
    std::vector<std::string> pieces(1);
    for (const char character : str) {
        if (character == spiltChar) {
            pieces.emplace_back();
        } else {
            pieces.back() += character;
        }
    }
    return pieces;
}

SpriteRef UserInfo::GetCarSprite(const std::string& spriteName) {
    return SpriteFrom("SpriteAtlas/CarAtlas", spriteName);
}

SpriteRef UserInfo::GetFunctionSprite(const std::string& spriteName) {
    return SpriteFrom("SpriteAtlas/FunctionAtlas", spriteName);
}

SpriteRef UserInfo::GetSceneSprite(const std::string& spriteName) {
    return SpriteFrom("SpriteAtlas/Scenes", spriteName);
}

Handle<Pool> UserInfo::AISpawnPool() {
    static Handle<Pool> pool;
    // The handle outlives a single race; once its pool is destroyed it is empty, and the next call
    // searches again.
    if (!pool) pool = Pool::Find("AICars");
    return pool;
}

Handle<Backend> UserInfo::bmobPlexa() {
    // The backend is a component on the loading manager's own object.
    return LoadingManager::Inst()->object().Get<Backend>();
}

Handle<Camera> UserInfo::GetCamera() {
    MatchUIManger& race = *MatchUIManger::Inst();
    // The camera component sits on the first child of the object chosen by cameraType, not on that
    // object.
    return race.cameras().at(race.cameraType())->child(0).Get<Camera>();
}

// Looks at all direct children before going deeper, then searches each branch in turn. The
// starting object itself is not compared.
Handle<Object> UserInfo::Find(Object& child, std::string_view name) {
    if (auto direct = child.FindChild(name)) return direct;
    for (const auto& next : child.children()) {
        if (auto deeper = Find(*next, name)) return deeper;
    }
    return nullptr;
}

// Unlike Find, it tests the starting object too, and it skips a hidden object along with
// everything below it.
Handle<Object> UserInfo::findChildByName(Object& parentGO, std::string_view childName) {
    if (!parentGO.visible()) return nullptr;
    if (parentGO.name() == childName) return parentGO;
    for (const auto& child : parentGO.children()) {
        if (auto found = findChildByName(*child, childName)) return found;
    }
    return nullptr;
}

void UserInfo::CloseAllUI() {
    KUIManager::Instance().CloseAllUI();
}

}  // namespace game
