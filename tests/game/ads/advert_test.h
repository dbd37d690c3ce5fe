#pragma once

#include <sstream>

#include "engine/host/worker.h"
#include "game/ads/ad_presenter.h"
#include "support/race_test.h"

namespace game {

using support::json;

/// The real game on a chosen ad network, and what it has reported.
class AdvertTest : public support::RaceTest {
protected:
    /// Long enough for any network to load an advert, or to grant what a finished video has earned.
    static constexpr double kSettleSeconds = 1.2;

    void LaunchOn(const std::string& network, json storeChanges = {}, json settings = {}) {
        storeChanges["OBJECTID"] = "0123456789";  // A player without a row changes names for free.
        settings["adNetwork"] = network;
        LaunchToMenu(support::ReturningPlayer(storeChanges), settings);
        Wait(kSettleSeconds);
    }

    /// Each line of a journal as its call and its values, joined by spaces.
    std::vector<std::string> Journal(const std::string& fileName) {
        engine::worker().Drain();
        std::vector<std::string> calls;
        std::istringstream lines(engine::host().data().Read(fileName).value_or(""));
        for (std::string line; std::getline(lines, line);) {
            auto entry = nlohmann::ordered_json::parse(line);
            entry.erase("time");
            std::string call;
            for (const auto& value : entry) call += " " + (value.is_string() ? value.get<std::string>() : value.dump());
            calls.push_back(call.substr(1));
        }
        return calls;
    }
};

}  // namespace game
