#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/routine.h"
#include "game/merge/base/MRG_SheetData.h"
#include "game/merge/board/pieces/MRG_NodeData.h"
#include "game/merge/board/producers/MRG_ItemsToProduce.h"

namespace Merge {

// A piece that makes new pieces by its Productable row: on a tap when the row's duration is 0, after
// the duration of real time following a double tap when it is above 0. Each production draws its
// pieces from the row's weighted list and puts each on the empty cell nearest the producer, or beside
// the board in a bubble when fewer than MIN_EMPTY_NODES cells are empty. A producer with lives runs out
// and leaves the board; lives -1 is endless.
class MRG_ProductablePieceNodeData : public MRG_NodeData {
public:
    std::optional<MRG_ProductablePiecesSheetData> ProductablePieceData;  // a private copy; none: never produces

    // The node's Init, then the Productable row of the layout name; without one the piece never produces.
    void Init() override;
    void OnPointerDown() override;
    void PointerUpOnDoubleTapNode() override;
    void OnInsideBoardItemTap() override;

    virtual void VisualiseStartProduceOnProductableItem();
    virtual void VisualiseStopProduceOnProductableItem();
    // One production: count = the row's amount, each piece drawn, placed now or after the timed wait.
    virtual void Produce();
    // A new piece named item on the cell at index, stored on the board and initialised; returns it.
    virtual MRG_NodeData* CreateNewNodeOnBoard(const std::string& item, engine::Vector2Int index);
    // A new piece named item beside the board, waiting in its bubble.
    MRG_NodeData* CreateNewNodeNearBoard(const std::string& item);

    void LoadProductableData();
    void GenerateItemsToProduce();
    // One id drawn from the weighted list; empty when every weight is 0.
    std::string RandomizeItem() const;
    // Stops the last timed production, if running, and hides the hourglass.
    void StopProduction();
    // Lives above 0, or endless.
    bool HasLives() const;
    // Productions left; -1 and below with an endless producer.
    int Lives() const { return ProductablePieceData ? ProductablePieceData->lives : 0; }
    bool IsSingleTap() const { return _isSingleTap; }
    bool IsDoubleTap() const { return _isDoubleTap; }
    const std::vector<ItemToProduce>& ItemsToProduce() const { return _itemsToProduce; }

protected:
    void SetProduceToSingleTap();
    void SetProduceToDoubleTap();
    // HarvestFromPiece for a double-tap producer, then OpenCrate for a Crate.
    void CountObjective();

    std::vector<std::shared_ptr<MRG_NodeData>> _producedNodes;  // emptied at each production
    std::vector<ItemToProduce> _itemsToProduce;
    bool _isSingleTap = false;
    bool _isDoubleTap = false;
    bool _isInvincible = false;  // endless: the row's lives are -1
    engine::RoutineHandle _productionRoutine;

private:
    // The drawn id, or empty (logged) when it names nothing the Pieces sheet holds.
    std::string DrawPieceId() const;
    void PutNewPieceOnBoard(const std::string& id);
    void PutNewPieceBesideBoard(const std::string& id);
    void AfterPiecePlaced(MRG_NodeData* piece);
    void EndOfProduction();
    // Run by the board: a destroyed producer's waits end with nothing placed.
    static engine::Routine TimedProduction(std::weak_ptr<MRG_NodeData> producer, std::string id, float seconds);
    // The row's single-tap or double-tap production.
    void ProduceByTap();

    engine::Subscription _stopOnMerge;
    engine::Subscription _stopOnMove;
    bool _isSpent = false;
};

}  // namespace Merge
