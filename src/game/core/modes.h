#pragma once

#include <array>
#include <string_view>

namespace game {

enum class GAMEMODE { CAREER, ENDLESS, NETWORK, SPEED };

/// The kind of an online race. RANDOM is only ever a request: any kind will do.
enum class NetworkMode { OVERTAKENETWORK, RACINGNETWORK, SPEEDNETWORK, RANDOM, NONE };

/// What a room is for. FindRoom stands for the room list, on the way to a room.
enum class RoomType { DEFAULT, RANKING, FindRoom, WORLD };

/// The distribution channel of a build.
enum class QUDAO { Main, _Vorn, 应用宝, _360, TapTap, AppStore, QQqun, 好游快爆, GooglePlay, 葫芦侠 };

inline constexpr std::array<std::string_view, 10> kQudaoNames{"Main",     "_Vorn", "应用宝",   "_360",       "TapTap",
                                                              "AppStore", "QQqun", "好游快爆", "GooglePlay", "葫芦侠"};

/// The ad network of a build.
enum class ADTYPE { NONE, VNGLE, YOMOB, ANYSDK_YOMOB, CHUANSHANJIA, PLEXA, _Vorn };

inline constexpr std::array<std::string_view, 7> kAdTypeNames{"NONE",         "VNGLE", "YOMOB", "ANYSDK_YOMOB",
                                                              "CHUANSHANJIA", "PLEXA", "_Vorn"};

enum class LanguageType { CHINESE, ENGLISH, KOREA };

inline constexpr std::array<std::string_view, 3> kLanguageNames{"CHINESE", "ENGLISH", "KOREA"};

constexpr std::string_view NameOf(QUDAO channel) {
    return kQudaoNames[static_cast<int>(channel)];
}
constexpr std::string_view NameOf(LanguageType language) {
    return kLanguageNames[static_cast<int>(language)];
}

}  // namespace game
