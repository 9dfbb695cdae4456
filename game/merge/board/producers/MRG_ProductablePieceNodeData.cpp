/*
 * Lets a piece produce others: at once on a tap when its row's produceDuration is 0, or after a
 * timer on a double tap when it is above 0. Both ways pass through ProduceByTap to Produce, which
 * draws the ids and either places the pieces or starts TimedProduction on the board manager.
 * EndOfProduction then counts the objective and destroys a producer without lives. The lives are
 * counted down in this piece's own copy of the row.
 */
#include "game/merge/board/producers/MRG_ProductablePieceNodeData.h"

#include "engine/base/random.h"
#include "engine/base/text.h"
#include "engine/core/game_object.h"
#include "game/core/debug/ROOT_DebugManager.h"
#include "game/core/util/Extensions.h"
#include "game/merge/base/MRG_CONSTANTS.h"
#include "game/merge/base/MRG_ConfigSheets.h"
#include "game/merge/base/MRG_ConfigSpreadsheet.h"
#include "game/merge/base/MRG_EventManager.h"
#include "game/merge/base/MRG_Managers.h"
#include "game/merge/board/grid/MRG_BoardManager.h"
#include "game/merge/board/pieces/MRG_ClickableNode.h"
#include "game/merge/board/pieces/MRG_PiecesFactory.h"

namespace Merge {

namespace {

// Null when the config, the sheet or the row is missing; Init then leaves the piece without
// production data.
const MRG_ProductablePiecesSheetData* ProductableRowOf(const std::string& id) {
    const MRG_ConfigSpreadsheet* config = MRG_ConfigSpreadsheet::Current();
    const MRG_ProductablePiecesSheet* sheet = config ? config->ProductablePiecesSheet() : nullptr;
    return sheet ? sheet->GetPieceById(id) : nullptr;
}

void PulseNewPiece(MRG_NodeData* piece) {
    if (MRG_ClickableNode* view = piece ? piece->ClickableNode() : nullptr) ::Extensions::DoPulse(view->gameObject(), 1);
}

}  // namespace

void MRG_ProductablePieceNodeData::Init() {
    MRG_NodeData::Init();
    // Reset before the lookup, so a repeated Init under a name without a row does not keep the old
    // data.
    ProductablePieceData.reset();
    const MRG_ProductablePiecesSheetData* row = ProductableRowOf(MergeObjectData().name);
    if (!row) return;
    // A copy, because production lowers lives; on the sheet's row, one producer would use up the
    // lives of every other with the same id.
    ProductablePieceData = row->Clone();
    LoadProductableData();
}

void MRG_ProductablePieceNodeData::LoadProductableData() {
    if (!ProductablePieceData) return;
    _isSingleTap = false;
    _isDoubleTap = false;
    // A duration of 0 selects the single tap and 2.5 the double tap. A negative one selects
    // neither, and both kinds of tap then go to the base class.
    if (ProductablePieceData->produceDuration == 0) SetProduceToSingleTap();
    else if (ProductablePieceData->produceDuration > 0) SetProduceToDoubleTap();
    GenerateItemsToProduce();
    // A merge or a move cancels a running timer; ProduceByTap relies on this when it sends the
    // piece to its own cell.
    _stopOnMerge = MergeSinglePiece.subscribe([this] { StopProduction(); });
    _stopOnMove = MoveToPointSinglePiece.subscribe([this] { StopProduction(); });
    // Decided once, while lives still holds the row's value. The countdown in TimedProduction
    // moves lives away from the marker, so a later comparison would fail.
    _isInvincible = ProductablePieceData->lives == MRG_ProductablePiecesSheetData::DEFAULT_LIFES_AMOUNT;
}

void MRG_ProductablePieceNodeData::SetProduceToSingleTap() { _isSingleTap = true; }

void MRG_ProductablePieceNodeData::SetProduceToDoubleTap() { _isDoubleTap = true; }

void MRG_ProductablePieceNodeData::GenerateItemsToProduce() {
    _itemsToProduce = ProductablePieceData ? Merge::GenerateItemsToProduce(ProductablePieceData->itemsToProduct)
                                           : std::vector<ItemToProduce>{};
}

std::string MRG_ProductablePieceNodeData::RandomizeItem() const {
    return Merge::RandomizeItem(_itemsToProduce, engine::Random::shared());
}

bool MRG_ProductablePieceNodeData::HasLives() const {
    return _isInvincible || (ProductablePieceData && ProductablePieceData->lives > 0);
}

void MRG_ProductablePieceNodeData::OnPointerDown() {
    MRG_NodeData::OnPointerDown();
    // Only double-tap producers run a timer, so the others have nothing to stop here.
    if (_isDoubleTap) StopProduction();
}

void MRG_ProductablePieceNodeData::OnInsideBoardItemTap() {
    if (!_isSingleTap) {
        MRG_NodeData::OnInsideBoardItemTap();
        return;
    }
    ProduceByTap();
}

void MRG_ProductablePieceNodeData::PointerUpOnDoubleTapNode() {
    if (!_isDoubleTap) {
        MRG_NodeData::PointerUpOnDoubleTapNode();
        return;
    }
    ProduceByTap();
}

void MRG_ProductablePieceNodeData::ProduceByTap() {
    // A producer waiting beside the board has no cell to go back to; it produces once it is on one.
    if (!IsMovable() || !ClickableNode() || IsOutOfBoard) return;
    // Back to its own cell first, which stops a running production.
    MoveNodeToPoint(ClickableNode()->Index());
    // Tested again after the move, so a piece that is no longer on the board does not produce.
    if (!IsOutOfBoard) Produce();
}

void MRG_ProductablePieceNodeData::StopProduction() {
    if (_productionRoutine.isRunning()) {
        // The routine was started on the board manager, so it has to be stopped there.
        if (MRG_BoardManager* board = MRG_Managers::BoardManager()) board->stopRoutine(_productionRoutine);
    }
    // Runs even when no timer was active, so the hourglass is reset in either case.
    VisualiseStopProduceOnProductableItem();
}

void MRG_ProductablePieceNodeData::VisualiseStartProduceOnProductableItem() {
    if (MRG_ClickableNode* view = ClickableNode()) view->SetHourglass();
}

void MRG_ProductablePieceNodeData::VisualiseStopProduceOnProductableItem() {
    if (MRG_ClickableNode* view = ClickableNode()) view->ResetHourglass();
}

void MRG_ProductablePieceNodeData::Produce() {
    // The list covers one production and is emptied even when the checks below end the call.
    _producedNodes.clear();
    if (!ProductablePieceData || !HasLives()) return;
    MRG_BoardManager* board = MRG_Managers::BoardManager();
    if (!board) return;
    const int count = MRG_CONSTANTS::RandomizeRange(ProductablePieceData->amount);
    // A tap costs one life however many pieces it gives: with 3 lives and an amount of 2, it makes
    // two pieces and leaves 2 lives. Timed production pays later, when its timer ends.
    if (_isSingleTap && !_isInvincible) --ProductablePieceData->lives;
    VisualiseStartProduceOnProductableItem();
    for (int i = 0; i < count; ++i) {
        const std::string id = DrawPieceId();
        // A draw that gives no usable id loses only that piece; the others still come, and the
        // life of a single tap stays spent.
        if (id.empty()) continue;
        // Counted anew for each piece, since the ones placed before it take up cells.
        if (_isSingleTap && board->GetEmptyNodesAmount() < MRG_CONSTANTS::MIN_EMPTY_NODES) {
            PutNewPieceBesideBoard(id);
        } else if (_isDoubleTap) {
            _productionRoutine = board->startRoutine(
                TimedProduction(weak_from_this(), id, ProductablePieceData->produceDuration));
        } else {
            PutNewPieceOnBoard(id);
        }
    }
    // Once for the whole batch. Timed production calls this itself when a timer ends.
    if (_isSingleTap) EndOfProduction();
}

std::string MRG_ProductablePieceNodeData::DrawPieceId() const {
    // Lower case before the row check, so a listed "Gem" is looked up and created as "gem".
    const std::string id = engine::toLower(RandomizeItem());
    // A piece without a name or a row would stand on the board with nothing to show or merge.
    if (id.empty()) {
        Root::ROOT_DebugManager::Warn("Producer " + MergeObjectData().name + " has nothing to produce: every weight is 0");
        return {};
    }
    if (!MRG_BoardManager::HasPieceRow(id)) {
        Root::ROOT_DebugManager::Warn("Producer " + MergeObjectData().name + " produces " + id +
                                      ", which is not in the Pieces sheet");
        return {};
    }
    return id;
}

// Works through a weak handle and its own copy of the id, since the producer may be destroyed
// during the wait.
engine::Routine MRG_ProductablePieceNodeData::TimedProduction(std::weak_ptr<MRG_NodeData> producer, std::string id,
                                                              float seconds) {
    if (const auto alive = std::static_pointer_cast<MRG_ProductablePieceNodeData>(producer.lock())) {
        alive->VisualiseStartProduceOnProductableItem();
    }
    // The strong handle above is out of scope by now, so the wait does not keep the producer
    // alive; it is locked again afterwards.
    co_await engine::WaitRealSeconds{seconds};
    const auto alive = std::static_pointer_cast<MRG_ProductablePieceNodeData>(producer.lock());
    if (!alive || !alive->ProductablePieceData) co_return;
    // Endless producers count down too; they stay endless.
    --alive->ProductablePieceData->lives;
    alive->PutNewPieceOnBoard(id);
    // Comes after the life is paid, because it reads HasLives: a producer on its last life reaches
    // 0, places its piece and is then destroyed.
    alive->EndOfProduction();
}

void MRG_ProductablePieceNodeData::PutNewPieceOnBoard(const std::string& id) {
    MRG_BoardManager* board = MRG_Managers::BoardManager();
    if (!board) return;
    bool found = false;
    // With too few empty cells the search is skipped and found stays false, so a full board and a
    // failed search share the way out below.
    const engine::Vector2Int cell = board->GetEmptyNodesAmount() < MRG_CONSTANTS::MIN_EMPTY_NODES
                                        ? engine::Vector2Int{}
                                        : board->FindNearestEmptyNodeByIndex(Index, found);
    if (!found) {
        PutNewPieceBesideBoard(id);
        return;
    }
    MRG_NodeData* piece = CreateNewNodeOnBoard(id, cell);
    PulseNewPiece(piece);
    AfterPiecePlaced(piece);
}

void MRG_ProductablePieceNodeData::PutNewPieceBesideBoard(const std::string& id) {
    AfterPiecePlaced(CreateNewNodeNearBoard(id));
}

void MRG_ProductablePieceNodeData::AfterPiecePlaced(MRG_NodeData* piece) {
    // The action ends even when no piece could be made; only the event needs one.
    OnInteractableItemActionEnd();
    if (!piece) return;
    if (MRG_EventManager* events = MRG_Managers::EventManager()) events->OnProducePiece(piece);
}

MRG_NodeData* MRG_ProductablePieceNodeData::CreateNewNodeOnBoard(const std::string& item, engine::Vector2Int index) {
    MRG_BoardManager* board = MRG_Managers::BoardManager();
    if (!board) return nullptr;
    auto node = std::make_shared<MRG_NodeData>();
    node->Init(index, board->GetPositionFromPoint(index));
    const MergeLevelDataSheetObjectData record(item, 0, false);
    board->MakeNewClickableNode(*node, item, MRG_ObjectLocationEnum::BOARD);
    // The temporary node already carries the cell, the position and the view when the factory
    // builds the real piece from it.
    std::shared_ptr<MRG_NodeData> piece = MRG_PiecesFactory::CreatePiece(record, *node);
    MRG_NodeData* stored = board->SetBoardPiece(piece);
    // Init runs on the piece the board has stored, so it is already in its cell at that point.
    if (stored) stored->Init();
    if (piece) _producedNodes.push_back(std::move(piece));
    return stored;
}

MRG_NodeData* MRG_ProductablePieceNodeData::CreateNewNodeNearBoard(const std::string& item) {
    MRG_BoardManager* board = MRG_Managers::BoardManager();
    if (!board) return nullptr;
    std::shared_ptr<MRG_NodeData> piece =
        SetItemOutsideBoard(board->GetRandomPositionOutsideBoard(), item, MRG_ObjectLocationEnum::OUTSIDE);
    if (!piece) return nullptr;
    if (MRG_ClickableNode* view = piece->ClickableNode()) view->PutItemInBubble();
    _producedNodes.push_back(piece);
    return piece.get();
}

void MRG_ProductablePieceNodeData::EndOfProduction() {
    VisualiseStopProduceOnProductableItem();
    if (HasLives()) {
        CountObjective();
        return;
    }
    // Several timers can end before the piece is gone. With 1 life and two timers, the first
    // leaves 0, destroys the piece and counts; the second leaves -1 and stops here, so nothing is
    // destroyed or counted twice.
    if (_isSpent) return;
    // Spent: it leaves the board; the cell empties at the end of the frame.
    _isSpent = true;
    if (MRG_BoardManager* board = MRG_Managers::BoardManager()) board->DestroyPiece(*this);
    CountObjective();
}

void MRG_ProductablePieceNodeData::CountObjective() {
    MRG_EventManager* events = MRG_Managers::EventManager();
    if (!events) return;
    // The two tests are independent: a crate on a timer raises both events, a single-tap producer
    // that is no crate raises neither.
    if (_isDoubleTap) events->OnHarvestFromPiece(this);
    if (objectType == MRG_ObjectTypeEnum::Crate) events->OnOpenCrate(this);
}

}  // namespace Merge
