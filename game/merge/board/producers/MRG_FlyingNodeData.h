#pragma once

#include "game/merge/board/pieces/MRG_NodeData.h"

namespace Merge {

// A piece that crosses the screen in flight; a tap, or letting it go after a drag, catches it: it lands
// on the empty cell nearest to it and becomes a board piece. Lost when no cell is empty.
class MRG_FlyingNodeData : public MRG_NodeData {
public:
    static constexpr const char* START_FLYING = "startFlying";
    static constexpr const char* STOP_FLYING = "stopFlying";
    static constexpr const char* FEATHER = "feather";  // the child hidden on catching

    bool AppearsOnScreen = false;  // has been on the screen

    // Stops the flight so that the tutorial can show it in place.
    void OnCatchBySpotlight() override;
    // Still in flight: caught; landed: a board piece's drop.
    void PointerUpOnNodeMove(engine::Vector2Int newIndex) override;
    void OnOutOfBoardItemTap() override;
    // Landed: a board piece; raises CatchFlyingObject, then stops flying.
    void OnCatchFlyingObject() override;
    void VisualiseCatchFlyingObject() override;

    void CatchFlyingObject();
    // False when the view is gone; else whether it lies outside the usable screen corners.
    bool IsItemOutOfScreen() const;
    // Resets both flying triggers, then sets this one.
    void SetFlyingTrigger(const char* trigger);
};

}  // namespace Merge
