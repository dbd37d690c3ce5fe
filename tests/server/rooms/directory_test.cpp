/*
 * Asks a directory for rooms under many names and checks which it refuses, which it keeps as given
 * and when it picks one itself.
 */
#include "server/rooms/directory.h"

#include <gtest/gtest.h>

#include "rig/blank_names.h"

namespace server::rooms {
namespace {

using namespace protocol::rooms;

const Holder kHome = Holder::Of("127.0.0.1");

CreateRoom Custom(std::string name) {
    return {.name = std::move(name), .lobby = "a", .options = {.maxPlayers = 5}};
}

TEST(RoomsDirectory, ARoomIsMadeUnderANameThatShowsAndHidesNothingOrUnderOneOfTheServersOwn) {
    Directory directory;
    std::vector<std::string> refused = rig::BlankNames();
    for (const auto& names : {rig::WithInvisibleEnds("Bob"), rig::WithInvisibleInside("Bob"),
                              rig::kNamesWithAnInvisibleInside, std::vector<std::string>{" Bob", "Bob\t"}}) {
        refused.insert(refused.end(), names.begin(), names.end());
    }
    for (const std::string& name : refused) {
        // Find answers a CreateRoom with either the room or a refusal, so the kind is asserted
        // before the reason is read.
        const Directory::Outcome made = directory.Find(Custom(name), kHome);
        ASSERT_TRUE(std::holds_alternative<Refusal>(made)) << name;
        EXPECT_EQ(std::get<Refusal>(made), Refusal::BlankName) << name;
    }
    // A refusal here would make std::get throw, which fails the test.
    for (const std::string& name : rig::kNamesThatShow) {
        EXPECT_EQ(std::get<Room*>(directory.Find(Custom(name), kHome))->name(), name);
    }
    // An empty name is no blank name: the room gets one that starts with '#'.
    EXPECT_EQ(std::get<Room*>(directory.Find(Custom(""), kHome))->name().front(), '#');
}

}  // namespace
}  // namespace server::rooms
