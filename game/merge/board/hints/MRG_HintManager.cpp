/*
 * Turns the current board into a list of hint cells, has FindHintGroups sort them into groups and
 * plays the hint of one group per request. A request searches afresh and replaces groupsToHint
 * before it advances actualGroupToHint, so the index always belongs to the list just stored. The
 * touch events replace hintPreSpawnTimer: a press leaves a timer without actions, a release leaves
 * one that makes an automatic request.
 */
#include "game/merge/board/hints/MRG_HintManager.h"

#include <utility>

#include "engine/data/type_registry.h"
#include "game/core/managers/Managers.h"
#include "game/core/util/ROOT_Timer.h"
#include "game/merge/base/MRG_ConfigSpreadsheet.h"
#include "game/merge/base/MRG_MainConfig.h"
#include "game/merge/base/MRG_Managers.h"
#include "game/merge/board/grid/MRG_BoardManager.h"
#include "game/merge/board/pieces/MRG_NodeData.h"
#include "game/merge/board/rule/MRG_MergeManager.h"
#include "game/ui/hints/ROOT_HintManager.h"

namespace Merge {

ENGINE_REGISTER(Merge, MRG_HintManager, ::Mechanics::BaseHintManager)

namespace {

constexpr float kDefaultHintOffsetTime = 5;

// Null counts as not blocked, so callers may pass it unchecked.
bool IsBlocked(const MRG_NodeData* node) { return node && (node->IsLocked() || node->IsRocked); }

}  // namespace

MRG_HintManager* MRG_Managers::HintManager() { return Find<MRG_HintManager>(); }

MRG_HintManager::MRG_HintManager() = default;
MRG_HintManager::~MRG_HintManager() = default;

float MRG_HintManager::HintOffsetTime() {
    const MRG_MainConfig* config = MRG_ConfigSpreadsheet::CurrentMainConfig();
    return config ? config->HintOffsetTime : kDefaultHintOffsetTime;
}

void MRG_HintManager::ShowHint(bool onDemand) {
    std::optional<Groups> groups = GetGroupsToHint();
    // Returning here keeps the previous groups and position; a later successful search goes on
    // from them.
    if (!groups || groups->empty()) return;
    groupsToHint = std::move(*groups);
    // The position moves on before it is used: it starts at 0, so with two groups the first
    // request shows index 1 and the second index 0. The list is not empty here, which keeps the
    // index in range.
    const std::vector<MRG_NodeData*>& group = groupsToHint[static_cast<size_t>(GetActualGroupToHint())].second;
    if (!group.empty()) {
        ShowHint(group, onDemand);
    } else if (Root::ROOT_HintManager* hints = Root::Managers::HintManager()) {
        hints->HideHint();
    }
}

void MRG_HintManager::ShowHint(const std::vector<MRG_NodeData*>& nodes, bool onDemand) {
    const Root::ROOT_HintManager* hints = Root::Managers::HintManager();
    if (!onDemand && (!hints || !hints->HintsEnabled())) return;
    for (MRG_NodeData* node : nodes) {
        if (node) node->ShowHint();
    }
}

std::optional<MRG_HintManager::Groups> MRG_HintManager::GetGroupsToHint() const {
    const MRG_BoardManager* board = MRG_Managers::BoardManager();
    // Cell (0,0) stands for the whole board. Nullopt means that nothing could be searched, while
    // an empty list means that no group was found; the soft fail depends on this difference.
    if (!board || !board->GetMergeNodeAtPoint(engine::Vector2Int{0, 0})) return std::nullopt;

    std::vector<MRG_HintCell<MRG_NodeData>> cells;
    // The scan goes column by column, so (0,2) comes before (2,0). This order reaches the player,
    // because groups are listed by the first appearance of their ids.
    for (int x = 0; x < board->BoardSizeHorizontally(); ++x) {
        for (int y = 0; y < board->BoardSizeVertically(); ++y) {
            MRG_NodeData* node = board->GetMergeNodeAtPoint(engine::Vector2Int{x, y});
            const MRG_PiecesSheetData* row = node ? node->MergePieceData() : nullptr;
            if (!row) continue;
            cells.push_back({node, row->id, IsItemInteractable(node->objectType),
                             MRG_MergeManager::IsLastWithoutExceptionalMerge(*node),
                             node->IsMovable(), IsBlocked(node)});
        }
    }
    MRG_MergeManager* rule = MRG_Managers::MergeManager();
    // Without a merge rule each loose search comes back empty, so blocked pieces cannot join a
    // group through it.
    const auto looseSearch = [rule](MRG_NodeData* node, int movable) {
        return rule ? rule->FindMergeGroupByNode(*node, nullptr, movable) : MRG_MergeManager::Group{};
    };
    return FindHintGroups<MRG_NodeData>(cells, looseSearch, IsBlocked);
}

int MRG_HintManager::GetActualGroupToHint() {
    const auto count = static_cast<int>(groupsToHint.size());
    // The signed count matters: with no groups, count - 1 is -1 and the result is 0, where an
    // unsigned size would wrap. A position left over from a longer list also restarts: 2 with one
    // group now gives 0.
    actualGroupToHint = actualGroupToHint < count - 1 ? actualGroupToHint + 1 : 0;
    return actualGroupToHint;
}

void MRG_HintManager::EventManager_ItemTouchDown() {
    stopHintTimer = true;
    ResetPreSpawnTimer(HintOffsetTime());
}

void MRG_HintManager::EventManager_ItemTouchUp() {
    stopHintTimer = false;
    isHintPreSpawnTimerRunning = false;
    SetHintPreSpawnTimerCooldown(HintOffsetTime(), false);
}

void MRG_HintManager::SetHintPreSpawnTimerCooldown(float alertTime, bool onDemand) {
    // The timer may run its actions after this component is gone.
    const engine::Ptr<MRG_HintManager> self(this);
    // Assigning the new timer destroys the one before it together with its actions, so repeated
    // releases leave a single pending hint.
    hintPreSpawnTimer = std::make_unique<Root::ROOT_Timer>(alertTime, [self, onDemand] {
        if (self) self->ShowHint(onDemand);
    });
    hintPreSpawnTimer->AddAction([] {
        if (Root::ROOT_HintManager* hints = Root::Managers::HintManager()) hints->ClearHintPreSpawnTimer();
    });
    hintPreSpawnTimer->AddAction([self] {
        if (self) self->isHintPreSpawnTimerRunning = false;
    });
    isHintPreSpawnTimerRunning = true;
}

void MRG_HintManager::ResetPreSpawnTimer(float alertTime) {
    // The empty action means that this timer shows nothing when it runs out; the hint armed by an
    // earlier release is dropped with its timer.
    hintPreSpawnTimer = std::make_unique<Root::ROOT_Timer>(alertTime, std::function<void()>{});
}

}  // namespace Merge
