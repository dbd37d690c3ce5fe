/*
 * Tests what components run over time: delayed calls, coroutines, tweens and animations. Callbacks
 * push numbers to the shared list steps, so its contents show both what ran and in which order.
 * Time moves just when a test calls Run or Step, which makes the frame of each event predictable.
 */
#include "engine/motion/animator.h"
#include "engine/motion/routine.h"
#include "engine/motion/tween.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Actor : public Component {
public:
    // The pointer is taken by value, so the coroutine's frame shares ownership of the list. Its
    // use count later shows whether the frame was freed.
    Routine Count(std::shared_ptr<std::vector<int>> steps) {
        for (int step = 1; step <= 3; ++step) {
            steps->push_back(step);
            co_await Seconds{1};
        }
    }
};

class MotionTest : public support::EngineTest {
protected:
    static Actor& NewActor() { return Object::Create("actor").Add<Actor>(); }

    std::shared_ptr<std::vector<int>> steps = std::make_shared<std::vector<int>>();
};

TEST_F(MotionTest, CallsDueTogetherRunInTheOrderScheduled) {
    Actor& older = NewActor();
    Actor& newer = NewActor();
    // Scheduled first but due last, and on the younger actor. Both calls fall in the same frame,
    // so neither the due time nor the age of the owner may decide the order.
    newer.After(0.3f, [&] { steps->push_back(1); });
    older.After(0.29f, [&] { steps->push_back(2); });
    Run(0.3f - kFrame);
    EXPECT_THAT(*steps, IsEmpty());
    Step();
    EXPECT_THAT(*steps, ElementsAre(1, 2));
}

TEST_F(MotionTest, RoutineGoesOnWhileHiddenAndDiesWithItsOwner) {
    Actor& actor = NewActor();
    actor.StartRoutine(actor.Count(steps));
    actor.After(1.5f, [] { FAIL() << "a delayed call outlived its owner"; });
    Tween(actor, {.seconds = 1.5f, .onComplete = [] { FAIL() << "a tween outlived its owner"; }}, [](float) {});
    // StartRoutine runs at once as far as the first co_await.
    EXPECT_THAT(*steps, ElementsAre(1));
    actor.setShown(false);
    Run(1);
    // One second in, before the call and the tween at 1.5 could fire. The routine has reached 2
    // while its owner was hidden.
    actor.object().Destroy();
    Run(3);
    EXPECT_THAT(*steps, ElementsAre(1, 2));
    EXPECT_EQ(steps.use_count(), 1) << "the routine's frame was not freed";
}

TEST_F(MotionTest, StoppingRoutinesLeavesDelayedCalls) {
    Actor& actor = NewActor();
    actor.StartRoutine(actor.Count(steps));
    actor.After(2, [&] { steps->push_back(0); });
    actor.StopRoutines();
    Run(3);
    EXPECT_THAT(*steps, ElementsAre(1, 0));
}

TEST_F(MotionTest, NewerTweenTakesOverItsChannelFromWhereTheValueIs) {
    Actor& actor = NewActor();
    float value = 0;
    const auto tweenTo = [&](float target, float seconds, float delay) {
        TweenTo(
            actor, [&] { return value; }, [&](float next) { value = next; }, target,
            {.seconds = seconds, .delay = delay, .curve = Linear, .channel = "value"});
    };
    tweenTo(100, 2, 0);
    // Starts after one second, when the first tween has brought the value to 50, and takes it to 0
    // in half a second. So at 1.25 it is half-way, at 25.
    tweenTo(0, 0.5f, 1);
    Run(1.25f);
    EXPECT_NEAR(value, 25, 0.1f);
    Run(1);
    // The first tween would have ended at 100 by now, so it must have been stopped.
    EXPECT_EQ(value, 0);
}

TEST_F(MotionTest, AnimationMissesNoCueAndFollowsItsParameter) {
    const auto note = [&](int step) { return [this, step] { steps->push_back(step); }; };
    Animator& animator =
        Object::Create("countdown")
            .Add<Animator>(Animation{.seconds = 0.08f, .cues = {{0, note(1)}, {0.04f, note(2)}, {0.08f, note(3)}}});
    animator.AddParameter("Alarm", {.seconds = 0.5f, .loops = true, .cues = {{0.25f, note(9)}}});
    // One step longer than the whole animation must still fire its three cues in order, the ones
    // at the very start and end included.
    Step(0.1f);
    Run(1);
    EXPECT_THAT(std::exchange(*steps, {}), ElementsAre(1, 2, 3));

    animator.SetBool("Alarm", true);
    Run(1);
    animator.SetBool("Alarm", false);
    Step();
    // The loop of half a second fires at 0.25 and 0.75. Clearing the parameter starts the first
    // animation anew, and a single step gets no further than its cue at 0.
    EXPECT_THAT(*steps, ElementsAre(9, 9, 1));
}

}  // namespace
}  // namespace engine
