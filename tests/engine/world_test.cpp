/*
 * Checks the order in which objects and components are called, and what holds when they are
 * hidden, destroyed or replaced on the way, or when a callback throws. Probes write their calls to
 * one list in the fixture and can run an action at a chosen call; TakeCalls returns the list and
 * empties it. Further tests cover scenes, templates, turns and the pool.
 */
#include "engine/core/event.h"
#include "engine/core/pool.h"
#include "engine/core/time.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Writes down each call that it gets, and can do something more at one of them.
class Probe : public Component {
public:
    Probe(std::vector<std::string>& calls, std::string name) : calls_(calls), name_(std::move(name)) {}

    std::map<std::string, std::function<void()>> at;

protected:
    void OnCreate() override { Note("create"); }
    void OnStart() override { Note("start"); }
    void OnFrame() override { Note("frame"); }
    void OnLateFrame() override { Note("late"); }
    void OnDestroy() override { Note("destroy"); }

private:
    void Note(const std::string& call) {
        calls_.push_back(name_ + " " + call);
        // Looking up with [] alone would add an empty function, and calling that throws.
        if (at.contains(call)) at[call]();
    }

    std::vector<std::string>& calls_;
    std::string name_;
};

class WorldTest : public support::EngineTest {
protected:
    // calls_ goes away before the base class does, and probes still write to it in OnDestroy, so
    // the app has to end here.
    ~WorldTest() override { app.reset(); }

    Probe& AddProbe(Object& object, const std::string& name) { return object.Add<Probe>(calls_, name); }
    Probe& NewProbe(const std::string& name) { return AddProbe(Object::Create(name), name); }
    std::vector<std::string> TakeCalls() { return std::exchange(calls_, {}); }

private:
    std::vector<std::string> calls_;
};

TEST_F(WorldTest, TemplateIsBuiltWholeThenCalledInTheOrderAdded) {
    DefineTemplate("Things/Pair", [&](Object& root) {
        Probe& first = AddProbe(root.CreateChild("child"), "a");
        // No probe is created until the template function returns, so this one already finds b on
        // the root, though b is added later. a is called first because it was added first, not
        // because of its place in the tree.
        first.at["create"] = [&root] { EXPECT_TRUE(root.Get<Probe>()) << "created before the template was whole"; };
        AddProbe(root, "b");
    });
    EXPECT_EQ(Instantiate("Things/Pair").name(), "Pair");
    EXPECT_THAT(TakeCalls(), ElementsAre("a create", "b create"));
    Step();
    EXPECT_THAT(TakeCalls(), ElementsAre("a start", "b start", "a frame", "b frame", "a late", "b late"));
}

TEST_F(WorldTest, HiddenComponentBeginsWhenShownAndStartsBeforeAnyFurtherFrameCall) {
    Object& hidden = Object::Create("hidden");
    hidden.setShown(false);
    // Showing h in the middle of a's frame call brings its create and start at once, ahead of b's
    // frame; its own frame call follows in the same round.
    NewProbe("a").at["frame"] = [&] { hidden.setShown(true); };
    NewProbe("b");
    AddProbe(hidden, "h");
    TakeCalls();
    Step();
    EXPECT_THAT(TakeCalls(), ElementsAre("a start", "b start", "a frame", "h create", "h start", "b frame", "h frame",
                                         "a late", "b late", "h late"));
}

TEST_F(WorldTest, ObjectDestroyedByItsFirstCreationStepRunsNoOther) {
    Build([&] {
        Object& object = Object::Create("copy");
        // b and c are not created, so they get no destroy either.
        AddProbe(object, "a").at["create"] = [&object] { object.Destroy(); };
        AddProbe(object, "b");
        AddProbe(object.CreateChild("child"), "c");
    });
    Step();
    EXPECT_THAT(TakeCalls(), ElementsAre("a create", "a destroy"));
}

TEST_F(WorldTest, DoomedComponentLastsTheFrameButIsCalledNoMore) {
    Probe& killer = NewProbe("a");
    const Handle<Probe> victim = NewProbe("b");
    Event<> event;
    event.Add(*victim, [] { FAIL() << "a doomed component heard an event"; });
    const auto late = victim->WhileAlive([] { FAIL() << "a doomed component was called back"; });
    Step();
    TakeCalls();

    killer.at["frame"] = [&] {
        // The victim is only marked: events and its own frame and late calls pass it by, its
        // handle still works in a's late call, and it goes after that.
        victim->object().Destroy();
        event.Fire();
    };
    killer.at["late"] = [&] { EXPECT_TRUE(victim); };
    Step();
    std::function<void()>{late}();
    EXPECT_THAT(TakeCalls(), ElementsAre("a frame", "a late", "b destroy"));
    EXPECT_FALSE(victim);
}

TEST_F(WorldTest, HandleStaysEmptyWhenItsSlotIsUsedAgain) {
    const Handle<Object> old = Object::Create("old");
    old->Destroy();
    Step();
    // The successor may take the freed slot, and old must still not point to it.
    const Handle<Object> successor = Object::Create("successor");
    EXPECT_TRUE(successor);
    EXPECT_FALSE(old);
    EXPECT_THROW(old->name(), std::logic_error);
}

TEST_F(WorldTest, ExceptionEndsOnlyItsOwnCallback) {
    NewProbe("a").at["frame"] = [] { throw std::runtime_error("boom"); };
    NewProbe("b");
    Step();
    EXPECT_THAT(TakeCalls(), testing::IsSupersetOf({"b frame", "a late"}));
    EXPECT_THAT(std::exchange(exceptions, {}), ElementsAre("boom"));
}

TEST_F(WorldTest, SceneLoadWaitsForTheFrameAndSparesKeptObjects) {
    DefineScene("next", [&] { NewProbe("new"); });
    const Handle<Object> kept = Object::Create("kept");
    kept->KeepAcrossScenes();
    // The request is made in the middle of a frame, which runs to its end. The next Step destroys
    // the old objects before it builds the new scene.
    NewProbe("old").at["frame"] = [] { LoadScene("next"); };
    Step();
    EXPECT_THAT(TakeCalls(), ElementsAre("old create", "old start", "old frame", "old late"));
    Step();
    EXPECT_THAT(TakeCalls(), ElementsAre("old destroy", "new create", "new start", "new frame", "new late"));
    EXPECT_TRUE(kept);
    EXPECT_THROW(LoadScene("nowhere"), std::runtime_error);
}

TEST_F(WorldTest, FailedTemplateLeavesNothingBehind) {
    DefineTemplate("broken", [&](Object& root) {
        // a is added before the throw, yet gets neither create nor destroy, as the half-built tree
        // is dropped.
        AddProbe(root, "a");
        throw std::runtime_error("no picture");
    });
    EXPECT_THROW(Instantiate("broken"), std::runtime_error);
    EXPECT_THROW(Instantiate("missing"), std::runtime_error);
    Step();
    EXPECT_THAT(TakeCalls(), IsEmpty());
    EXPECT_THAT(RootObjects(), IsEmpty());
}

TEST_F(WorldTest, LongFrameIsCapped) {
    Step(5);
    EXPECT_FLOAT_EQ(deltaTime(), 0.1f);
}

TEST_F(WorldTest, TurnsFollowTheGamesAxesAndReparentingCanKeepThePlace) {
    const auto isNear = [](vec3 a, vec3 b) { return glm::distance(a, b) < 1e-3f; };
    EXPECT_TRUE(isNear(FromEuler({0, 90, 0}) * vec3(0, 0, 1), {1, 0, 0}));
    EXPECT_TRUE(isNear(FromEuler({90, 0, 0}) * vec3(0, 0, 1), {0, -1, 0}));
    EXPECT_TRUE(isNear(FromEuler({0, 0, 90}) * vec3(1, 0, 0), {0, 1, 0}));
    EXPECT_TRUE(isNear(ToEuler(FromEuler({20, -130, 75})), {20, -130, 75}));

    Object& car = Object::Create("car");
    Object& rig = car.CreateChild("rig");
    rig.setLocalPosition({0, 0, 2});
    EXPECT_TRUE(isNear(rig.position(), {0, 0, 2}));
    car.setLocalPosition({5, 0, 0});
    // A quarter turn about y takes the rig's offset from (0, 0, 2) to (2, 0, 0), so with the car
    // at 5 it lies at 7. Without a parent, local and world place are the same.
    car.setLocalAngles({0, 90, 0});
    rig.setParent(nullptr, Keep::World);
    EXPECT_TRUE(isNear(rig.localPosition(), {7, 0, 0}));
    EXPECT_TRUE(isNear(rig.forward(), {1, 0, 0}));
}

TEST_F(WorldTest, PoolTakesCopiesBackFromAnywhereAndUsesThemAgain) {
    DefineTemplate("Props/gate", [](Object&) {});
    Object::Create("pool").Add<Pool>("gates").AddTemplate("Props/gate", 1);
    Pool& pool = *Pool::Find("gates");
    const auto first = pool.Spawn("gate");
    // A second Spawn while the first copy is out gives another one, and an unknown name gives an
    // empty handle.
    EXPECT_NE(pool.Spawn("gate"), first);
    EXPECT_FALSE(pool.Spawn("../gate"));

    // A copy moved under another object is still the pool's: DespawnAll hides it, and the next
    // Spawn puts it back under the pool.
    first->setParent(Object::Create("section"));
    pool.DespawnAll();
    EXPECT_FALSE(first->visible());
    EXPECT_EQ(pool.Spawn("gate"), first);
    EXPECT_EQ(first->parent().get(), &pool.object());
    EXPECT_EQ(pool.spawned().size(), 1u);
}

}  // namespace
}  // namespace engine
