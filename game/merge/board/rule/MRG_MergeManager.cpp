/*
 * Carries out a merge from the arrival of a piece to the new pieces on the board. Merge first runs
 * the checks that can refuse, collects the group and finds the result row; only then does it raise
 * the notices, remove the members, take cells for the results, build the real pieces and release
 * healing. That order matters: the old cells must be empty before results look for room, and the
 * dropped piece is still read after it has left the board. The group search also serves the drag
 * preview, and changes nothing lasting on the nodes.
 */
#include "game/merge/board/rule/MRG_MergeManager.h"

#include <utility>

#include "engine/core/destroy.h"
#include "engine/core/game_object.h"
#include "engine/data/type_registry.h"
#include "game/core/debug/ROOT_DebugManager.h"
#include "game/core/managers/Managers.h"
#include "game/core/util/Extensions.h"
#include "game/data/economy/ROOT_BalanceManager.h"
#include "game/merge/base/MRG_CONSTANTS.h"
#include "game/merge/base/MRG_ConfigSheets.h"
#include "game/merge/base/MRG_ConfigSpreadsheet.h"
#include "game/merge/base/MRG_EventManager.h"
#include "game/merge/base/MRG_Managers.h"
#include "game/merge/board/grid/MRG_BoardManager.h"
#include "game/merge/board/pieces/MRG_ClickableNode.h"
#include "game/merge/board/pieces/MRG_ItemDescriptionView.h"
#include "game/merge/board/pieces/MRG_Neighbour.h"
#include "game/merge/board/pieces/MRG_NodeData.h"
#include "game/merge/board/pieces/MRG_PiecesFactory.h"
#include "game/merge/board/producers/MRG_EnergyManager.h"

namespace Merge {

ENGINE_REGISTER(Merge, MRG_MergeManager, engine::Component)

MRG_MergeManager* MRG_Managers::MergeManager() { return Find<MRG_MergeManager>(); }

namespace {

// Null while no configuration is current, so callers test it before any lookup.
const MRG_PiecesSheet* Pieces() {
    const MRG_ConfigSpreadsheet* config = MRG_ConfigSpreadsheet::Current();
    return config ? config->PiecesSheet() : nullptr;
}

// A gap of the loose search: a cell it may cross without it counting as a piece of the kind.
bool IsGap(const MRG_NodeData& node, const MRG_NodeData& baseNode) {
    // A piece of another kind that cannot move is no gap, so it blocks the loose search.
    return node.IsEmpty() || (node.IsMovable() && !node.IsMergableWith(baseNode));
}

// The board still holds the node on its cell (a piece merged away meanwhile is held by a move only).
bool IsOnBoard(const MRG_BoardManager& board, const MRG_NodeData& node) {
    // Compares addresses, not kinds: an equal piece that has since taken the cell does not count
    // as this node.
    return board.GetMergeNodeAtPoint(node.Index) == &node;
}

// Pieces would be lost for nothing: the merge does not happen.
void WarnNoResultRow(const MRG_PiecesSheetData& row) {
    if (!row.exceptionalMerge.empty()) {
        Root::ROOT_DebugManager::Warn("Merge of \"" + row.id + "\" skipped: its exceptional merge \"" +
                                      row.exceptionalMerge + "\" has no Pieces row");
        return;
    }
    Root::ROOT_DebugManager::Warn("Merge of \"" + row.id + "\" skipped: no Pieces row for the next level of \"" +
                                  row.hierarchy + "\"");
}

}  // namespace

// Fives are taken first, each giving two, then one three from the rest, and what is left comes
// back unchanged. 4 pieces give b 1 and a 1; 5 give b 2 and a 0; 7 give b 2 and a 2; 8 give b 3
// and a 0. From 3 pieces up the results are always fewer than the pieces merged.
void MRG_MergeManager::CalculateMergeResult(int mergeCount, int& bNodesCount, int& aNodesCount) {
    const int rest = mergeCount % 5;
    bNodesCount = 2 * (mergeCount / 5) + rest / 3;
    aNodesCount = rest % 3;
}

// Also false when the piece has no row or there is no table, so false does not promise that a
// merge has a result; Merge checks for those cases itself.
bool MRG_MergeManager::IsLastWithoutExceptionalMerge(const MRG_NodeData& node) {
    const MRG_PiecesSheetData* row = node.MergePieceData();
    const MRG_PiecesSheet* pieces = Pieces();
    return row && pieces && row->exceptionalMerge.empty() && pieces->IsLastInHierarchy(row);
}

// The strict search compares the neighbour with the node it is reached from. The loose one
// compares with baseNode instead, because the node it comes from may be a gap, which says nothing
// about the kind being looked for.
bool MRG_MergeManager::CheckIfBelongsToGroup(const MRG_NodeData& node, const MRG_NodeData& neighbour,
                                             const MRG_NodeData& baseNode, int hintUnlockedNodes) {
    if (hintUnlockedNodes <= 0) return neighbour.IsMergableWith(node);
    if (!IsGap(neighbour, baseNode)) return neighbour.IsMergableWith(baseNode);
    // Two gaps in a row only when at least two movable pieces of the kind could close them.
    return !IsGap(node, baseNode) || hintUnlockedNodes > 1;
}

void MRG_MergeManager::FindMergeGroupByNode(MRG_NodeData& nodeData, MRG_NodeData* underMeNodeData,
                                            int hintUnlockedNodes, Group& group) const {
    group.clear();
    // The piece from under the drop joins the group, but its own neighbours are not searched: the
    // queue position is taken after it is added and so starts at nodeData.
    if (underMeNodeData && nodeData.IsMergableWith(*underMeNodeData)) {
        underMeNodeData->IsVisitedByMerge = true;
        group.push_back(underMeNodeData);
    }
    // The group is its own queue: members are appended in the order the search reaches them, and a node
    // is marked when it is queued, so it is never queued twice.
    size_t next = group.size();
    nodeData.IsVisitedByMerge = true;
    group.push_back(&nodeData);
    const bool withEmpty = hintUnlockedNodes > 0;
    // The board once, not once per neighbour: this runs on every frame of a drag.
    const MRG_BoardManager* board = MRG_Managers::BoardManager();
    // Without a board the loop does not run, and the group keeps only the nodes added above.
    for (; board && next < group.size(); ++next) {
        // Refers to the node itself and not to the slot in the list, so it stays valid when the
        // appends below make the list reallocate.
        MRG_NodeData& node = *group[next];
        for (MRG_Neighbour which : ALL_NEIGHBOURS) {
            const engine::Vector2Int offset = NeighbourOffset(which);
            MRG_NodeData* neighbour = board->GetMergeNodeAtPoint({node.Index.x + offset.x, node.Index.y + offset.y});
            // The mark is what ends the search on a closed ring of equal pieces. Empty cells are
            // passed over unless the loose search asked for them.
            if (!neighbour || neighbour->IsVisitedByMerge || (neighbour->IsEmpty() && !withEmpty)) continue;
            if (!CheckIfBelongsToGroup(node, *neighbour, nodeData, hintUnlockedNodes)) continue;
            neighbour->IsVisitedByMerge = true;
            group.push_back(neighbour);
        }
    }
    // The marks sit on the nodes and are shared by all searches, so they must be gone before
    // returning; one left behind would hide its piece from the next search. Only members were
    // marked, so clearing the members is enough.
    for (MRG_NodeData* member : group) member->IsVisitedByMerge = false;
}

MRG_MergeManager::Group MRG_MergeManager::FindMergeGroupByNode(MRG_NodeData& nodeData, MRG_NodeData* underMeNodeData,
                                                               int hintUnlockedNodes) const {
    Group group;
    FindMergeGroupByNode(nodeData, underMeNodeData, hintUnlockedNodes, group);
    return group;
}

// Needs a piece that has a row, which Merge has checked before. Null when the table lacks the row
// the merge leads to.
const MRG_PiecesSheetData* MRG_MergeManager::ResultRow(const MRG_NodeData& nodeData, const MRG_PiecesSheet& pieces) {
    const MRG_PiecesSheetData& row = *nodeData.MergePieceData();
    if (!row.exceptionalMerge.empty()) return pieces.GetMergePiecesSheetDataById(row.exceptionalMerge);
    return pieces.GetNextPieceInHierarchy(row.type, row.hierarchy, row.hierarchyLvl);
}

// Every return of false comes before the first change to the board, so a refused merge leaves the
// pieces as they were.
bool MRG_MergeManager::Merge(MRG_NodeData& nodeData, MRG_NodeData* underMeNodeData) {
    MRG_BoardManager* board = MRG_Managers::BoardManager();
    const MRG_PiecesSheet* pieces = Pieces();
    if (!board || !pieces || !nodeData.MergePieceData() || !IsOnBoard(*board, nodeData)) return false;
    if (IsLastWithoutExceptionalMerge(nodeData)) return false;
    // A piece pushed away from under the drop that has merged on its own meanwhile is no longer there.
    if (underMeNodeData && underMeNodeData != &nodeData && !IsOnBoard(*board, *underMeNodeData)) {
        underMeNodeData = nullptr;
    }
    // The hint count 0 selects the strict search, so no gaps can end up among the pieces that are
    // consumed.
    const Group group = FindMergeGroupByNode(nodeData, underMeNodeData, 0);
    const int mergeCount = static_cast<int>(group.size());
    if (mergeCount < MRG_CONSTANTS::MIN_MERGE_COUNT) return false;
    const MRG_PiecesSheetData* resultRow = ResultRow(nodeData, *pieces);
    if (!resultRow) {
        WarnNoResultRow(*nodeData.MergePieceData());
        return false;
    }

    // The members' cells are reset below; these keep the members alive to the end.
    std::vector<std::shared_ptr<MRG_NodeData>> members;
    members.reserve(group.size());
    for (MRG_NodeData* member : group) members.push_back(MRG_BoardManager::Share(member));

    // Stored before the notices because their listeners read it through MergingCount. It keeps
    // this value until the next merge.
    _mergingCount = mergeCount;
    if (MRG_EventManager* events = MRG_Managers::EventManager()) {
        // Raised while the group is still on its cells, so listeners can still read the dropped
        // piece's id and cell.
        events->OnMergePieces(&nodeData);
        if (mergeCount >= MRG_CONSTANTS::MERGE_5_OBJECTIVE_AMOUNT) events->OnMerge_5_Pieces(&nodeData);
    }
    // The target cell is read now, as the view is destroyed and the node reset further down. The
    // view's index goes before the node's own.
    const MRG_ClickableNode* view = nodeData.ClickableNode();
    const engine::Vector2Int index = view ? view->Index() : nodeData.Index;
    int bNodesCount = 0;
    int aNodesCount = 0;
    CalculateMergeResult(mergeCount, bNodesCount, aNodesCount);

    // Views go before the cells are reset, while the members can still be asked for them.
    VisualiseMergeNodes(group);
    SetMergeNodes(group);
    // Runs after the cells are emptied, so that the results can land where the group was.
    const std::vector<AfterMergeNode> placed =
        GetAfterMergeNodes(nodeData, *resultRow, index, bNodesCount, aNodesCount);
    VisualiseAferMergeNodes(SetAferMergeNodes(placed));
    // Uses the computed number of results: 4 merged pieces count as 2, even if one of them found
    // no free cell.
    ReleaseHealing(nodeData, aNodesCount + bNodesCount);
    return true;
}

void MRG_MergeManager::VisualiseMergeNodes(const Group& group) {
    for (MRG_NodeData* member : group) {
        if (MRG_ClickableNode* view = member->ClickableNode()) engine::destroy(view->gameObject());
    }
}

void MRG_MergeManager::SetMergeNodes(const Group& group) const {
    MRG_BoardManager* board = MRG_Managers::BoardManager();
    auto* description = Root::Managers::Lookup<MRG_ItemDescriptionView>();
    for (MRG_NodeData* member : group) {
        // The lock and rock notices come before ResetNode, which empties the cell and so has to be
        // the last step for each member.
        if (member->IsLocked()) member->VisualiseUnlockPiece();
        if (member->IsRocked) member->VisualiseDestroyRock();
        member->OnMergeSinglePiece();
        if (description) description->ResetDescription(*member);
        if (board) board->ResetNode(*member);
    }
}

std::optional<MRG_MergeManager::AfterMergeNode> MRG_MergeManager::Place(MRG_ObjectTypeEnum kind,
                                                                        MergeLevelDataSheetObjectData record,
                                                                        engine::Vector2Int index) const {
    MRG_BoardManager* board = MRG_Managers::BoardManager();
    // Stays false without a board, so the return below also guards the board calls that follow it.
    bool found = false;
    const engine::Vector2Int cell = board ? board->FindNearestEmptyNodeByIndex(index, found) : index;
    if (!found) return std::nullopt;
    std::shared_ptr<MRG_NodeData> node = MRG_PiecesFactory::MakeNodeOfKind(kind);
    // Not Empty from now on, so that the next placement takes the next cell.
    node->objectType = kind;
    node->Init(cell, board->GetPositionFromPoint(cell));
    // The placement node holds the cell until SetAferMergeNodes registers the real piece.
    board->SetBoardPiece(node);
    return AfterMergeNode{std::move(node), std::move(record)};
}

std::optional<MRG_MergeManager::AfterMergeNode> MRG_MergeManager::MakeNewNode(const MRG_NodeData& nodeData,
                                                                              engine::Vector2Int index) const {
    return Place(nodeData.objectType, MergeLevelDataSheetObjectData(nodeData.MergeObjectData().name, 0, false), index);
}

std::optional<MRG_MergeManager::AfterMergeNode> MRG_MergeManager::MakeNewExceptionalNode(
    const MRG_PiecesSheetData& exceptionalMerge, engine::Vector2Int index) const {
    const MRG_ObjectTypeEnum kind = MRG_PiecesFactory::GetObjectTypeEnum(exceptionalMerge.type);
    return Place(kind, MergeLevelDataSheetObjectData(exceptionalMerge.id, 0, false), index);
}

// The next-level pieces are placed first and so get the cells nearest to index; the returned
// old-level ones take what is left around them.
std::vector<MRG_MergeManager::AfterMergeNode> MRG_MergeManager::GetAfterMergeNodes(
    const MRG_NodeData& nodeData, const MRG_PiecesSheetData& resultRow, engine::Vector2Int index, int bNodesCount,
    int aNodesCount) const {
    const bool exceptional = !nodeData.MergePieceData()->exceptionalMerge.empty();
    std::vector<AfterMergeNode> results;
    auto keep = [&results](std::optional<AfterMergeNode> placed) {
        // A result that finds no empty cell is left out, so the list can be shorter than the two
        // counts together.
        if (placed) results.push_back(std::move(*placed));
    };
    for (int i = 0; i < bNodesCount; ++i) {
        if (exceptional) {
            keep(MakeNewExceptionalNode(resultRow, index));
        } else {
            keep(Place(nodeData.objectType, MergeLevelDataSheetObjectData(resultRow.id, 0, false), index));
        }
    }
    for (int i = 0; i < aNodesCount; ++i) keep(MakeNewNode(nodeData, index));
    return results;
}

std::vector<std::shared_ptr<MRG_NodeData>> MRG_MergeManager::SetAferMergeNodes(
    const std::vector<AfterMergeNode>& results) const {
    MRG_BoardManager* board = MRG_Managers::BoardManager();
    std::vector<std::shared_ptr<MRG_NodeData>> pieces;
    if (!board) return pieces;
    for (const AfterMergeNode& placed : results) {
        // The view is made for the placement node first, because the real piece is then created
        // from that node. Only after its Init is the piece registered on the board.
        board->MakeNewClickableNode(*placed.node, placed.record.name, MRG_ObjectLocationEnum::BOARD);
        std::shared_ptr<MRG_NodeData> piece = MRG_PiecesFactory::CreatePiece(placed.record, *placed.node);
        piece->Init();
        board->SetBoardPiece(piece);
        pieces.push_back(std::move(piece));
    }
    return pieces;
}

// Gets its list from SetAferMergeNodes, so all results are on the board before the first notice
// goes out.
void MRG_MergeManager::VisualiseAferMergeNodes(const std::vector<std::shared_ptr<MRG_NodeData>>& results) {
    MRG_EventManager* events = MRG_Managers::EventManager();
    for (const std::shared_ptr<MRG_NodeData>& piece : results) {
        if (MRG_ClickableNode* view = piece->ClickableNode()) {
            Extensions::DoPulse(view->gameObject(), 1);
            view->PlayAnimationSpark();
        }
        // Raised for a piece without a view too; only the animation depends on one.
        if (events) events->OnProducePiece(piece.get());
    }
}

void MRG_MergeManager::ReleaseHealing(const MRG_NodeData& nodeData, int resultCount) {
    const Root::ROOT_BalanceManager* balance = Root::Managers::BalanceManager();
    MRG_EnergyManager* energy = MRG_Managers::EnergyManager();
    if (!balance || !energy) return;
    // The multiplier is truncated before the multiplication: 2.9 with 3 results gives 6, not 8,
    // and a multiplier below 1 heals nothing.
    const int healing = static_cast<int>(balance->GetValueFloat(MERGE_HEALING_MULTIPLIER, 0)) * resultCount;
    if (healing <= 0) return;
    energy->ReleaseEnergy(energy->FindItemsToUnlock(healing, nodeData));
}

}  // namespace Merge
