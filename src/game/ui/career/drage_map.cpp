/*
 * Moves the career map with the pointer and holds it within its bounds. Init first centres it on
 * the selected level without regard to them, and the next late frame clamps it.
 */
#include "game/ui/career/drage_map.h"

#include "game/ui/career/car_scene_manager.h"

namespace game {

void DrageMap::Init() {
    if (!targetObject) targetObject = rect();
    Object& parent = *targetObject->object().parent();
    parentRectTransform = UiRect::Of(parent);
    level = UiRect::Of(parent.Get<CarSceneManager>()->lastLevel->object());
    SetMoveState(MoveState::START);
}

void DrageMap::SetMoveState(MoveState state) {
    curMoveState = state;
    if (state == MoveState::START) {
        // The map moves by the level's position reversed. With the default bounds, a level at
        // (300, 900) puts the map at (-300, -900), which is then clamped to (-300, -850).
        targetObject->setAnchoredPosition(-level->anchoredPosition());
    } else {
        MoveWithinBounds(targetObject->anchoredPosition());
    }
}

void DrageMap::OnLateFrame() {
    if (curMoveState == MoveState::START) SetMoveState(MoveState::NOMAL);
}

// A drag may begin on a level's button, whose press this component does not hear.
void DrageMap::OnBeginDrag(const Pointer& pointer) {
    Panel_Local_Position = targetObject->anchoredPosition();
    Local_Pointer_Position = parentRectTransform->ScreenToLocal(pointer.pressPosition);
}

void DrageMap::OnDrag(const Pointer& pointer) {
    // Measured from the press, not from the last move, so a pointer that overshoots a bound and
    // comes back does not leave the map shifted.
    const vec2 offsetToOriginal = parentRectTransform->ScreenToLocal(pointer.position) - Local_Pointer_Position;
    MoveWithinBounds(Panel_Local_Position + offsetToOriginal);
}

void DrageMap::MoveWithinBounds(vec2 position) {
    targetObject->setAnchoredPosition(glm::clamp(position, vec2(minX, minY), vec2(maxX, maxY)));
}

}  // namespace game
