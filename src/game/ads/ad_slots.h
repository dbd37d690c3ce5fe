#pragma once

#include <array>
#include <string>

namespace game {

/// The places where the game asks for an advert. All but BANNER and INTERSTITIAL are rewarded videos.
enum class ADS { REWARD, CONTINUE, SUMMARY, LVUP, TESTDRIVE, BANNER, INTERSTITIAL, OFFLINEREWARD, CHANGENAME };

inline constexpr std::array kAdSlotNames{"REWARD", "CONTINUE",     "SUMMARY",       "LVUP",      "TESTDRIVE",
                                         "BANNER", "INTERSTITIAL", "OFFLINEREWARD", "CHANGENAME"};

inline constexpr std::array kVideoSlots{ADS::REWARD,    ADS::CONTINUE,      ADS::SUMMARY,   ADS::LVUP,
                                        ADS::TESTDRIVE, ADS::OFFLINEREWARD, ADS::CHANGENAME};

inline std::string NameOf(ADS ads) {
    return kAdSlotNames.at(static_cast<std::size_t>(ads));
}

}  // namespace game
