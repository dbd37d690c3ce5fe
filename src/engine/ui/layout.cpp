/*
 * Places an object's shown children one after another along an axis. It first adds up the fixed
 * lengths, then hands out what is spare, and only then sets positions, which depend on every final
 * size.
 */
#include "engine/ui/layout.h"

namespace engine {
namespace {

std::vector<UiRect*> Members(const Object& parent) {
    std::vector<UiRect*> members;
    for (int i = 0; i < parent.childCount(); ++i) {
        Object& child = parent.child(i);
        if (child.shown() && !child.doomed() && !child.Get<OutsideLayout>()) members.push_back(&UiRect::Of(child));
    }
    return members;
}

vec2 With(vec2 vector, int axis, float value) {
    vector[axis] = value;
    return vector;
}

}  // namespace

void Layout::Arrange() {
    const int a = static_cast<int>(axis);
    const std::vector<UiRect*> members = Members(object());
    const float gaps = 2 * padding + spacing * std::max(0, static_cast<int>(members.size()) - 1);
    // A row begins at the left and runs with x; a column begins at the top and runs against y.
    const float edge = axis == Axis::Horizontal ? 0 : 1;
    const float direction = 1 - 2 * edge;

    float length = gaps;
    std::vector<UiRect*> sharers;
    for (UiRect* member : members) {
        // Both anchors go to the starting edge, so the positions set below are measured from
        // there.
        member->setAnchors(With(member->anchorMin(), a, edge), With(member->anchorMax(), a, edge));
        if (sharesLength || member->object().Get<Flexible>()) {
            sharers.push_back(member);
        } else {
            length += member->size()[a];
        }
    }
    const float spare = sharers.empty() ? 0 : std::max(0.0f, rect().rect().size()[a] - length);
    for (UiRect* member : sharers) member->setSize(With(member->size(), a, spare / sharers.size()));
    length += spare;
    // Must come before the rectangle's size is read again for the alignment.
    if (fitsContent) rect().setSize(With(rect().size(), a, length));

    // In a length of 100 with padding 10, spacing 5 and members of 20 and 30, the line takes 75.
    // At alignment 0.5 the members begin at 22.5 and 47.5.
    float covered = padding + (rect().rect().size()[a] - length) * alignment;
    for (UiRect* member : members) {
        const float toPivot = member->size()[a] * std::abs(member->pivot()[a] - edge);
        member->setAnchoredPosition(With(member->anchoredPosition(), a, direction * (covered + toPivot)));
        covered += member->size()[a] + spacing;
    }
}

}  // namespace engine
