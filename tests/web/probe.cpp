// Lets a test look into the game that runs in a page. It changes nothing: all input goes through the browser.

#include <emscripten/emscripten.h>
#include <malloc.h>
#include <nlohmann/json.hpp>

#include "playtest/finder.h"
#include "playtest/inspector.h"

namespace {

using nlohmann::json;

json Look(const std::string& question, const std::string& path) {
    if (question == "state") return json::parse(playtest::DescribeState());
    if (question == "sees") return bool(playtest::FindObject(path));
    if (question == "text") return playtest::TextOf(playtest::VisibleObject(path));
    if (question == "tree") return json::parse(playtest::DescribeTree(playtest::VisibleObject(path)));
    if (question == "memory") return mallinfo().uordblks;
    const engine::vec2 point = playtest::PointToTouch(playtest::VisibleObject(path));
    return {point.x, point.y};
}

}  // namespace

/// JSON with either "value" or "error", valid until the next call.
extern "C" EMSCRIPTEN_KEEPALIVE const char* probe(const char* question, const char* path) {
    static std::string answer;
    try {
        answer = json{{"value", Look(question, path)}}.dump();
    } catch (const std::exception& error) {
        answer = json{{"error", error.what()}}.dump();
    }
    return answer.c_str();
}
