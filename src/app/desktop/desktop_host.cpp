#include "app/desktop/desktop_host.h"

#include <ctime>
#include <filesystem>

#include <malloc.h>

#include "content/catalog.h"
#include "game/core/settings.h"
#include "protocol/server_url.h"

namespace app {
namespace {

namespace fs = std::filesystem;

constexpr int kLargeBlockBytes = 1 << 19;
constexpr int kSpareHeapBytes = 32 << 20;

std::string ReadSettingsFile(const std::string& path) {
    const fs::path file = fs::absolute(path);
    const auto text = engine::DiskFolder(file.parent_path()).Read(file.filename());
    if (!text) throw std::runtime_error(path + ": there is no such settings file");
    return *text;
}

}  // namespace

DesktopHost::DesktopHost(GameOptions options)
    : options_(std::move(options)),
      resources_(fs::canonical("/proc/self/exe").parent_path().parent_path() / "share/passlane"),
      data_(options_.dataDir) {
    // Pictures go back to the system when freed, or those of every scene would add up. The small blocks that a graphics
    // driver takes and frees in each frame stay, since fetching their pages anew can cost more than the frame.
    mallopt(M_MMAP_THRESHOLD, kLargeBlockBytes);
    mallopt(M_TRIM_THRESHOLD, kSpareHeapBytes);

    std::error_code failure;
    fs::create_directories(options_.dataDir, failure);
    if (failure) throw std::system_error(failure, "the data folder " + options_.dataDir + " cannot be used");
}

void DesktopHost::Launch(std::uint16_t embeddedPort) {
    content::Launch({.settingsJson = options_.settingsFile.empty() ? "" : ReadSettingsFile(options_.settingsFile),
                     .settingsName = options_.settingsFile,
                     .server = options_.server,
                     .scene = options_.scene});

    const std::string& address = game::settings().Text("server");
    if (address.empty()) {
        game::settings().SetText("server", server_.emplace(data_.path(), embeddedPort).url(), "the embedded server");
    } else if (!protocol::ServerUrl::Parse(address)) {
        game::settings().Reject("server", "must be an address such as ws://host:port or wss://host:port");
    }
}

double DesktopHost::realTime() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - launchTime_).count();
}

std::int64_t DesktopHost::calendarTime() const {
    return std::time(nullptr);
}

}  // namespace app
