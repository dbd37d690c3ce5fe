/*
 * Drives a game by text commands, one line out and one line back. Do turns a failed answer into an
 * exception, and Tap and Await are built on it by repeating short waits. Player supplies the
 * process behind Try and checks its exit code when it quits.
 */
#include "support/player.h"

#include <csignal>

namespace support {

json ReturningPlayer(const json& changes) {
    json store{{"chushihua", 1}, {"LANGUAGE", "ENGLISH"}, {"NAME", "Tester"}, {"ISBUYCAR0", 1}, {"CHUSHICAR", 0},
               {"SOUND", 1.0},   {"MUSIC", 1.0},          {"ACTIVELEVEL", 1}, {"LV", 1}};
    // Replaces key by key: {"LV", 5} changes the level and keeps the other defaults.
    if (changes.is_object()) store.update(changes);
    return store;
}

std::string Hands::Do(const std::string& command) {
    const std::string answer = Try(command);
    if (!answer.starts_with("ok"))
        throw std::runtime_error("'" + command + "' gave '" + answer + "' in " + Try("state"));
    // "ok 42" gives "42". A bare "ok" is shorter than 3, and substr would throw past its end,
    // hence the min.
    return answer.substr(std::min<std::size_t>(answer.size(), 3));
}

void Hands::Tap(const std::string& path, double patienceSeconds) {
    try {
        // The condition does the tapping itself, so the first tap that succeeds ends the wait.
        Await(
            path, [&] { return Try("tap " + path) == "ok"; }, patienceSeconds);
    } catch (const std::runtime_error&) {
        Do("tap " + path);  // For its account of what is in the way.
    }
}

void Hands::Await(const std::string& what, const std::function<bool()>& condition, double patienceSeconds) {
    constexpr double kGlanceSeconds = 0.1;
    for (double waited = 0; !condition(); waited += kGlanceSeconds) {
        // Checked after the condition, so even a patience of 0 allows a second look, one glance
        // later.
        if (waited > patienceSeconds) throw std::runtime_error("gave up waiting for " + what + " in " + Try("state"));
        Do("wait " + std::to_string(kGlanceSeconds));
    }
}

Player::Player(const json& store, std::vector<std::string> options, const json& settings)
    : options_(std::move(options)) {
    // Stored with the options, so every Restart passes the same folder.
    options_.insert(options_.end(), {"--data-dir", dataDir_.path()});
    if (!store.is_null()) dataDir_.Put("store.json", store.dump());
    if (!settings.is_null())
        options_.insert(options_.end(), {"--settings", dataDir_.Put("settings.json", settings.dump())});
    Restart();
}

Player::~Player() {
    Quit();
}

std::string Player::Try(const std::string& command) {
    // Throws if no process is there, as after Quit or Kill.
    process_.value().WriteLine(command);
    return process_->ReadLine();
}

void Player::Quit() {
    // Lets the destructor and Restart call this after a Quit or Kill.
    if (!process_) return;
    EXPECT_NO_THROW(process_->WriteLine("quit"));
    EXPECT_EQ(process_->Wait(), 0) << "the game crashed, or a callback threw";
    process_.reset();
}

void Player::Kill() {
    process_.value().Signal(SIGKILL);
    process_->Wait();
    process_.reset();
}

void Player::Restart() {
    Quit();
    process_.emplace("playtest", options_);
}

}  // namespace support
