#pragma once

#include "game/merge/board/pieces/MRG_NodeData.h"

namespace Merge {

// A piece that crosses the screen and is caught onto the board.
class MRG_FlyingNodeData : public MRG_NodeData {
public:
    static constexpr const char* START_FLYING = "startFlying";
    static constexpr const char* STOP_FLYING = "stopFlying";
    static constexpr const char* FEATHER = "feather";  // the child hidden on catching

    bool AppearsOnScreen = false;  // has been on the screen

    void OnCatchBySpotlight() override;
    void PointerUpOnNodeMove(engine::Vector2Int newIndex) override;
    void OnOutOfBoardItemTap() override;
    void OnCatchFlyingObject() override;
    void VisualiseCatchFlyingObject() override;
};

}  // namespace Merge
