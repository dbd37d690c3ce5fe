/*
 * Runs an engine on a host whose files, clocks and network belong to the test. Time passes only
 * through Step, which moves the host's clock and the engine by the same amount. Log lines are
 * split by level into two lists, and the list of exceptions must still be empty once the engine is
 * gone.
 */
#include "support/engine_test.h"

#include <filesystem>

#include "engine/host/disk_folder.h"

namespace support {
namespace {

const engine::Folder& BuiltResources() {
    // Found from the path of the running binary, so the working directory does not matter.
    static const engine::DiskFolder folder(std::filesystem::canonical("/proc/self/exe").parent_path() /
                                           "../share/passlane");
    return folder;
}

class RefusedSocket : public engine::Socket {
public:
    void Send(std::string_view) override {}
    std::optional<engine::SocketEvent> Poll() override {
        // The exchange yields the old flag: the first Poll reports the close, later ones nothing.
        if (std::exchange(closed_, true)) return std::nullopt;
        return engine::SocketEvent{engine::SocketEvent::Kind::Closed, "connection refused"};
    }

private:
    bool closed_ = false;
};

}  // namespace

std::optional<std::string> MemoryFolder::Read(const std::string& name) const {
    // A name held with no value also ends the search here, which is how it hides the file beneath.
    if (files.contains(name)) return files.at(name);
    return beneath_ ? beneath_->Read(name) : std::nullopt;
}

std::vector<std::string> MemoryFolder::List(const std::string& subfolder) const {
    std::vector<std::string> names = beneath_ ? beneath_->List(subfolder) : std::vector<std::string>();
    // Names held in memory leave the list first, so an overwritten file is listed once and a
    // hidden one not at all.
    std::erase_if(names, [this](const std::string& name) { return files.contains(name); });
    for (const auto& [name, bytes] : files) {
        if (bytes && name.starts_with(subfolder + "/")) names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    return names;
}

std::size_t MemoryFolder::Append(const std::string& name, std::string_view bytes) {
    // Read may fetch the text from the folder beneath; the joined copy is stored in memory and
    // that folder stays unchanged.
    Write(name, Read(name).value_or("").append(bytes));
    return files[name]->size();
}

void MemoryFolder::Rename(const std::string& from, const std::string& to) {
    files[to] = Read(from).value();
    // The entry stays, without a value. Erasing it would let a file of that name beneath show
    // again.
    files[from].reset();
}

TestHost::TestHost() : resourceFiles(&BuiltResources()) {}

std::unique_ptr<engine::Socket> TestHost::Connect(const std::string&) {
    return std::make_unique<RefusedSocket>();
}

EngineTest::EngineTest()
    : logListener([this](engine::LogLevel level, std::string_view line) {
          (level == engine::LogLevel::Exception ? exceptions : log).emplace_back(line);
      }) {
    app.emplace(testHost);
}

EngineTest::~EngineTest() {
    // The engine goes first, so that exceptions logged during its teardown count too.
    app.reset();
    EXPECT_THAT(exceptions, testing::IsEmpty());
}

void EngineTest::Step(float seconds) {
    testHost.seconds += seconds;
    app->Step(seconds);
}

void EngineTest::Run(float seconds) {
    // Rounds to whole frames: 0.5 s gives 30 steps, 0.008 s gives none.
    for (long frames = std::lround(seconds / kFrame); frames > 0; --frames) Step();
}

void EngineTest::RestartEngine() {
    app->Quit();
    app.emplace(testHost);
}

}  // namespace support
