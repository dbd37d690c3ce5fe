/*
 * Reads the scene tree and the game's managers and renders them as text or single-line JSON,
 * changing nothing. Describe() and DescribeVisible() call each other to walk down the tree, and
 * the public functions pass their result through OneLine().
 */
#include "playtest/inspector.h"

#include <nlohmann/json.hpp>

#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "game/core/panels/kui_manager.h"
#include "game/racing/driving/car_manager.h"
#include "game/racing/driving/my_car.h"
#include "game/racing/flow/match_ui_manger.h"

namespace playtest {
namespace {

using namespace game;
using Json = nlohmann::ordered_json;

// An indent of -1 puts everything on one line, and line breaks inside strings are escaped. The
// replace handler matters because on-screen text may hold invalid UTF-8, on which dump() would
// otherwise throw.
std::string OneLine(const Json& value) {
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

Json Describe(const Object& object);

Json DescribeVisible(const std::vector<Handle<Object>>& objects) {
    Json list = Json::array();
    for (const auto& object : objects) {
        // A hidden object drops out with its whole subtree.
        if (object->visible()) list.push_back(Describe(*object));
    }
    return list;
}

Json Describe(const Object& object) {
    Json description{{"name", object.name()}};
    if (const auto text = object.Get<Text>()) description["text"] = text->text();
    // An object without visible children gets no "children" key at all, rather than an empty
    // array.
    if (Json children = DescribeVisible(object.children()); !children.empty())
        description["children"] = std::move(children);
    return description;
}

Json DescribeRace() {
    const auto race = game::MatchUIManger::Inst();
    // Becomes JSON null, so the "race" key is present outside a race too.
    if (!race) return nullptr;
    const game::CarManager& car = *game::CarManager::Inst();
    return {{"speed", car.speed},
            {"x", game::MyCar::Inst()->object().position().x},
            {"score", car.score()},
            {"times", race->times()},
            {"isStartGame", race->isStartGame},
            {"isPause", race->isPause()},
            {"isGameOver", race->isGameOver}};
}

}  // namespace

std::string TextOf(Object& object) {
    if (const auto field = object.Get<InputField>()) return field->text();
    const auto texts = object.GetBelow<Text>();
    if (texts.empty()) throw std::runtime_error(object.name() + " shows no text");
    return texts.front()->text();
}

std::string DescribeTree(Handle<Object> top) {
    // The shape differs: one JSON object for a given top, an array when the handle is empty.
    return OneLine(top ? Describe(*top) : DescribeVisible(RootObjects()));
}

std::string DescribeState() {
    const auto panels = FindComponent<KUIManager>();
    return OneLine({{"scene", currentScene()},
                    {"panels", panels ? panels->openKeys() : std::vector<std::string>()},
                    {"race", DescribeRace()}});
}

}  // namespace playtest
