/*
 * Tests what clients of one service share: the list of rooms, players, properties, objects and
 * events. Helpers set up hosts and send in guests, each a new client that stays in whatever room
 * it got into, so earlier attempts use up places for later ones. The remaining tests compare what
 * different members see and in which order, and the last two put the service under load.
 */
#include <limits>

#include "services/multiplayer/fixture.h"

namespace services {
namespace {

using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;

class MultiplayerRoom : public MultiplayerTest {
protected:
    Game& Host(const std::string& room, int maxPlayers, int mode, int ranked, const std::string& lobby = "a") {
        Game& game = Connected("Host");
        // Only C0 and C1 are named for the lobby, so "secret" must not appear in a room list.
        const PropertyTable properties{{"C0", mode}, {"C1", ranked}, {"secret", 7}};
        game.CreateRoom(room, {maxPlayers, properties, {"C0", "C1"}}, lobby);
        Settle();
        return game;
    }

    /// What a newcomer hears of its request, and the room that it ends up in.
    std::string Try(const std::function<void(Game&)>& request) {
        Game& game = Connected("Guest");
        request(game);
        Run();
        // Takes the last callback, so the request must cause at least one. A refused guest is in
        // no room and gives the bare phrase, while a success gives for example "joined ranked".
        return game.Heard().back() + (game.inRoom() ? " " + game.room().name() : "");
    }

    std::string TryRandom(const std::string& filter, int maxPlayers) {
        return Try([&](Game& game) { game.JoinRandomRoom("a", filter, maxPlayers); });
    }

    std::string TryJoin(const std::string& name) {
        return Try([&](Game& game) { game.JoinRoom(name); });
    }

    std::string TryCreate(const std::string& name) {
        return Try([&](Game& game) { game.CreateRoom(name, {}, "a"); });
    }

    // Gives one entry for each player in the room's own order, with a star after the master
    // client, so that rosters of different members can be compared as text.
    static std::string Roster(Game& game) {
        std::string roster;
        for (const PlayerRef& player : game.room().players()) {
            roster += ToString(*player) + (player->isMasterClient() ? "* " : " ");
        }
        return roster;
    }
};

TEST_F(MultiplayerRoom, ListsAndRandomJoinsOfferOnlyOpenRoomsWithAPlace) {
    // Four of these must stay out of sight: one is closed, one is filled by its host, one is in
    // another lobby and one was left empty. Only "ranked" and "racing" remain.
    Host("closed", 5, 1, 0).room().setIsOpen(false);
    Host("full", 1, 1, 0);
    Host("elsewhere", 5, 1, 0, "b");
    Host("ranked", 2, 1, 1);
    Host("racing", 5, 1, 0);
    Host("gone", 5, 2, 0).LeaveRoom();

    Game& ann = Connected("Ann");
    ann.ListRooms("a", "50");
    Run();
    ASSERT_THAT(ann.roomList, ElementsAre(Field(&RoomInfo::name, "ranked"), Field(&RoomInfo::name, "racing")));
    EXPECT_EQ(ann.roomList[1].properties, (PropertyTable{{"C0", 1}, {"C1", 0}}));

    EXPECT_EQ(TryRandom("C0 = 2 AND C1=0", 5), "random failed 32760");
    // The ranked room holds two players, so asking for five finds nothing, while the same filter
    // with two finds it below.
    EXPECT_EQ(TryRandom("C0 >=0 AND C1=1", 5), "random failed 32760");
    // Text beyond the conditions makes the filter itself invalid, which has a code of its own,
    // apart from 32760 for no match.
    EXPECT_EQ(TryRandom("C0 = 1; DROP TABLE rooms", 5), "random failed -2");
    EXPECT_EQ(TryRandom("C0 >=0 AND C1=1", 2), "joined ranked");
    EXPECT_EQ(TryRandom("C0 = 1 AND C1=0", 5), "joined racing");
    // The random guest above took the second and last place.
    EXPECT_EQ(TryJoin("ranked"), "join failed 32765");
    EXPECT_EQ(TryJoin("closed"), "join failed 32764");
    EXPECT_EQ(TryJoin("gone"), "join failed 32758");
    EXPECT_EQ(TryCreate("racing"), "create failed 32766");
    // With an empty name each create gets a room under a different name.
    EXPECT_NE(TryCreate(""), TryCreate(""));
}

TEST_F(MultiplayerRoom, TheWorldAlwaysExistsStaysOpenAndHoldsFive) {
    // Each from an address of its own, since one address has only a share of the places.
    int visitors = 0;
    const auto tryWorld = [&] {
        network.address = fmt::format("10.0.0.{}", ++visitors);
        return TryJoin("world");
    };
    EXPECT_EQ(TryCreate("world"), "create failed 32766");
    EXPECT_EQ(tryWorld(), "joined world");
    // The world is now empty but must still be there for the next visitor, unlike "gone" above.
    games.back().LeaveRoom();

    EXPECT_EQ(tryWorld(), "joined world");
    Game& first = games.back();
    // Closing has no effect here: four more get in, which makes five, and the next is refused with
    // 32765, the code for a full room, not 32764 for a closed one.
    first.room().setIsOpen(false);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(tryWorld(), "joined world");
    EXPECT_EQ(tryWorld(), "join failed 32765");
    EXPECT_TRUE(first.isMasterClient());
    EXPECT_TRUE(first.room().isOpen());
}

TEST_F(MultiplayerRoom, EveryoneHasTheSameListAndItChangesBeforeTheCallback) {
    Game& ann = Member("Ann");
    Game& bob = Member("Bob");
    Game& cy = Member("Cy");
    std::vector<std::string> rosters;
    // Reads the roster within the callback, so a list updated only afterwards would show its old
    // state.
    cy.react = [&](const std::string&) { rosters.push_back(Roster(cy)); };
    ann.LeaveRoom();
    Run();
    ann.JoinRoom("r");
    Run();
    // Ann comes back as number 4, since her old number is not given out again, and Bob remains
    // master client.
    EXPECT_THAT(rosters, ElementsAre("#2 'Bob'* #3 'Cy' ", "#2 'Bob'* #3 'Cy' #4 'Ann' "));
    EXPECT_EQ(Roster(ann), Roster(cy));
    EXPECT_EQ(Roster(bob), Roster(cy));
}

TEST_F(MultiplayerRoom, PlayerWritesTravelWithTheJoinAndNeverTrailAnEventOrALeave) {
    Game& ann = Member("Ann");
    Game& bob = Offline("Bob");
    // Written before there is a connection, so it has to travel with the join.
    bob.localPlayer().SetProperty("car", 4);
    bob.Connect();
    Run();
    bob.JoinRoom("r");
    // Written while the join is still unanswered. The value is not a number, so the key arrives
    // but cannot be read back as a float.
    bob.localPlayer().SetProperty("time", std::numeric_limits<float>::quiet_NaN());
    Settle();
    const PlayerRef bobAtAnns = ann.room().FindPlayer(2);
    EXPECT_EQ(bobAtAnns->properties().Get<int>("car"), 4);
    // Reading is strict about types: an int is not converted to float.
    EXPECT_EQ(bobAtAnns->properties().Get<float>("car"), std::nullopt);
    EXPECT_TRUE(bobAtAnns->properties().Find("time"));
    EXPECT_EQ(bobAtAnns->properties().Get<float>("time"), std::nullopt);

    // Ann's write to Bob's player shows on her side only, and Bob keeps his own 4.
    bobAtAnns->SetProperty("car", 9);
    Run();
    EXPECT_EQ(bobAtAnns->properties().Get<int>("car"), 9);
    EXPECT_EQ(bob.localPlayer().properties().Get<int>("car"), 4);

    std::vector<int> seen;
    // Each callback notes the step visible at that moment. The event must come with 1 and the
    // leave with 2, so neither write may be late or merged with the other. The reference keeps
    // Bob's player readable after he has left.
    ann.react = [&](const std::string&) { seen.push_back(bobAtAnns->properties().Get<int>("step").value_or(0)); };
    bob.localPlayer().SetProperty("step", 1);
    bob.RaiseEvent(3, {}, Receivers::All, false);
    bob.localPlayer().SetProperty("step", 2);
    bob.LeaveRoom();
    Run();
    EXPECT_THAT(seen, ElementsAre(1, 2));
    EXPECT_THAT(bob.Heard(), ElementsAre("left", "master"));
}

TEST_F(MultiplayerRoom, RivalRoomWritesAreNotRolledBackAndEndTheSameEverywhere) {
    network.delaySeconds = 0.1;
    Game& ann = Member("Ann");
    Game& bob = Member("Bob");
    // With 0.1 seconds for each trip, Ann writes 1 at about 0 and 2 at about 0.06, and Bob writes
    // 3 at about 0.12, before he has heard of either. The service gets his write last, so everyone
    // ends with 3. On the way Ann must not fall back to 1, nor Bob to 1 or 2.
    ann.room().SetProperty("x", 1);
    Run(0.06);
    ann.room().SetProperty("x", 2);
    Run(0.06);
    bob.room().SetProperty("x", 3);
    std::vector<int> atAnns;
    for (int frame = 0; frame < 60; ++frame) {
        Step();
        EXPECT_EQ(bob.room().properties().Get<int>("x"), 3);
        const int x = ann.room().properties().Get<int>("x").value();
        if (atAnns.empty() || atAnns.back() != x) atAnns.push_back(x);
    }
    EXPECT_THAT(atAnns, ElementsAre(2, 3));

    ann.LeaveRoom();
    Run();
    // Outside a room the write is dropped.
    ann.room().SetProperty("x", 4);
    EXPECT_TRUE(ann.room().properties().empty());
}

TEST_F(MultiplayerRoom, ALateJoinerGetsObjectsAndCachedEventsOfThoseWhoStayed) {
    Game& ann = Member("Ann");
    Game& bob = Member("Bob");
    Game& cy = Member("Cy");
    ann.CreateObject("Ann's car", {});
    // Destroyed before anyone joins late, so it must not turn up in what Dee hears.
    ann.DestroyObject(ann.CreateObject("scrap", {}).value());
    ann.RaiseEvent(3, {}, Receivers::All, true);
    ann.RaiseEvent(5, {}, Receivers::Others, false);
    Run();
    bob.CreateObject("Bob's car", {});
    bob.RaiseEvent(4, {}, Receivers::Others, true);
    bob.RaiseEvent(6, {}, Receivers::MasterClient, false);
    Run();
    // Ann hears her own event 3, sent to all, but not event 5, sent to others. Event 6 reaches her
    // as the master client.
    EXPECT_THAT(ann.Heard(), ElementsAre("event 3 from 1", "Bob's car created", "event 4 from 2", "event 6 from 2"));
    cy.Heard();
    bob.Disconnect();
    Run();
    // Bob's object goes before he does, so listeners can still look up its owner.
    EXPECT_THAT(cy.Heard(), ElementsAre("object of 2 destroyed", "Bob left"));

    Game& dee = Connected("Dee");
    dee.JoinRoom("r");
    Run();
    // Bob's car and his cached event 4 went with him, and events 5 and 6 were not cached.
    EXPECT_THAT(dee.Heard(), ElementsAre("joined", "Ann's car created", "event 3 from 1"));
}

TEST_F(MultiplayerRoom, ACrowdedServerStillDeliversTheLastWord) {
    Game& ann = Member("Ann");
    Game& bob = Member("Bob");
    std::vector<std::unique_ptr<engine::Socket>> crowd;
    // These connections stay open and are never polled, so the service has a thousand idle clients
    // beside the two players.
    for (int i = 0; i < 1000; ++i) crowd.push_back(network.Connect(""));
    for (std::uint8_t code = 1; code <= 5; ++code) {
        ann.RaiseEvent(code, {}, Receivers::Others, false);
        // Leaves about seven frames for each event to arrive. The clock stands still between
        // calls, so a delay here is the service's pacing and not a slow machine.
        Run(0.12);
        EXPECT_THAT(bob.Heard(), ElementsAre(fmt::format("event {} from 1", code)));
    }
}

TEST_F(MultiplayerRoom, AFullRoomAtRacingPaceStaysWithinItsBandwidth) {
    struct Streamer final : MultiplayerListener {
        std::function<void()> send;
        void OnSendTick() override { send(); }
    };
    // Listeners are registered by address, so a deque is needed: it does not move its elements as
    // it grows.
    std::deque<Streamer> streamers;
    for (int i = 0; i < 5; ++i) {
        Game& game = Member("Racer");
        const ObjectId car = game.CreateObject("car", {}).value();
        streamers.emplace_back().send = [&game, car] { game.SendObjectState(car, {0.1f, 0.2f, 1, 0.3f, 0.4f}); };
        game.AddListener(streamers.back());
    }
    Settle();
    // Reset after settling, so that joins and created objects do not count.
    network.bytesToClients = 0;
    for (int frame = 0; frame < 600; ++frame) {
        for (Game& game : games) {
            // The number differs in every frame, so each client has three changed properties to
            // send each time.
            for (const char* key : {"time", "distance", "speed"}) game.localPlayer().SetProperty(key, frame * 0.37f);
        }
        Step();
    }
    // 600 frames are 10 seconds, so this is bytes per second for each of the 5 clients, which must
    // stay below 7168.
    EXPECT_LT(network.bytesToClients / 5 / 10, 7 * 1024u);
    // States and property changes leave no phrase, but a player dropped under the load would.
    EXPECT_THAT(games.front().Heard(), IsEmpty());
}

}  // namespace
}  // namespace services
