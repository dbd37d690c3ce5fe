/*
 * Turns each analytics call into a named record with JSON fields and hands it to the journal
 * analytics.jsonl. The public methods only choose the name and the fields; Record passes them on.
 */
#include "services/reporting/analytics.h"

#include <nlohmann/json.hpp>

#include "engine/core/local.h"
#include "engine/host/host.h"
#include "services/reporting/journal.h"

namespace services {
namespace {

struct AnalyticsJournal {
    Journal journal{engine::host(), engine::worker(), "analytics.jsonl"};
};

// The ordered JSON type keeps fields in the order they are listed, where the library's default
// type would sort them by key.
void Record(std::string_view call, const nlohmann::ordered_json& fields) {
    engine::Local<AnalyticsJournal>().journal.Record(call, fields);
}

}  // namespace

void Analytics::Start(std::string_view appKey, std::string_view channel) {
    // Only whether a key was given is recorded, not the key itself.
    Record("start", {{"hasKey", !appKey.empty()}, {"channel", channel}});
}

void Analytics::Event(std::string_view id, std::string_view label) {
    nlohmann::ordered_json fields = {{"id", id}};
    // An event without a label has no such field, rather than an empty one.
    if (!label.empty()) fields["label"] = label;
    Record("event", fields);
}

void Analytics::StartLevel(std::string_view level) {
    Record("startLevel", {{"level", level}});
}

void Analytics::FinishLevel(std::string_view level) {
    Record("finishLevel", {{"level", level}});
}

void Analytics::FailLevel(std::string_view level) {
    Record("failLevel", {{"level", level}});
}

void Analytics::SetUserLevel(int level) {
    Record("userLevel", {{"level", level}});
}

void Analytics::Buy(std::string_view item, int count, int price) {
    Record("buy", {{"item", item}, {"count", count}, {"price", price}});
}

void Analytics::Use(std::string_view item, int count, int price) {
    Record("use", {{"item", item}, {"count", count}, {"price", price}});
}

void Analytics::Bonus(int coins, int source) {
    Record("bonus", {{"coins", coins}, {"source", source}});
}

}  // namespace services
