/*
 * Sweeps pairs of boxes through the frame's movement, pushes solid ones apart and tells the
 * components on both objects. Step() depends on its order: shapes are measured, solid meetings
 * found and resolved, triggers tested against the corrected positions, and only then are listeners
 * called. Meetings name shapes by serial, not by pointer, because listeners may add or remove
 * colliders between reports. The pairs still together are kept in lasting_ for the stays and for
 * comparison in the next frame.
 */
#include "engine/physics/physics.h"

#include <limits>

#include "engine/core/local.h"
#include "engine/core/log.h"
#include "engine/core/object.h"

namespace engine {
namespace {

/// Boxes nearer than this touch. They are pushed to half of it, so that a resting contact does not flicker.
constexpr float kSkin = 0.01f;
/// A push may start another in a queue of bodies; what is left after this many rounds waits for the next frame.
constexpr int kPushRounds = 8;
// Stays in `leaves` when two boxes do not move relative to each other on any axis.
constexpr float kNever = std::numeric_limits<float>::infinity();

bool Pushable(const Handle<RigidBody>& body, int axis) {
    return body && body->pushable[axis];
}

}  // namespace

Physics& physics() {
    return Local<Physics>();
}

// Keeps the masks symmetric, because FindMeetings() looks only at the first shape's mask.
// Restricting layer 3 to {5} leaves layer 3 with bit 5 alone, and of the other layers only layer 5
// keeps bit 3.
void Physics::RestrictLayer(int layer, std::initializer_list<int> others) {
    for (std::uint32_t& mask : meets_) mask &= ~(1u << layer);
    meets_.at(layer) = 0;
    for (const int other : others) {
        meets_.at(layer) |= 1u << other;
        meets_.at(other) |= 1u << layer;
    }
}

void Physics::Add(BoxCollider& collider) {
    // The body is looked up here only, once for each enabling. Serials rise, so appending keeps
    // shapes_ sorted for Find().
    shapes_.push_back({.collider = collider, .body = collider.object().GetAbove<RigidBody>(), .serial = nextSerial_++});
}

void Physics::Remove(const BoxCollider& collider) {
    std::erase_if(shapes_, [&](const Shape& shape) { return shape.collider.get() == &collider; });
}

// Null once the collider has been removed. The pointer holds only until shapes_ next changes.
Physics::Shape* Physics::Find(std::uint64_t serial) {
    const auto found = std::lower_bound(shapes_.begin(), shapes_.end(), serial,
                                        [](const Shape& shape, std::uint64_t wanted) { return shape.serial < wanted; });
    return found != shapes_.end() && found->serial == serial ? &*found : nullptr;
}

void Physics::Step(float seconds) {
    MeasureShapes();

    std::vector<Meeting> now;
    FindMeetings(true, now);
    for (int round = 0; round < kPushRounds; ++round) {
        bool pushed = false;
        // Goes over the same pairs each round; a pair that only a push brings together is not
        // among them.
        for (const Meeting& meeting : now) pushed |= PushApart(meeting);
        if (!pushed) break;
    }
    // Triggers come second, so that they see no movement that a contact has stopped.
    FindMeetings(false, now);

    ReportChanges(now);
    // Time short of a whole step carries over: a frame of 0.05 s sends two stays and leaves about
    // 0.01 s.
    for (unsteppedSeconds_ += seconds; unsteppedSeconds_ >= kStepSeconds; unsteppedSeconds_ -= kStepSeconds) {
        for (const Meeting& meeting : lasting_) Report(meeting, Phase::Stay);
    }
}

void Physics::MeasureShapes() {
    for (Shape& shape : shapes_) {
        const BoxCollider& collider = *shape.collider;
        const mat4& world = collider.object().worldMatrix();
        const vec3 centre = world * vec4(collider.centre, 1);
        // The lengths of the matrix columns give the scale without the rotation, so turning an
        // object does not resize its box.
        const vec3 scale{glm::length(world[0]), glm::length(world[1]), glm::length(world[2])};
        // `to` still holds last frame's end, pushes included. A new shape starts at its centre, so
        // it has no travel.
        shape.from = std::exchange(shape.placed, true) ? shape.to : centre;
        shape.to = centre;
        shape.halfSize = collider.size * scale * 0.5f;
        shape.layer = collider.object().layer();
        // The skin is included so that this stretch does not rule out a pair that Sweep() would
        // accept.
        shape.rear = std::min(shape.from.z, shape.to.z) - shape.halfSize.z - kSkin;
        shape.front = std::max(shape.from.z, shape.to.z) + shape.halfSize.z + kSkin;
    }
}

void Physics::FindMeetings(bool solid, std::vector<Meeting>& found) const {
    for (auto a = shapes_.begin(); a != shapes_.end(); ++a) {
        const std::uint32_t layers = meets_[a->layer];
        for (auto b = a + 1; b != shapes_.end(); ++b) {
            if (a->front < b->rear || b->front < a->rear || !(layers >> b->layer & 1)) continue;
            // Without the null test, two colliders that both lack a body would count as one body
            // and ignore each other.
            if (a->body && a->body == b->body) continue;
            // One trigger is enough to make the pair a trigger pair.
            if (solid == (a->collider->isTrigger || b->collider->isTrigger)) continue;
            if (auto meeting = Sweep(*a, *b)) {
                meeting->solid = solid;
                found.push_back(*meeting);
            }
        }
    }
}

// Treats `a` as still and lets `b` make all the relative movement. The boxes meet from the latest
// entry on any axis to the earliest exit. With reach 1, offset 3 and travel -4 on one axis, they
// enter at (1 - 3) / -4 = 0.5 and leave at (-1 - 3) / -4 = 1.
std::optional<Physics::Meeting> Physics::Sweep(const Shape& a, const Shape& b) {
    const vec3 reach = a.halfSize + b.halfSize + kSkin;
    const vec3 offset = b.from - a.from;
    const vec3 travel = b.to - a.to - offset;

    Meeting meeting{.first = a.serial, .second = b.serial, .leaves = kNever};
    for (int axis = 0; axis < 3; ++axis) {
        if (travel[axis] == 0) {
            if (std::abs(offset[axis]) >= reach[axis]) return std::nullopt;
            continue;
        }
        const float nearFace = std::copysign(reach[axis], -travel[axis]);
        const float enters = (nearFace - offset[axis]) / travel[axis];
        meeting.leaves = std::min(meeting.leaves, (-nearFace - offset[axis]) / travel[axis]);
        if (enters > meeting.enters) {
            meeting.enters = enters;
            meeting.axis = axis;
        }
    }
    // `enters` starts at 0, so a pair that parted before the frame has `leaves` at or below it and
    // drops out here.
    if (meeting.enters > 1 || meeting.enters >= meeting.leaves) return std::nullopt;

    if (meeting.enters == 0) {
        // Together from the start: they part the shortest way that one of them can go.
        float shallowest = kNever;
        for (int axis = 0; axis < 3; ++axis) {
            const float depth = reach[axis] - std::abs(offset[axis]);
            if (depth >= shallowest || !(Pushable(a.body, axis) || Pushable(b.body, axis))) continue;
            shallowest = depth;
            meeting.axis = axis;
        }
    }

    const vec3 centreA = Mix(a.from, a.to, meeting.enters);
    const vec3 centreB = Mix(b.from, b.to, meeting.enters);
    meeting.side = centreB[meeting.axis] < centreA[meeting.axis] ? -1 : 1;
    // On each axis, halfway between the higher of the two lower faces and the lower of the two
    // upper faces.
    meeting.point = 0.5f * (glm::max(centreA - a.halfSize, centreB - b.halfSize) +
                            glm::min(centreA + a.halfSize, centreB + b.halfSize));
    return meeting;
}

// Works from `to` as earlier pushes have left it, so a pair already parted is not pushed again.
bool Physics::PushApart(const Meeting& meeting) {
    const Shape& a = *Find(meeting.first);
    const Shape& b = *Find(meeting.second);
    const int axis = meeting.axis;
    const vec3 offset = b.to - a.to;
    const vec3 reach = a.halfSize + b.halfSize;
    for (int across = 0; across < 3; ++across) {
        const bool slidOff = across != axis && std::abs(offset[across]) >= reach[across] + kSkin;
        if (slidOff) return false;
    }

    // Measured towards the side where `b` was at the meeting, so a box that went right through is
    // sent back: reach 1, side 1 and offset -2 give a depth of 3.
    const float depth = reach[axis] - offset[axis] * meeting.side;
    const int movers = Pushable(a.body, axis) + Pushable(b.body, axis);
    if (depth <= 0 || movers == 0) return false;

    vec3 share;
    // With a depth of 0.1 and two movers, each goes (0.1 + 0.005) / 2 = 0.0525, in opposite
    // directions.
    share[axis] = meeting.side * (depth + kSkin / 2) / movers;
    if (Pushable(a.body, axis)) Push(*a.body, -share);
    if (Pushable(b.body, axis)) Push(*b.body, share);
    return true;
}

void Physics::Push(RigidBody& body, vec3 offset) {
    body.object().Move(offset);
    for (Shape& shape : shapes_) {
        // Every shape of the body shifts, or its other boxes would be tested where they no longer
        // are.
        if (shape.body.get() != &body) continue;
        shape.to += offset;
        shape.rear += std::min(offset.z, 0.0f);
        shape.front += std::max(offset.z, 0.0f);
    }
}

void Physics::ReportChanges(const std::vector<Meeting>& now) {
    struct Change {
        float time;
        Meeting meeting;
        Phase phase;
    };
    const auto holds = [](const std::vector<Meeting>& meetings, const Meeting& wanted) {
        return std::any_of(meetings.begin(), meetings.end(), [&](const Meeting& each) {
            return each.first == wanted.first && each.second == wanted.second;
        });
    };

    std::vector<Change> changes;
    const std::vector<Meeting> before = std::exchange(lasting_, {});
    for (const Meeting& old : before) {
        // These were together when the frame began, so their end sorts at time 0.
        if (!holds(now, old)) changes.push_back({0, old, Phase::End});
    }
    for (const Meeting& meeting : now) {
        if (!holds(before, meeting)) changes.push_back({meeting.enters, meeting, Phase::Begin});
        const Shape& a = *Find(meeting.first);
        const Shape& b = *Find(meeting.second);
        const vec3 gap = glm::abs(b.to - a.to) - a.halfSize - b.halfSize;
        // A gap on a single axis is enough to part them. This is judged after the pushes, not by
        // the sweep.
        if (std::max({gap.x, gap.y, gap.z}) < kSkin) {
            lasting_.push_back(meeting);
        } else {
            changes.push_back({std::min(meeting.leaves, 1.0f), meeting, Phase::End});
        }
    }

    // Stable, so a meeting's begin, which is added first, stays ahead of its end when both have
    // the same time.
    std::stable_sort(changes.begin(), changes.end(), [](const Change& a, const Change& b) { return a.time < b.time; });
    for (const Change& change : changes) Report(change.meeting, change.phase);
}

void Physics::Report(const Meeting& meeting, Phase phase) {
    using Hook = void (Component::*)(const Contact&);
    static constexpr Hook kHooks[2][3] = {
        {&Component::OnTriggerBegin, &Component::OnTriggerStay, &Component::OnTriggerEnd},
        {&Component::OnContactBegin, &Component::OnContactStay, &Component::OnContactEnd},
    };
    // The rows follow `solid` and the columns the order of Phase, so the table and the enum must
    // change together.
    const Hook hook = kHooks[meeting.solid][static_cast<int>(phase)];

    // An earlier report may have switched either off. From here on both sides hear it, whatever the first one does.
    const Shape* first = Find(meeting.first);
    const Shape* second = Find(meeting.second);
    if (!first || !second || first->collider->doomed() || second->collider->doomed()) return;
    // Taken out of the shapes before anyone is told: a listener that enables or disables a
    // collider may leave `first` and `second` dangling.
    BoxCollider& a = *first->collider;
    BoxCollider& b = *second->collider;

    const auto tell = [&](const BoxCollider& own, BoxCollider& other) {
        const auto& components = own.object().components();
        for (std::size_t i = 0; i < components.size(); ++i) {  // By index: a listener may add components.
            Component& listener = *components[i];
            if (listener.running()) Guarded([&] { (listener.*hook)({other, meeting.point}); });
        }
    };
    tell(a, b);
    tell(b, a);
}

}  // namespace engine
