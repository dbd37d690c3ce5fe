#pragma once

#include <map>
#include <optional>

#include <gmock/gmock.h>

#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/engine.h"

namespace support {

/// Files in memory, over the files of another folder if one is given.
class MemoryFolder : public engine::Folder {
public:
    explicit MemoryFolder(const Folder* beneath = nullptr) : beneath_(beneath) {}

    /// None hides a file of the folder beneath.
    std::map<std::string, std::optional<std::string>> files;

    std::optional<std::string> Read(const std::string& name) const override;
    bool Has(const std::string& name) const override { return Read(name).has_value(); }
    std::vector<std::string> List(const std::string& subfolder) const override;
    void Write(const std::string& name, std::string_view bytes) override { files[name] = bytes; }
    std::size_t Append(const std::string& name, std::string_view bytes) override;
    void Rename(const std::string& from, const std::string& to) override;

private:
    const Folder* beneath_;
};

/// A host without display, sound or network, whose clocks stand still until the test moves them.
class TestHost : public engine::Host, public engine::Network {
public:
    TestHost();

    MemoryFolder resourceFiles;
    MemoryFolder dataFiles;
    engine::ivec2 screen{1920, 1080};
    engine::AudioDevice* audio = nullptr;
    double seconds = 0;
    std::int64_t date = 1'800'000'000;

    engine::Folder& resources() override { return resourceFiles; }
    engine::Folder& data() override { return dataFiles; }
    engine::Network& network() override { return *this; }
    engine::AudioDevice* audioDevice() override { return audio; }
    engine::ivec2 screenSize() const override { return screen; }
    double realTime() const override { return seconds; }
    std::int64_t calendarTime() const override { return date; }
    std::uint64_t randomSeed() const override { return 1; }

    std::unique_ptr<engine::Socket> Connect(const std::string& url) override;
    bool reachable() const override { return true; }
};

/// An engine with an empty scene. The test fails if it leaves anything in `exceptions`.
class EngineTest : public testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60;

    EngineTest();
    ~EngineTest() override;

    void Step(float seconds = kFrame);
    /// Steps through that much game time.
    void Run(float seconds);
    /// Quits, and starts a new engine on the same files.
    void RestartEngine();

    std::vector<std::string> log;
    std::vector<std::string> exceptions;
    engine::LogListener logListener;
    TestHost testHost;
    std::optional<engine::Engine> app;
};

}  // namespace support
