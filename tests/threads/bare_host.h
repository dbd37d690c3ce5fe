/*
 * Gives the code under test a host that needs no engine: files are real, on disk in a temporary
 * directory, while clocks, seed and screen size are fixed at zero.
 */
#pragma once

#include "app/native/temp_dir.h"
#include "engine/host/disk_folder.h"
#include "engine/host/host.h"

namespace support {

/// A host with a real data folder and nothing that needs an engine.
class BareHost : public engine::Host, public engine::Network {
public:
    bool online = true;

    // Resources and data share one folder, so a file written as data can also be read as a
    // resource.
    engine::Folder& resources() override { return folder_; }
    engine::Folder& data() override { return folder_; }
    engine::Network& network() override { return *this; }
    engine::ivec2 screenSize() const override { return {}; }
    double realTime() const override { return 0; }
    std::int64_t calendarTime() const override { return 0; }
    std::uint64_t randomSeed() const override { return 0; }

    std::unique_ptr<engine::Socket> Connect(const std::string&) override { return nullptr; }
    bool reachable() const override { return online; }

private:
    // Must stay above folder_, which is initialised from its path and has to be destroyed before
    // it.
    app::TempDir directory_;
    engine::DiskFolder folder_{directory_.path()};
};

}  // namespace support
