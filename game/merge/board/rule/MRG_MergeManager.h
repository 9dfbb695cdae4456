#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/core/component.h"
#include "game/merge/base/MRG_SheetData.h"
#include "game/merge/board/pieces/MRG_MergeRule.h"
#include "game/merge/board/pieces/MRG_ObjectTypeEnum.h"

namespace Merge {

class MRG_NodeData;
class MRG_PiecesSheet;

// Decides whether a piece that has just landed merges: finds the group of equal pieces around it, turns
// it into pieces of the next level of the chain on the nearest empty cells and heals the locked pieces
// around. It also offers the group search to the drag preview and, loosened, to the hints. It keeps no
// state between calls.
class MRG_MergeManager : public engine::Component, public MRG_MergeRule {
public:
    using Group = std::vector<MRG_NodeData*>;

    // Balance value: the healing energy of a merge per resulting piece (truncated to an integer).
    static constexpr const char* MERGE_HEALING_MULTIPLIER = "mergeHealingMultiplier";

    // One result of a merge before it has a view: the cell taken for it and the piece it becomes.
    struct AfterMergeNode {
        std::shared_ptr<MRG_NodeData> node;
        MergeLevelDataSheetObjectData record;
    };

    // Runs the rule for nodeData, which has just arrived on its cell; underMeNodeData was under the drop
    // (the piece itself, an Empty node or a piece pushed away; none, or a piece no longer on the board,
    // counts as nothing under). Whether a merge happened; the board holds the results when it returns.
    // A group whose result has no Pieces row stays as it is, with a warning.
    bool Merge(MRG_NodeData& nodeData, MRG_NodeData* underMeNodeData);
    void Merge(MRG_NodeData& dropped, MRG_NodeData& underDrop) override { Merge(dropped, &underDrop); }

    // The group nodeData forms: underMeNodeData first when nodeData merges with it, then a breadth-first
    // search from nodeData over UP, DOWN, LEFT, RIGHT. hintUnlockedNodes 0 gives the merge group; above 0
    // the hints' loose search that also crosses gaps (empty cells, movable pieces of other kinds) and
    // collects them. nodeData is always a member. Fills group, which is cleared first: a list kept by
    // the caller stops allocating once it has held a board's worth of nodes.
    void FindMergeGroupByNode(MRG_NodeData& nodeData, MRG_NodeData* underMeNodeData, int hintUnlockedNodes,
                              Group& group) const;
    Group FindMergeGroupByNode(MRG_NodeData& nodeData, MRG_NodeData* underMeNodeData, int hintUnlockedNodes) const;
    // Whether the search may step from node to neighbour.
    static bool CheckIfBelongsToGroup(const MRG_NodeData& node, const MRG_NodeData& neighbour,
                                      const MRG_NodeData& baseNode, int hintUnlockedNodes);

    // n merged pieces give b of the next level and a of the old one: b = 2*(n/5) + (n%5)/3, a = (n%5)%3.
    static void CalculateMergeResult(int mergeCount, int& bNodesCount, int& aNodesCount);

    // Last of its chain without an exceptional merge: such a piece never merges and shows no preview.
    static bool IsLastWithoutExceptionalMerge(const MRG_NodeData& node);

    // Takes the nearest empty cells to index for b next-level pieces, then a pieces like nodeData, each
    // registered on the board at once so that the next takes the next cell. resultRow is the row the b
    // pieces become.
    std::vector<AfterMergeNode> GetAfterMergeNodes(const MRG_NodeData& nodeData, const MRG_PiecesSheetData& resultRow,
                                                   engine::Vector2Int index, int bNodesCount, int aNodesCount) const;
    // A placement node of nodeData's kind and layout name, unlocked, on the empty cell nearest to index.
    std::optional<AfterMergeNode> MakeNewNode(const MRG_NodeData& nodeData, engine::Vector2Int index) const;
    // A placement node of the exceptional merge's row, on the empty cell nearest to index.
    std::optional<AfterMergeNode> MakeNewExceptionalNode(const MRG_PiecesSheetData& exceptionalMerge,
                                                         engine::Vector2Int index) const;

    // Removing the group: every member's view goes, then every member's cell is emptied at once, with
    // the unlock, rock and consumed notices.
    static void VisualiseMergeNodes(const Group& group);
    void SetMergeNodes(const Group& group) const;
    // Bringing the results in: a view and the real piece for each placement, then their show and notice.
    std::vector<std::shared_ptr<MRG_NodeData>> SetAferMergeNodes(const std::vector<AfterMergeNode>& results) const;
    static void VisualiseAferMergeNodes(const std::vector<std::shared_ptr<MRG_NodeData>>& results);

    // The size of the group of the merge being raised (0 before the first): read by the merge notice's
    // listeners, which get the dropped piece only.
    int MergingCount() const { return _mergingCount; }

private:
    int _mergingCount = 0;

    // The row the b pieces of a merge of nodeData become: its exceptional merge's, else the next level's.
    static const MRG_PiecesSheetData* ResultRow(const MRG_NodeData& nodeData, const MRG_PiecesSheet& pieces);
    // Heals the locked pieces nearest nodeData with the merge's energy.
    static void ReleaseHealing(const MRG_NodeData& nodeData, int resultCount);
    std::optional<AfterMergeNode> Place(MRG_ObjectTypeEnum kind, MergeLevelDataSheetObjectData record,
                                        engine::Vector2Int index) const;
};

}  // namespace Merge
