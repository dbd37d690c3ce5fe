// The game against a player that the test scripts, message by message.

#include <limits>

#include "engine/core/pool.h"
#include "engine/core/time.h"
#include "engine/ui/input_field.h"
#include "game/core/loading_manager.h"
#include "game/core/user_info.h"
#include "game/online/lobby/connect_tip.h"
#include "game/online/lobby/room_options.h"
#include "game/online/lobby/w_create_or_join_room.h"
#include "game/online/multiplayer.h"
#include "game/online/race/pun_car.h"
#include "game/online/race/pun_match_manager.h"
#include "game/racing/driving/car_manager.h"
#include "game/racing/driving/my_car.h"
#include "game/racing/flow/match_ui_manger.h"
#include "game/racing/race_mode.h"
#include "game/racing/road/car_move_distance.h"
#include "game/racing/road/ground_manager.h"
#include "game/ui/results/jiesuan.h"
#include "rig/blank_names.h"
#include "rig/sockets.h"
#include "support/game_test.h"

namespace game {
namespace {

using services::PropertyTable;
using services::Receivers;

// Runs the game and a second multiplayer client in one process. The test drives the game through
// taps and the client through calls, and both advance with the frames of the same run, so a test
// has to step frames before either side can see what the other did.
class Stranger : public support::GameTest {
protected:
    Stranger() {
        options.pace = 20;
        LaunchToMenu(support::ReturningPlayer({{"OBJECTID", "unknown1"}}), {{"adNetwork", "NONE"}});
        Tap("W_DownUI/CareerButton");
        Tap("W_GameMode/NetworkButton");
        Until([&] { return Sees("W_CreateOrJoinRoom"); });

        // The client is built on the fixture's network and takes over the game's own settings, so
        // that both look for rooms in the same place.
        stranger.emplace(network);
        stranger->settings() = Multiplayer().settings();
        stranger->localPlayer().setNickName("<color=#FF0000>Eve</color>");
        stranger->Connect();
        // From here the stranger is pumped before a frame of the run, which is why the wait below
        // can see it connect. The hook has to be set before that wait.
        run->beforeFrame = [this] { stranger->Pump(run->realTime()); };
        Until([&] { return stranger->isConnected(); });
    }

    // Ends the stranger's connection before the base class takes down the run and the game.
    ~Stranger() override { stranger.reset(); }

    // Steps one frame before it looks at the condition, so even a condition that already holds
    // costs a frame. Giving up throws instead of recording a failure: that ends the test from
    // within a helper or the constructor, and the message carries the state of the game.
    void Until(const std::function<bool()>& condition) {
        if (!rig::Eventually([&] { return run->Step(), condition(); }))
            throw std::runtime_error("gave up in " + Try("state"));
    }

    /// Returns when the game has taken all that the stranger has sent.
    void Deliver() {
        // The mark is sent last, so once the game sees it, what was sent before has arrived too.
        // It counts up with every call, because a repeated value would be found in the room at
        // once and end the wait too early. Both sides must be in the same room.
        stranger->room().SetProperty("mark", ++marks);
        Until([&] { return CurrentRoom().properties().Get<int>("mark") == marks; });
        // Gives the game a few frames to act on what has arrived. Checks that something did not
        // happen depend on this.
        Wait(0.1);
    }

    // The event is not cached, so a player who joins later does not get it. A test that needs that
    // raises the event itself with caching on.
    void Say(std::uint8_t code, const PropertyTable& payload = {}) {
        stranger->RaiseEvent(code, payload, Receivers::All, false);
    }

    // Sets the properties one by one on the stranger's own player. This may happen before it is in
    // a room: several tests publish first and join or host afterwards.
    void Publish(const PropertyTable& properties) {
        for (const auto& [key, value] : properties) stranger->localPlayer().SetProperty(key, value);
    }

    // The room is always called "Eve". JoinFromTheList looks for that entry, and the room name
    // tests rely on the name being taken.
    void StrangerHosts(const services::RoomOptions& room) {
        stranger->CreateRoom("Eve", room, "a");
        Until([&] { return stranger->inRoom(); });
    }

    void JoinFromTheList() {
        Tap("W_CreateOrJoinRoom/FindRoomButton");
        // Try reports a failed tap as text instead of failing the test, so the tap is simply
        // repeated, frame after frame, until the list shows the room.
        Until([&] { return Try("tap W_FindRoom/roomParent/Eve") == "ok"; });
    }

    /// The stranger hosts a race of that type, in which the game takes part.
    void Race(NetworkMode mode, RoomType type = RoomType::DEFAULT) {
        // Load stops where the game waits for the stranger. Publishing isStart is what lets the
        // race begin.
        Load(mode, type);
        Publish({{"isStart", true}});
        Until([&] { return MatchUIManger::Inst()->isStartGame; });
    }

    /// The same, up to where the game waits for the stranger to load the race.
    void Load(NetworkMode mode, RoomType type = RoomType::DEFAULT) {
        StrangerHosts(RaceRoomOptions(type, 1, mode, false));
        // Published before the game joins, so that the stranger already counts as ready when the
        // game comes in.
        Publish({{"isready", true}});
        if (type == RoomType::RANKING) {
            // A ranked room is found by matchmaking, not picked from the list, and it loads the
            // race without a ready button or a start event from the stranger.
            Tap("W_CreateOrJoinRoom/RankingButton");
            Tap("W_NetworkMode/RandomButton");
        } else {
            JoinFromTheList();
            Until([&] { return Try("tap W_Room/readyButton") == "ok"; });
            // The button disappears once the tap has taken effect. Sending the start event earlier
            // could reach a game that is not ready yet.
            Until([&] { return !Sees("W_Room/readyButton"); });
            // Event 3 is the host's order to start. It carries the host's own player number, which
            // is 1 for the one who created the room.
            Say(3, {{"PlayerID", 1}});
        }
        // The match manager exists once the race scene has been loaded, whether or not the race
        // has started.
        Until([&] { return bool(MatchUIManger::Inst()); });
    }

    static std::size_t Traffic() { return UserInfo::AISpawnPool()->spawned().size(); }
    // The payload of event 5 in its valid form. Of the position just x counts: the 9s for y and z
    // do not show up where the car is placed, since its z follows from the sender's distance.
    static PropertyTable TrafficCar(std::string name, float x) {
        return {{"AICarName", std::move(name)}, {"BonePos", services::PropertyVector{x, 9, 9}}, {"IsNixing", false}};
    }

    // Declared before the client that is built on it, and so destroyed after it.
    app::NativeNetwork network;
    std::optional<services::MultiplayerClient> stranger;
    int marks = 0;
};

// Here the roles are turned round: the game hosts and the stranger is the guest, so orders that a
// host may give must have no effect.
TEST_F(Stranger, AGuestCanNeitherKickNorStartNorSendTraffic) {
    Tap("W_CreateOrJoinRoom/CreateRoomButton");
    Tap("W_CreateRoom/CreateRoomButton");
    Until([&] { return Sees("W_Room"); });
    // Ready and started in advance, so that the host's own tap further down is enough to get the
    // match going.
    Publish({{"isready", true}, {"isStart", true}});
    stranger->JoinRoom("Tester");
    Until([&] { return stranger->inRoom(); });

    Say(4, {{"PlayerID", 1}});
    Say(3, {{"PlayerID", 1}});
    // The same order once more, with the player number as a string instead of an integer.
    Say(3, {{"PlayerID", "2"}});
    Say(6);
    // Without this the check below would pass just because the events had not arrived yet.
    Deliver();
    ASSERT_TRUE(Sees("W_Room"));

    Tap("W_Room/readyButton");
    Until([&] { return PunMatchManager::inst && !PunMatchManager::inst->distancelst.empty(); });
    // Puts the stranger far ahead, so that its traffic messages come with a plausible distance.
    Publish({{"distance", 5000.0f}});
    Deliver();
    for (int i = 0; i < 50; ++i) Say(5, TrafficCar(UserInfo::AISpawnPool()->templateNames().front(), 1.8f));
    Say(6);
    Deliver();
    // The host's pool may hold cars of its own, so the test cannot ask for zero. It asks that the
    // fifty sent cars did not all appear.
    EXPECT_LT(Traffic(), 50u);
    EXPECT_FALSE(MatchUIManger::Inst()->isCountDown) << "an overtake match has no finisher";
}

// A host may send properties of the wrong type or out of range. The game must replace them with
// defaults and still get through a whole start of the race.
TEST_F(Stranger, NonsenseFromTheHostReadsAsTheDefaults) {
    // Level 99 and mode NONE end up as scene "001" and an overtake match, and the text "yes" for
    // IsNixing as a one-way road.
    services::RoomOptions room = RaceRoomOptions(RoomType::DEFAULT, 99, NetworkMode::NONE, false);
    room.properties.Set("IsNixing", "yes");
    // Expected in the game: carID -7 becomes 1, while the fractional score, the huge time and the
    // distance that is no number become 0. The score of 1.5 is not cut down to 1.
    Publish({{"carID", -7},
             {"score", 1.5f},
             {"time", 1e30f},
             {"distance", std::numeric_limits<float>::quiet_NaN()},
             {"isready", true},
             {"isStart", true}});
    StrangerHosts(room);
    JoinFromTheList();
    Until([&] { return Try("tap W_Room/readyButton") == "ok"; });
    Until([&] { return !Sees("W_Room/readyButton"); });
    // Objects whose paths name no player's car: a panel of the game, a bare prefix and a path that
    // climbs out of its folder. None may be created, hence the check that neither W_Over nor a
    // player's name shows.
    for (const char* path : {"UI/W_Over", "Photon_MyCars/Photon_", "../x"}) stranger->CreateObject(path, {});
    Say(3, {{"PlayerID", 1}});
    Until([&] { return MatchUIManger::Inst() && MatchUIManger::Inst()->isStartGame; });

    const std::string car = UserInfo::AISpawnPool()->templateNames().front();
    // Three bad traffic messages: a template that is no traffic car, an x far off the road, and a
    // name of the wrong type without a position.
    for (const PropertyTable& payload :
         {TrafficCar("UI/W_Over", 0), TrafficCar(car, 1e9f), PropertyTable{{"AICarName", 1}}}) {
        Say(5, payload);
    }
    Deliver();
    EXPECT_EQ(currentScene(), "001");
    EXPECT_TRUE(IsOnlineOvertakeMatch() && !IsTwoWayRoad());
    // Zero can be asked for here because the game is a guest, whose traffic comes from the host's
    // messages.
    EXPECT_EQ(Traffic(), 0u);
    EXPECT_FALSE(Sees("W_Over") || Sees("playerNameText"));
    const PunMatchManager::Player& eve = PunMatchManager::inst->lst.front();
    EXPECT_EQ(std::tuple(eve.CarID, eve.Score, eve.Time, eve.Distance), std::tuple(1, 0, 0.0f, 0.0f));
}

// The game keeps its own car near the origin and moves the world instead, so whatever belongs to
// the stranger has to appear at the stranger's distance minus the game's own.
TEST_F(Stranger, ItsCarAndItsTrafficStandWhereItsDistanceSays) {
    Race(NetworkMode::RACINGNETWORK);
    const services::ObjectId id = stranger->CreateObject(ExteriorTemplate(), {}).value();
    Deliver();
    // Relies on the copy being the newest root object, so it must be fetched before anything else
    // is created.
    const Handle<PunCar> copy = RootObjects().back()->Get<PunCar>();

    // The travelled road lies at negative z, so the distance is the negated position. At 120
    // travelled, the stranger at 2000 stands at z 1880.
    const auto ownDistance = [] { return -CarMoveDistance::Inst()->object().position().z; };
    Publish({{"distance", 2000.0f}});
    stranger->SendObjectState(id, {3.0f, 2000.0f, 1, 0.0f, 0.0f});
    // A broken state, with an infinite x, a text as distance and the rest left out. It must not
    // disturb the good one before it, which the checks below still expect.
    stranger->SendObjectState(id, {std::numeric_limits<float>::infinity(), "x"});
    Deliver();
    Wait(1);
    EXPECT_NEAR(copy->object().position().z, 2000 - ownDistance(), 0.5);
    EXPECT_FLOAT_EQ(copy->object().position().x, 3);
    EXPECT_EQ(copy->playerRankingText->text(), "1");

    Say(5, TrafficCar(UserInfo::AISpawnPool()->templateNames().front(), -1.8f));
    Until([&] { return Traffic() == 1; });
    const vec3 traffic = UserInfo::AISpawnPool()->spawned().front()->position();
    // Traffic is placed 300 ahead of its sender, so 2000 + 300, less the own distance. The y of 9
    // from the message has become 0.
    EXPECT_LT(glm::distance(traffic, vec3(-1.8f, 0, 2300 - ownDistance())), 1);
}

// The game is ready long before the stranger and has the mirrors on, which bring the gates of a
// level nearer. Neither may give it a shorter way.
TEST_F(Stranger, NeitherLoadingFirstNorTheMirrorsShortenTheRace) {
    store().SetInt(UserInfo::MIRROR, 1);
    Load(NetworkMode::RACINGNETWORK);
    Wait(5);
    EXPECT_TRUE(Sees("loadingWindow"));
    // Five seconds of waiting must not have moved the road at all.
    EXPECT_EQ(GroundManager::Inst()->travel(), 0);

    Publish({{"isStart", true}});
    Until([&] { return MatchUIManger::Inst()->isStartGame; });
    // The finish lies 149 sections of 48 out, at 7152.
    constexpr float kFinish = 149 * 48;
    // Places the road 60 short of the finish, at 7092. A finish brought nearer by the mirrors
    // would already be behind, and the panel would open with a travel outside the tolerance of 1.
    GroundManager::Inst()->object().setPosition({0, 0, 60 - kFinish});
    Until([&] { return Sees("W_Completed"); });
    EXPECT_NEAR(GroundManager::Inst()->travel(), kFinish, 1);
}

TEST_F(Stranger, ARankedCountStopsWhenTheOpponentLeavesAndWhenTheConnectionGoes) {
    Tap("W_CreateOrJoinRoom/RankingButton");
    Tap("W_NetworkMode/speedButton");
    Until([&] { return Sees("W_RankingRoom"); });
    // Used twice. The second time proves that an interrupted count starts at 4 again and does not
    // go on from where it stopped.
    const auto meet = [&] {
        stranger->JoinRoom(CurrentRoom().name());
        Until([&] { return Sees("daojishiText"); });
        EXPECT_EQ(TextAt("daojishiText"), "4");
        EXPECT_FALSE(Sees("W_RankingRoom/CloseButton"));
        // Half of the count passes, so that it is well under way when it gets interrupted.
        Wait(2);
    };
    meet();
    stranger->LeaveRoom();
    // Game time stands still while the news travels.
    Local<Clock>().scale = 0;
    Until([&] { return Sees("W_RankingRoom/CloseButton"); });
    Local<Clock>().scale = 1;

    meet();
    Do("network off");
    // Far longer than the two seconds left on the count. Had it gone on, the scene would have
    // changed to a race.
    Wait(6);
    EXPECT_EQ(currentScene(), "UI");
    EXPECT_FALSE(Sees("W_RankingRoom") || Sees("W_ConnectTip"));
}

TEST_F(Stranger, ALateCountdownLeavesAFinisherFinishedAndADisconnectLeavesTheResultsOpen) {
    Race(NetworkMode::RACINGNETWORK);
    // Beyond the finish at 7152, so the next frames complete the race.
    GroundManager::Inst()->object().setPosition({0, 0, -7200});
    Until([&] { return Sees("W_Completed"); });
    Say(6);
    Deliver();
    EXPECT_FALSE(MatchUIManger::Inst()->isCountDown);
    // Time enough for a late countdown to do its harm, which would show as a lost isFinish.
    Wait(11);
    EXPECT_EQ(LocalPlayer().properties().Get<bool>("isFinish"), true);
    // No way out yet, as the stranger is still racing. Losing the connection is what brings up the
    // button.
    EXPECT_FALSE(Sees("W_Completed/menu"));

    Do("network off");
    Until([&] { return Sees("W_Completed/menu"); });
    Wait(1);
    EXPECT_EQ(currentScene(), "001");
    // Both players keep their rows, although the connection they came from is gone.
    EXPECT_EQ(UIMgr::GetPanel<W_Completed>()->players->childCount(), 2);
}

TEST_F(Stranger, ARankedLossStandsEvenIfTheWinnerResetsAndLeavesInTheSameMoment) {
    Race(NetworkMode::OVERTAKENETWORK, RoomType::RANKING);
    // The game's own race ends first, so that the result hangs on the stranger alone.
    MyCar::Inst()->UpTimeOver(false);
    Wait(0.5);
    // The winning score, the end of the race, the reset and the departure go out without a Deliver
    // between them. With frames in between, the game could settle the result early and the case
    // would no longer be tested.
    Publish({{"score", 900'000}, {"isOver", true}});
    Say(1);
    Publish({{"score", 0}});
    stranger->LeaveRoom();
    Until([&] { return Jiesuan::inst->isFinishi; });
    EXPECT_FALSE(Jiesuan::inst->iswin);
    EXPECT_EQ(TextAt("resultText"), "Defeat");
}

TEST_F(Stranger, AnOvertakeMatchGivesTheLongestRaceTimeOfTheRoomAndNotItsClock) {
    Race(NetworkMode::OVERTAKENETWORK);
    const float racedBefore = MatchUIManger::Inst()->useTime;
    // Lets the clock run out almost at once, which ends an overtake match.
    MatchUIManger::Inst()->setTimes(0.01f);
    Until([&] { return Sees("W_Completed"); });
    const float raced = LocalPlayer().properties().Get<float>("time").value_or(0);
    EXPECT_GT(raced, racedBefore);
    // Two decimals, so 12.5 shows as "12.50s".
    const std::string ours = fmt::format("{:.2f}s", raced);

    // The stranger's clock still runs, which is no race time.
    Publish({{"time", 500.0f}});
    Deliver();
    EXPECT_EQ(TextAt("W_Completed/countDownText"), ours);

    // Now the stranger is over as well, but 1 second is less than the game's own time, so the
    // longest stays the same. The 500 from before would have won if it had counted.
    Publish({{"time", 1.0f}, {"isOver", true}});
    Until([&] { return Jiesuan::inst->isFinishi; });
    EXPECT_EQ(TextAt("W_Completed/countDownText"), ours);
    EXPECT_EQ(LocalPlayer().properties().Get<float>("time"), raced) << "the time of a race that is over stays";
}

TEST_F(Stranger, APlayerWhoArrivesAsTheRaceStartsLeavesAgain) {
    StrangerHosts(RaceRoomOptions(RoomType::DEFAULT, 1, NetworkMode::RACINGNETWORK, false));
    Publish({{"isready", true}});
    // Raised directly because Say does not cache. The game is not in the room yet, and a cached
    // event is handed to players who join later.
    stranger->RaiseEvent(3, {{"PlayerID", 1}}, Receivers::All, /*cached=*/true);
    JoinFromTheList();
    // The room is closed only after the game is inside, as a closed room would not let it in.
    Until([&] { return Sees("W_Room") && stranger->room().players().size() == 2; });
    stranger->room().setIsOpen(false);
    // Checks the panels and also the stranger's count of players, so that leaving means leaving
    // the room and not just closing the window.
    Until([&] { return !Sees("W_Room") && !Sees("W_ConnectTip") && stranger->room().players().size() == 1; });
    EXPECT_EQ(currentScene(), "UI");
}

TEST_F(Stranger, AJoinThatCompletesAfterItsSpinnerWasCancelledLeavesAgain) {
    stranger->JoinRoom("world");
    Until([&] { return stranger->inRoom(); });
    // Counts departures from the stranger's side. One departure shows that the cancelled join did
    // go through and was then undone.
    struct Visits final : services::MultiplayerListener {
        int ended = 0;
        void OnPlayerLeftRoom(const services::PlayerRef&) override { ++ended; }
    } visits;
    stranger->AddListener(visits);

    // Cancelled before the next frame, and so surely before the answer.
    UIMgr::GetPanel<W_CreateOrJoinRoom>()->InWorldButton->onClick.Fire();
    ConnectTip::inst->cancelButton->Get<Button>()->onClick.Fire();
    Until([&] { return visits.ended == 1; });
    // The listener is a local variable and has to be taken off before it goes out of scope.
    stranger->RemoveListener(visits);
    EXPECT_FALSE(Multiplayer().inRoom());
    EXPECT_EQ(currentScene(), "UI");
}

TEST_F(Stranger, TheWorldResultsKeepABestScoreAndPayNothing) {
    store().SetInt(UserInfo::BESTSCORE, 520);
    Tap("W_CreateOrJoinRoom/InWorldButton");
    Until([&] { return Sees("pauseButton"); });
    // 540 beats the stored 520, so it has to be shown and saved as the new best.
    CarManager::Inst()->setScore(540);
    Tap("pauseButton");
    Tap("WorldPause/homeButton");
    Wait(0.1);
    EXPECT_EQ(TextAt("WorldJiesuan/bestScoreText"), "540");
    Tap("WorldJiesuan/home");
    Until([&] { return Sees("W_DownUI"); });
    EXPECT_EQ(Stored("BESTSCORE"), 540);
    // The player was launched without coins, so zero means that the race paid nothing.
    EXPECT_EQ(UserInfo::Inst().myCoin(), 0);
    EXPECT_FALSE(Multiplayer().inRoom());
}

TEST_F(Stranger, AStreamedTrafficCarIsAnnouncedAndRemovesItselfBehindTheLastPlayer) {
    Race(NetworkMode::RACINGNETWORK);
    const std::string path = "AICars_photon/" + UserInfo::AISpawnPool()->templateNames().front() + "_photon";
    const Handle<Object> car = NetworkInstantiate(path, {5.5f, 0, 100});
    // The stranger now sees two objects. When the traffic car is gone, one remains.
    Until([&] { return stranger->room().objects().size() == 2; });
    // Far behind both players, which is the condition for the car to remove itself.
    car->setPosition({5.5f, 0, -5000});
    Until([&] { return stranger->room().objects().size() == 1; });
    EXPECT_FALSE(car);
    // The car was created here directly, without being counted, so its removal takes the count
    // from nothing to -1.
    EXPECT_EQ(stranger->room().properties().Get<int>("RoomAICount"), -1);
}

TEST_F(Stranger, ARoomNameThatIsBlockedOrTakenIsExplained) {
    StrangerHosts({});
    Tap("W_CreateOrJoinRoom/CreateRoomButton");
    Tap("W_CreateRoom/RoomNameInputField");
    // The second space belongs to the typed text, so the blocked word is found behind a leading
    // space as well.
    Do("type  bastard");
    Do("key Return");
    EXPECT_EQ(TextAt("RoomNameInputField"), "Tester");
    EXPECT_EQ(TextAt("nameTipText"), "That name contains a blocked word");

    Tap("W_CreateRoom/RoomNameInputField");
    // Six strokes clear "Tester", the name that came back after the refusal.
    for (int i = 0; i < 6; ++i) Do("key Backspace");
    // A wide space in front and a plain one behind are cut off, which leaves "Eve", the name of
    // the stranger's room.
    Do("type \u3000Eve ");
    Do("key Return");
    Tap("W_CreateRoom/CreateRoomButton");
    Until([&] { return !Sees("W_ConnectTip"); });
    EXPECT_EQ(TextAt("nameTipText"), "That name is already taken");
}

TEST_F(Stranger, ARoomNameLosesTheCharactersAtItsEndsThatDrawNothingAndIsRefusedWithOneInside) {
    // Sets the text directly, since characters that draw nothing are awkward to type, and confirms
    // it with Return like a player.
    const auto name = [&](const std::string& text) {
        Tap("W_CreateRoom/RoomNameInputField");
        engine::InputField::Focused()->setText(text);
        Do("key Return");
    };
    StrangerHosts({});
    // The field starts with the player's name, which may have been saved before such names were refused.
    UserInfo::Inst().setUserName("\u200BAnn\u200DLee");
    Tap("W_CreateOrJoinRoom/CreateRoomButton");
    Until([&] { return Sees("RoomNameInputField"); });
    // The zero-width space in front has gone, but the joiner inside stays, and so the name is
    // refused on creating.
    EXPECT_EQ(TextAt("RoomNameInputField"), "Ann\u200DLee");
    Tap("W_CreateRoom/CreateRoomButton");
    EXPECT_EQ(TextAt("nameTipText"), "That name contains an invisible character");
    // Refused on the spot, with no attempt to connect.
    EXPECT_FALSE(Sees("W_ConnectTip"));

    // Gives the field a good name to fall back on, so a refusal can be recognised by "Tester"
    // coming back.
    name("Tester");
    const std::pair<std::vector<std::string>, std::string> refusals[] = {
        {rig::BlankNames(), "Please enter a name"},
        {rig::WithInvisibleInside("Eve"), "That name contains an invisible character"},
        {rig::kNamesWithAnInvisibleInside, "That name contains an invisible character"},
    };
    for (const auto& [names, tip] : refusals) {
        for (const std::string& refused : names) {
            name(refused);
            EXPECT_EQ(TextAt("RoomNameInputField"), "Tester") << refused;
            EXPECT_EQ(TextAt("nameTipText"), tip) << refused;
        }
    }
    // These differ from "Eve" just at their ends. All must shrink to it, or a room could pass for
    // another one in the list.
    for (const std::string& lookAlike : rig::WithInvisibleEnds("Eve")) {
        name(lookAlike);
        EXPECT_EQ(TextAt("RoomNameInputField"), "Eve") << lookAlike;
    }
    Tap("W_CreateRoom/CreateRoomButton");
    Until([&] { return !Sees("W_ConnectTip"); });
    EXPECT_EQ(TextAt("nameTipText"), "That name is already taken");

    // The counterpart to the refusals: a name that does draw something is accepted and reaches the
    // room unchanged.
    name(rig::kNamesThatShow.front());
    Tap("W_CreateRoom/CreateRoomButton");
    Until([&] { return Sees("W_Room"); });
    EXPECT_EQ(CurrentRoom().name(), rig::kNamesThatShow.front());
}

TEST_F(Stranger, TheAutomaticRegionKeepsTheOneChosenBefore) {
    // Returns a copy of the settings, so a later choice does not alter the earlier results.
    const auto choose = [](UserInfo::ServerEnum server) {
        UserInfo::Inst().setSever(server);
        ConnectToChosenServer();
        return Multiplayer().settings();
    };
    const auto mainland = choose(UserInfo::ServerEnum::CN);
    const auto american = choose(UserInfo::ServerEnum::US);
    // Has to follow the American choice, because the automatic one keeps whatever application and
    // region were set before it.
    const auto automatic = choose(UserInfo::ServerEnum::AUTO);
    EXPECT_EQ(mainland.fixedRegion, "cn");
    EXPECT_NE(mainland.appId, american.appId);
    EXPECT_EQ(std::pair(automatic.appId, automatic.fixedRegion), std::pair(american.appId, std::string("us")));
}

}  // namespace
}  // namespace game
