#pragma once

#include <cstddef>
#include <mutex>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace engine {
class Host;
class Worker;
}  // namespace engine

namespace services {

/// A file of JSON lines in the data folder, each with the time and the name of a call. The worker writes it, so no
/// frame waits for the disk. A full file becomes "<name>.old", replacing the last, which bounds the space taken.
class Journal {
public:
    static constexpr std::size_t kMaxFileBytes = 512 * 1024;

    /// The host and the worker must outlive it.
    Journal(engine::Host& host, engine::Worker& worker, std::string fileName);
    ~Journal();

    /// Any thread may call it. Lines that the disk cannot take are lost, with one warning.
    void Record(std::string_view call, const nlohmann::ordered_json& fields);

    /// Writes the waiting lines on the calling thread.
    void Flush();

private:
    engine::Host& host_;
    engine::Worker& worker_;
    const std::string fileName_;

    std::mutex waitingMutex_;
    std::string waiting_;

    std::mutex fileMutex_;
    bool failedBefore_ = false;
};

}  // namespace services
