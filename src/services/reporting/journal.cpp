/*
 * Gathers JSON lines in memory and has the worker append them to a file in batches: Record posts a
 * Flush just when it finds waiting_ empty, so one job serves all the lines that arrive before it
 * runs.
 */
#include "services/reporting/journal.h"

#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/host/host.h"
#include "engine/host/worker.h"

namespace services {

using Json = nlohmann::ordered_json;

Journal::Journal(engine::Host& host, engine::Worker& worker, std::string fileName)
    : host_(host), worker_(worker), fileName_(std::move(fileName)) {}

Journal::~Journal() {
    // Posted flushes hold a bare this, so they must be done before the members go.
    worker_.Drain();
}

void Journal::Record(std::string_view call, const Json& fields) {
    Json entry = {{"time", host_.calendarTime()}, {"call", call}};
    if (fields.is_object()) entry.update(fields);
    // An indent of -1 keeps the entry on one line, and the handler replaces invalid UTF-8, on
    // which dump would otherwise throw.
    const std::string line = entry.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n';

    std::scoped_lock lock(waitingMutex_);
    if (waiting_.size() + line.size() > kMaxFileBytes) return;
    if (waiting_.empty()) worker_.Post([this] { Flush(); });
    waiting_ += line;
}

void Journal::Flush() {
    // Held from the swap to the append, so that two flushing threads cannot write their batches in
    // the wrong order.
    std::unique_lock fileLock(fileMutex_);
    std::unique_lock waitingLock(waitingMutex_);
    const std::string lines = std::exchange(waiting_, {});
    waitingLock.unlock();
    if (lines.empty()) return;

    try {
        if (host_.data().Append(fileName_, lines) >= kMaxFileBytes) host_.data().Rename(fileName_, fileName_ + ".old");
    } catch (const std::exception& error) {
        if (std::exchange(failedBefore_, true)) return;
        fileLock.unlock();
        engine::LogWarning("reports are being lost: {}", error.what());
    }
}

}  // namespace services
