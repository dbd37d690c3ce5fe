/*
 * Holds each best twice in the local store: as plain figures, and as a pending entry in one JSON
 * text. The KeepBest functions compare with the plain figure, then write the pending entry before
 * anything is sent, so an update that fails or is cut off can be repeated by SendPendingBests.
 * Send removes the entry only when the backend has accepted that very content. A set in memory
 * names the updates still awaiting an answer.
 */
#include "game/ui/results/personal_bests.h"

#include <climits>
#include <set>
#include <string>
#include <variant>

#include <nlohmann/json.hpp>

#include "engine/core/local.h"
#include "game/cloud/backend.h"
#include "game/cloud/game_score.h"
#include "game/cloud/ios_report_score.h"
#include "game/cloud/player_row.h"
#include "game/core/user_info.h"

namespace game {
namespace {

using nlohmann::json;

// Each best is pending under the column of its value.
constexpr const char* kScore = "score";
constexpr const char* kOnlineScore = "onlineScore";
constexpr const char* kSpeed = "speedScore";

/// The updates on their way to the row, so that the menu sends none of them twice at once.
struct BestsUnderway {
    std::set<std::string> updates;
};

std::set<std::string>& Underway() {
    return engine::Local<BestsUnderway>().updates;
}

/// The bests that the row may not hold yet, each as the columns of its update: a JSON object, since the store holds
/// no objects.
json PendingBests() {
    // Parsing is told not to throw. Empty or damaged text gives a discarded value, which is no
    // object, so the caller gets an empty one.
    json bests = json::parse(store().GetText(UserInfo::PENDINGBESTS), nullptr, false);
    return bests.is_object() ? bests : json::object();
}

void SetPendingBests(const json& bests) {
    // Without the replace handler, dump would throw on text that is not valid UTF-8.
    const std::string text = bests.dump(-1, ' ', false, json::error_handler_t::replace);
    store().SetText(UserInfo::PENDINGBESTS, bests.empty() ? "" : text);
}

// Uses the record's own write, so the JSON carries the same column names and values as the row.
json ColumnsOf(const GameScore& record) {
    services::RowOutput output;
    record.write(output, false);
    json columns = json::object();
    for (const auto& [name, value] : output.row) {
        std::visit([&columns, &name = name](const auto& held) { columns[name] = held; }, value);
    }
    return columns;
}

/// Whatever an edited store holds, only the row's columns with values of their types come through.
GameScore RecordOf(const json& columns) {
    protocol::backend::Row row;
    for (const auto& column : columns.items()) {
        const json& value = column.value();
        if (value.is_string()) row.emplace(column.key(), value.get<std::string>());
        // A whole number outside the range of int, such as 3000000000, is dropped instead of being
        // narrowed to a wrong one.
        if (value.is_number_integer() && value >= INT_MIN && value <= INT_MAX) {
            row.emplace(column.key(), value.get<int>());
        }
    }
    GameScore record;
    record.readFields(services::RowInput(row));
    return record;
}

// The content is part of the name, so a newer best of the same kind counts as a different update
// and is not held back by the older one.
std::string UpdateName(const std::string& best, const json& columns) {
    return best + columns.dump();
}

void Send(const std::string& best, const GameScore& record, const std::function<void()>& onFailure) {
    const json sent = ColumnsOf(record);
    const std::string rowId = store().GetText(UserInfo::OBJECTID);
    // Entered before the call, so that even an answer given inside Update would find the name and
    // remove it.
    Underway().insert(UpdateName(best, sent));
    UserInfo::bmobPlexa()->Update(GameScore::TABLENAME, rowId, record, [=](const Answer<services::TableRow>& answer) {
        // Removed on failure too. Otherwise SendPendingBests would go on skipping this update as
        // if it were still on its way.
        Underway().erase(UpdateName(best, sent));
        if (QueryFailed(answer.error)) {
            if (IsRowRefused(answer.error, rowId)) RemakePlayerRow(rowId);
            if (onFailure) onFailure();
            return;
        }
        // A better one may have come meanwhile, and waits for its own answer.
        json pending = PendingBests();
        // If 950 was kept while 900 was being sent, the answer for 900 leaves 950 pending. The
        // stored entry goes through RecordOf and back to bring it into the same form as the sent
        // one.
        if (!pending.contains(best) || ColumnsOf(RecordOf(pending[best])) != sent) return;
        pending.erase(best);
        SetPendingBests(pending);
    });
}

/// Keeps the best pending before it is sent, along with its value, car and time.
void Keep(const std::string& best, const GameScore& record) {
    // Reads the whole object, replaces one entry and writes it back. The other bests stay, and an
    // older entry of this best is overwritten.
    json pending = PendingBests();
    pending[best] = ColumnsOf(record);
    SetPendingBests(pending);
}

void Upload(const std::string& best, const GameScore& record, const RaceRecord& race, const char* carKey,
            const char* timeKey) {
    store().SetInt(carKey, race.carId);
    // Only whole seconds are stored: 83.7 becomes 83, and KeepStoredBestsPending later rebuilds
    // the time text from that.
    store().SetInt(timeKey, static_cast<int>(race.seconds));
    Keep(best, record);
    Send(best, record, race.onUploadFailure);
}

}  // namespace

// An equal score is no new best. Without a row, the car and the time are kept in the pending entry
// alone, since it is Upload that writes their own keys.
void KeepBestScore(int score, const RaceRecord& race) {
    if (score <= store().GetInt(UserInfo::BESTSCORE)) return;
    store().SetInt(UserInfo::BESTSCORE, score);
    GameScore record;
    record.score = score;
    record.useCar = race.carId;
    record.useTime = GameScore::TimeText(race.seconds);
    // Without a row the best waits for one.
    UserInfo::objectID().empty() ? Keep(kScore, record)
                                 : Upload(kScore, record, race, UserInfo::USECAR, UserInfo::USETIME);
    IOSReportScore::SetIOSReportScore();
}

void KeepBestOnlineScore(int score, const RaceRecord& race) {
    if (score <= store().GetInt(UserInfo::ONLINESCORE)) return;
    store().SetInt(UserInfo::ONLINESCORE, score);
    GameScore record;
    record.onlineScore = score;
    record.onlineUseCar = race.carId;
    record.onlineUseTime = GameScore::TimeText(race.seconds);
    Upload(kOnlineScore, record, race, UserInfo::ONLINEUSECAR, UserInfo::ONLINEUSETIME);
}

void KeepBestSpeed(float kmh, const RaceRecord& race) {
    if (kmh <= static_cast<float>(store().GetInt(UserInfo::BESTSPEEDSCORE))) return;
    GameScore record;
    // The fraction is cut off, so 212.6 km/h is kept and sent as 212.
    record.speedScore = static_cast<int>(kmh);
    record.speedUseCar = race.carId;
    record.speedUseTime = GameScore::TimeText(race.seconds);
    store().SetInt(UserInfo::BESTSPEEDSCORE, *record.speedScore);
    Upload(kSpeed, record, race, UserInfo::BESTSPEEDUSECAR, UserInfo::BESTSPEEDUSETIME);
}

void KeepStoredBestsPending() {
    const json pending = PendingBests();
    const auto keep = [&pending](const char* best, const char* valueKey, const auto& fill) {
        const int value = store().GetInt(valueKey);
        // Zero means there is no best to send. An entry already pending is left alone, as it holds
        // its own car and time. Reading the pending object once is enough, since each call below
        // handles a different best.
        if (value <= 0 || pending.contains(best)) return;
        GameScore record;
        fill(record, value);
        Keep(best, record);
    };
    const auto timeOf = [](const char* key) { return GameScore::TimeText(static_cast<float>(store().GetInt(key))); };
    keep(kScore, UserInfo::BESTSCORE, [&](GameScore& record, int value) {
        record.score = value;
        record.useCar = store().GetInt(UserInfo::USECAR);
        record.useTime = timeOf(UserInfo::USETIME);
    });
    keep(kOnlineScore, UserInfo::ONLINESCORE, [&](GameScore& record, int value) {
        record.onlineScore = value;
        record.onlineUseCar = store().GetInt(UserInfo::ONLINEUSECAR);
        record.onlineUseTime = timeOf(UserInfo::ONLINEUSETIME);
    });
    keep(kSpeed, UserInfo::BESTSPEEDSCORE, [&](GameScore& record, int value) {
        record.speedScore = value;
        record.speedUseCar = store().GetInt(UserInfo::BESTSPEEDUSECAR);
        record.speedUseTime = timeOf(UserInfo::BESTSPEEDUSETIME);
    });
}

void SendPendingBests() {
    // Without a row id there is nothing to update, and the entries simply stay pending.
    if (store().GetText(UserInfo::OBJECTID).empty()) return;
    const json pending = PendingBests();
    for (const auto& best : pending.items()) {
        // Rebuilt from the stored columns first, so that the name checked below is formed just as
        // Send forms it.
        const GameScore record = RecordOf(best.value());
        // No failure callback is passed: a failed update stays pending for the next call.
        if (!Underway().contains(UpdateName(best.key(), ColumnsOf(record)))) Send(best.key(), record, {});
    }
}

}  // namespace game
