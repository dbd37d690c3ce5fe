/*
 * Drives clients through connecting, joining, losing the server and holding back callbacks, on a
 * simulated network whose clock moves only with the fixture's steps. The tests compare the exact
 * list of callbacks each client heard, so an extra, missing or misplaced one fails them. Switches
 * on the network make it refuse, fall silent, delay or drop everyone.
 */
#include "services/multiplayer/fixture.h"

namespace services {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using MultiplayerConnection = MultiplayerTest;

TEST_F(MultiplayerConnection, CallbacksComeInTheirOrderAndNeverInsideTheRequest) {
    Game& ann = Offline("Ann");
    // Makes a request, checks that no callback ran inside it, then lets time pass and returns what
    // came.
    const auto after = [&](const std::function<void()>& request) {
        request();
        EXPECT_THAT(ann.Heard(), IsEmpty());
        Run();
        return ann.Heard();
    };
    const auto create = [&] { ann.CreateRoom("r", {}, "a"); };

    EXPECT_THAT(after([&] { ann.JoinLobby(); }), ElementsAre("lobby"));
    EXPECT_THAT(after([&] { ann.ListRooms("a", ""); }), ElementsAre("list"));
    EXPECT_THAT(after(create), ElementsAre("create failed -3"));
    EXPECT_THAT(after([&] { ann.Connect(), ann.Connect(); }), ElementsAre("master"));
    EXPECT_THAT(after([&] { ann.LeaveRoom(); }), IsEmpty());
    // While the first create is under way, the second brings no callback and the join is refused,
    // which is heard ahead of the create's answer.
    EXPECT_THAT(after([&] { create(), create(), ann.JoinRoom("x"); }),
                ElementsAre("join failed -3", "created", "joined"));
    EXPECT_THAT(after([&] { ann.LeaveRoom(), ann.LeaveRoom(); }), ElementsAre("left", "master"));
    EXPECT_THAT(after([&] { ann.CreateRoom(std::string(200, 'x'), {}, "a"); }), ElementsAre("create failed -2"));
    EXPECT_THAT(after(create), ElementsAre("created", "joined"));
    EXPECT_THAT(after([&] { ann.Disconnect(); }), ElementsAre("left", "disconnected"));
    EXPECT_THAT(ann.room().players(), IsEmpty());
}

TEST_F(MultiplayerConnection, AListenerAddedDuringACallbackGetsTheNextOne) {
    // It is added while "left" is being delivered, so it misses that one but hears the
    // disconnection and the answer to the lobby request made in the same callback.
    struct Spinner final : Recorder {
    } spinner;
    Game& ann = Member("Ann");
    ann.react = [&](const std::string& heard) {
        if (heard != "left") return;
        ann.JoinLobby();
        ann.AddListener(spinner);
    };
    network.DropEveryone();
    Run();
    EXPECT_THAT(spinner.Heard(), ElementsAre("disconnected", "lobby"));
}

TEST_F(MultiplayerConnection, RetryingForEverIsPacedAndEndsWhenTheServerIsBack) {
    network.accepting = false;
    Game& ann = Offline("Ann");
    ann.react = [&](const std::string& heard) {
        if (heard == "disconnected") ann.Connect();
    };
    ann.Connect();
    Run(5);
    // Each failure asks again at once, and five seconds are about 300 frames, so 4 to 6 attempts
    // mean that the client spaces them about a second apart.
    EXPECT_THAT(network.connectAttempts, testing::AllOf(testing::Ge(4), testing::Le(6)));

    network.accepting = true;
    Run(2);
    EXPECT_TRUE(ann.isConnected());
}

TEST_F(MultiplayerConnection, ASilentServerIsGivenUp) {
    Game& ann = Member("Ann");
    network.answering = false;
    Game& bob = Offline("Bob");
    bob.Connect();
    Run(12);
    // Bob never got as far as a room, so he hears no "left".
    EXPECT_THAT(ann.Heard(), ElementsAre("left", "disconnected"));
    EXPECT_THAT(bob.Heard(), ElementsAre("disconnected"));
}

TEST_F(MultiplayerConnection, HeldDispatchStopsAtOnceLosesNothingAndKeepsSending) {
    Game& ann = Member("Ann");
    Game& bob = Member("Bob");
    // Holds on event 3 from within its own callback, so event 5 right behind it must already wait.
    bob.react = [&](const std::string& heard) { bob.setDispatchHeld(heard == "event 3 from 1"); };
    ann.RaiseEvent(3, {}, Receivers::Others, false);
    ann.RaiseEvent(5, {}, Receivers::Others, false);
    Run();
    bob.RaiseEvent(6, {}, Receivers::Others, false);
    // This is longer than the 12 seconds in which a silent server is given up, so the held client
    // must keep its connection alive.
    Run(20);
    network.DropEveryone();
    Run();
    EXPECT_THAT(ann.Heard(), ElementsAre("event 6 from 2", "left", "disconnected"));
    EXPECT_THAT(bob.Heard(), ElementsAre("event 3 from 1"));
    // The room waits together with the callbacks and still shows Ann and Bob.
    EXPECT_EQ(bob.room().players().size(), 2u);

    bob.setDispatchHeld(false);
    Step();
    EXPECT_THAT(bob.Heard(), ElementsAre("event 5 from 1", "left", "disconnected"));
}

TEST_F(MultiplayerConnection, AnAbandonedJoinLeavesAgainAndDoesNotDisturbTheNext) {
    network.delaySeconds = 0.1;
    Game& ann = Member("Ann");
    Game& bob = Connected("Bob");
    bob.JoinRoom("r");
    // A round trip takes at least 0.2 seconds here, so the join is sent but still unanswered when
    // it is abandoned.
    Run(0.1);
    bob.AbandonJoin();
    bob.JoinRoom("world");
    Run();
    EXPECT_THAT(ann.Heard(), ElementsAre("Bob entered", "Bob left"));
    EXPECT_THAT(bob.Heard(), ElementsAre("joined"));
    EXPECT_EQ(bob.room().name(), "world");
}

TEST_F(MultiplayerConnection, PingAndLagFollowTheNetworksDelay) {
    network.delaySeconds = 0.1;
    Game& ann = Member("Ann");
    Game& bob = Member("Bob");
    const ObjectId car = ann.CreateObject("car", {}).value();
    Run(3);
    ann.SendObjectState(car, {1.0f});
    Run();
    // Two trips of 0.1 seconds make 200 milliseconds, and the rest allows for waiting on frames.
    // Ping is in milliseconds and lag in seconds.
    EXPECT_NEAR(bob.ping(), 220, 25);
    EXPECT_NEAR(bob.lagSeconds, 0.25, 0.06);
}

}  // namespace
}  // namespace services
