#pragma once

#include <chrono>
#include <optional>

#include "app/desktop/game_options.h"
#include "app/native/embedded_server.h"
#include "app/native/native_network.h"
#include "engine/host/disk_folder.h"
#include "engine/host/host.h"

namespace app {

/// The files, clocks and network of a desktop machine. Screen, sound and chance are left to the program.
class DesktopHost : public engine::Host {
public:
    explicit DesktopHost(GameOptions options);

    /// Sets the running engine up to begin the game. With no server set, it uses one on `embeddedPort` of this machine.
    /// Throws when an option, the settings or a table cannot be used.
    void Launch(std::uint16_t embeddedPort);

    bool quitRequested() const { return quitRequested_; }

    engine::Folder& resources() override { return resources_; }
    engine::Folder& data() override { return data_; }
    engine::Network& network() override { return network_; }
    double realTime() const override;
    std::int64_t calendarTime() const override;
    void Quit() override { quitRequested_ = true; }

private:
    GameOptions options_;
    engine::DiskFolder resources_;
    engine::DiskFolder data_;
    std::optional<EmbeddedServer> server_;
    NativeNetwork network_;
    std::chrono::steady_clock::time_point launchTime_ = std::chrono::steady_clock::now();
    bool quitRequested_ = false;
};

}  // namespace app
