#pragma once

#include "engine/ui/pointer.h"
#include "game/core/game_inst.h"

namespace game {

/// Lets the career map be dragged within bounds. Its parent carries the CarSceneManager.
class DrageMap : public PointerHandler {
public:
    /// Just centred on a level, wherever that lies; within the bounds.
    enum class MoveState { START, NOMAL };

    /// The bounds of the map's anchored position.
    int minX = -790, maxX = 790, minY = -850, maxY = 220;
    /// What moves: its own rectangle, unless the template says otherwise.
    Handle<UiRect> targetObject;

    /// Centres the map on the selected level.
    void Init();
    void SetMoveState(MoveState state);

    bool takesDrags() const override { return true; }
    void OnBeginDrag(const Pointer& pointer) override;
    void OnDrag(const Pointer& pointer) override;

protected:
    void OnStart() override { Init(); }
    void OnLateFrame() override;

private:
    void MoveWithinBounds(vec2 position);

    Handle<UiRect> parentRectTransform;
    Handle<UiRect> level;
    MoveState curMoveState = MoveState::START;
    /// Where the map and the pointer were, in the parent's space, when the pointer went down.
    vec2 Panel_Local_Position, Local_Pointer_Position;
};

}  // namespace game
