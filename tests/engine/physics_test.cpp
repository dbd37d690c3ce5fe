/*
 * Moves boxes through whole frames and checks which contacts are reported, in which order, and
 * where the boxes come to rest. A witness on a box at the origin, which can be pushed along x
 * alone, lists beginnings and ends by the other object's name and counts stays. The list is not
 * emptied between steps, so later checks repeat earlier entries.
 */
#include "engine/physics/physics.h"

#include "support/engine_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Witness : public Component {
public:
    std::vector<std::string> heard;
    int stays = 0;

protected:
    void OnContactBegin(const Contact& contact) override { Note("hit", contact); }
    void OnContactStay(const Contact&) override { ++stays; }
    void OnContactEnd(const Contact& contact) override { Note("parted from", contact); }
    void OnTriggerBegin(const Contact& contact) override { Note("entered", contact); }
    void OnTriggerStay(const Contact&) override { ++stays; }
    void OnTriggerEnd(const Contact& contact) override { Note("left", contact); }

private:
    void Note(const std::string& what, const Contact& contact) {
        heard.push_back(what + " " + contact.other.object().name());
    }
};

// With sides of 2, boxes in line touch when their centres are 2 apart.
Object& Box(std::string name, vec3 position, glm::bvec3 pushable = glm::bvec3(false)) {
    Object& box = Object::Create(std::move(name));
    box.setPosition(position);
    box.Add<RigidBody>().pushable = pushable;
    box.Add<BoxCollider>().size = vec3(2);
    return box;
}

Object& Trigger(std::string name, vec3 position) {
    Object& trigger = Box(std::move(name), position);
    trigger.Get<BoxCollider>()->isTrigger = true;
    return trigger;
}

class PhysicsTest : public support::EngineTest {
protected:
    Object& centre = Box("centre", {}, {true, false, false});
    Witness& witness = centre.Add<Witness>();
};

TEST_F(PhysicsTest, ABoxThatWouldJumpOverAnotherHitsItAndStopsThere) {
    Object& bullet = Box("bullet", {0, 0, 10}, {false, false, true});
    Step();
    // This would carry the bullet from z 10 to -20 in one frame, past the box at the origin.
    bullet.Move({0, 0, -30});
    Step(0.1f);
    EXPECT_THAT(witness.heard, ElementsAre("hit bullet"));
    EXPECT_NEAR(bullet.position().z, 2, 0.01);
    EXPECT_EQ(centre.position(), vec3(0));

    bullet.Move({0, 0, 1});
    Step();
    EXPECT_THAT(witness.heard, ElementsAre("hit bullet", "parted from bullet"));
}

TEST_F(PhysicsTest, WhatPassesWithinOneFrameIsReportedInTheOrderItHappened) {
    Object& far = Trigger("far", {0, 0, 12});
    Object& near = Trigger("near", {0, 0, 5});
    Object& wide = Trigger("wide", {2.1f, 0, 5});
    Step();
    // Over 30 units near overlaps the witness from 3 to 7 and far from 10 to 14, so the order is
    // that of the path, not of creation. wide passes 0.1 to the side.
    for (Object* trigger : {&far, &near, &wide}) trigger->Move({0, 0, -30});
    Step(0.1f);
    EXPECT_THAT(witness.heard, ElementsAre("entered near", "left near", "entered far", "left far"));
}

TEST_F(PhysicsTest, LeaningOnABoxIsOneContactWithTheSameStaysAtAnyFrameRate) {
    Box("wall", {2, 0, 0});
    for (const int framesPerSecond : {10, 60, 144}) {
        witness.stays = 0;
        for (int i = 0; i < framesPerSecond; ++i) {
            // The wall does not give way, so the push is undone. Stays are counted per fixed step,
            // not per frame.
            centre.Move({5.0f / framesPerSecond, 0, 0});
            Step(1.0f / framesPerSecond);
        }
        EXPECT_NEAR(witness.stays, 1 / Physics::kStepSeconds, 1);
        EXPECT_NEAR(centre.position().x, 0, 0.01);
    }
    EXPECT_THAT(witness.heard, ElementsAre("hit wall"));
}

TEST_F(PhysicsTest, BoxesPlacedInsideEachOtherPartAlongAnAxisOnWhichTheyMayMove) {
    Object& behind = Box("behind", {10, 0, 0}, {false, false, true});
    // The overlap is 1 along x and 1.5 along z. x would be the shorter way out, but both boxes may
    // move along z alone.
    Object& ahead = Box("ahead", {11, 0, 0.5f}, {false, false, true});
    Step();
    EXPECT_NEAR(ahead.position().z - behind.position().z, 2, 0.01);
    EXPECT_EQ(ahead.position().x - behind.position().x, 1);
}

TEST_F(PhysicsTest, HidingSendsNoEndAndComingBackElsewhereIsNoSweep) {
    Object& trigger = Trigger("trigger", {0, 0, -1});
    Step();
    trigger.setShown(false);
    trigger.setShown(true);
    // After being hidden and shown, the trigger counts as newly placed, so the jump to z 300
    // reports neither an end nor anything on the way.
    trigger.setPosition({0, 0, 300});
    Step();
    EXPECT_THAT(witness.heard, ElementsAre("entered trigger"));
}

TEST_F(PhysicsTest, CollidersOfOneBodyAndLayersKeptApartDoNotMeet) {
    centre.setLayer(1);
    // Layer 1 now meets layer 2 alone, so the ghost on its default layer goes unnoticed. part is
    // on the permitted layer, but as a child of centre it belongs to the same body.
    physics().RestrictLayer(1, {2});
    Object& part = centre.CreateChild("part");
    part.setLayer(2);
    part.Add<BoxCollider>();
    Object& ghost = Trigger("ghost", {});
    Step();
    EXPECT_THAT(witness.heard, IsEmpty());

    ghost.setLayer(2);
    Step();
    EXPECT_THAT(witness.heard, ElementsAre("entered ghost"));
}

}  // namespace
}  // namespace engine
