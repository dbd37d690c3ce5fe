#pragma once

#include <string_view>

namespace services {

/// The analytics service. This stand-in appends each report to analytics.jsonl in the data folder and sends nothing.
/// Main thread only.
class Analytics {
public:
    static void Start(std::string_view appKey, std::string_view channel);

    /// A custom event; the label is optional.
    static void Event(std::string_view id, std::string_view label = {});

    static void StartLevel(std::string_view level);
    static void FinishLevel(std::string_view level);
    static void FailLevel(std::string_view level);
    static void SetUserLevel(int level);

    /// The virtual economy. Prices and bonuses are in coins.
    static void Buy(std::string_view item, int count, int price);
    static void Use(std::string_view item, int count, int price);
    static void Bonus(int coins, int source);
};

}  // namespace services
