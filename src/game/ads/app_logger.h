#pragma once

#include <optional>
#include <string>

namespace game {
inline namespace Dreska {

enum class DEBUG_LOG_MODE { OFF, LOGCAT, FILE, ALL };
enum class DEBUG_LOG_LEVEL { VERBOSE, INFO, WARN, ERROR };

/// Reports sessions, stages, events and errors to the logging library. No call blocks or fails. Main thread only,
/// except onError.
class AppLogger {
public:
    using OptionalText = std::optional<std::string>;

    /// Stages that the library resolves itself. An event with no stage of its own is reported under STAGE_LAST.
    static constexpr const char* STAGE_NULL = "@null";
    static constexpr const char* STAGE_MAX = "@max";
    static constexpr const char* STAGE_LAST = "@last";
    static constexpr const char* STAGE_CURRENT = "@current";

    /// Starts the library and the first session. A second call only logs.
    static void init(const std::string& appKey, const OptionalText& appChannel = {});

    static void setDebugLog(DEBUG_LOG_MODE mode, DEBUG_LOG_LEVEL level);
    static void setSessionInterval(int v);
    static void setOnline(bool bOnline);
    static void enableCrashReport();
    static void enableOnlineConfig();
    static std::string getOnlineConfig(const std::string& param, const std::string& def = "");

    static void onStart();
    static void onEnd();
    static void onExit();

    static void onSubStart(const std::string& stage);
    static void onSubEnd(const std::string& stage);
    static void onPassFail(bool bPass);

    static void onEvent(const std::string& name, const std::string& stage = STAGE_LAST);

    static void onBalance(const std::string& name, const std::string& item, int value,
                          const std::string& stage = STAGE_LAST);
    static void onLevelUp(const std::string& name, const std::string& oldLevel, const std::string& newLevel,
                          const std::string& stage = STAGE_LAST);
    static void onBuy(const std::string& service, const std::string& item, int count, float value,
                      const std::string& stage = STAGE_LAST);
    static void onUse(const std::string& item, int count, const std::string& stage = STAGE_LAST);
    static void onExchange(const std::string& item, int count, const std::string& stage = STAGE_LAST);
    static void onCollect(const std::string& item, int count, const std::string& stage = STAGE_LAST);
    static void onReward(const std::string& item, int count, const std::string& stage = STAGE_LAST);
    static void onShare(const std::string& service, const std::string& item, const std::string& stage = STAGE_LAST);

    static void onError(const std::string& type, const std::string& msg);

    static void clearStatus();
    static void setStatus(const std::string& key, int value, bool bAutoConvert = true);
    static void setUser(const std::string& level, int age = -1, const OptionalText& gender = {},
                        const OptionalText& userId = {}, const OptionalText& userService = {});
};

}  // namespace Dreska
}  // namespace game
