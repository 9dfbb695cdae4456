#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/routine.h"
#include "game/merge/base/MRG_SheetData.h"
#include "game/merge/board/pieces/MRG_NodeData.h"

namespace Merge {

// One entry of a producer's weighted list.
struct ItemToProduce {
    std::string name;  // a piece id
    int weight = 1;
};

// A piece that makes new pieces when tapped or double tapped, by its Productable row.
class MRG_ProductablePieceNodeData : public MRG_NodeData {
public:
    std::optional<MRG_ProductablePiecesSheetData> ProductablePieceData;  // a private copy

    void Init() override;
    void OnPointerDown() override;
    void PointerUpOnDoubleTapNode() override;
    void OnInsideBoardItemTap() override;

    virtual void VisualiseStartProduceOnProductableItem();
    virtual void VisualiseStopProduceOnProductableItem();
    virtual void Produce();
    // A new piece named item on the cell at index, stored on the board; returns it.
    virtual MRG_NodeData* CreateNewNodeOnBoard(const std::string& item, engine::Vector2Int index);

protected:
    std::vector<std::shared_ptr<MRG_NodeData>> _producedNodes;
    std::vector<ItemToProduce> _itemsToProduce;
    std::function<void()> _singleTapProduce;
    std::function<void()> _doubleTapProduce;
    bool _isSingleTap = false;
    bool _isDoubleTap = false;
    bool _isInvincible = false;  // endless: the row's lives are -1
    engine::RoutineHandle _productionRoutine;
};

}  // namespace Merge
