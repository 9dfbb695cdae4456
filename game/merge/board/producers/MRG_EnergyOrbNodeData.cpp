/*
 * Runs an energy orb from its creation flight to its end. A tap lists the orb with the energy
 * manager and sends it to the nearest uncovered locked piece; on arrival it pays that piece, then
 * flies on from there while it has energy and a target. Each leg is started by MoveAndUnlock and
 * finished by OnNewOrbReachTarget, and EndOfOrbAction closes the chain by unlisting and destroying
 * the orb. Callbacks that outlive a call hold weak handles to the orb.
 */
#include "game/merge/board/producers/MRG_EnergyOrbNodeData.h"

#include <algorithm>
#include <cmath>

#include "engine/base/math.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/ui/rect_transform.h"
#include "game/merge/base/MRG_ConfigSheets.h"
#include "game/merge/base/MRG_ConfigSpreadsheet.h"
#include "game/merge/base/MRG_Managers.h"
#include "game/merge/board/grid/MRG_BoardManager.h"
#include "game/merge/board/pieces/MRG_ClickableNode.h"
#include "game/merge/board/producers/MRG_EnergyManager.h"

namespace Merge {

namespace {

constexpr float CREATE_ORB_VELOCITY = 0.3f;
constexpr float FLIGHT_VELOCITY = 1;
constexpr float ORB_ACCELERATION = 0.1f;
constexpr float AIM_TURN_RATE = 4;  // of the remaining turn per second

// A missing config, sheet or row all come back as null, which leaves the orb without energy data.
const MRG_EnergyOrbSheetData* EnergyOrbRowOf(const std::string& id) {
    const MRG_ConfigSpreadsheet* config = MRG_ConfigSpreadsheet::Current();
    const MRG_EnergyOrbSheet* sheet = config ? config->EnergyOrbSheet() : nullptr;
    return sheet ? sheet->GetPieceById(id) : nullptr;
}

// The nearest locked piece to point that no orb in flight already covers; none when there is none.
MRG_NodeData* NearestUncoveredLockedPiece(engine::Vector2Int point) {
    const MRG_BoardManager* board = MRG_Managers::BoardManager();
    if (!board) return nullptr;
    bool found = false;
    const engine::Vector2Int locked = board->FindNearestLockedNodeByIndex(point, found);
    return found ? board->GetMergeNodeAtPoint(locked) : nullptr;
}

}  // namespace

void MRG_EnergyOrbNodeData::Init() {
    MRG_NodeData::Init();
    _energyOrbData.reset();
    // The orb takes its own copy because arrivals subtract from the amount; spending from the
    // sheet's row would drain it for other orbs with the same id.
    if (const MRG_EnergyOrbSheetData* row = EnergyOrbRowOf(MergeObjectData().name)) _energyOrbData = row->Clone();
}

void MRG_EnergyOrbNodeData::OnInsideBoardItemTap() {
    if (IsMovable()) FlyToLockedItem();
}

// Energy 5 against lock level 3 gives 3, and energy 2 against lock level 3 gives 2. A negative
// lock level comes through as negative, so the caller clamps it.
int MRG_EnergyOrbNodeData::GetUnlockAmount(int lockLevel) const { return std::min(Energy(), lockLevel); }

void MRG_EnergyOrbNodeData::ResetTriggers() {
    MRG_ClickableNode* view = ClickableNode();
    if (!view) return;
    for (const char* trigger : {START_CREATE_ORB, STOP_CREATE_ORB, START_RELEASE_ENERGY, STOP_RELEASE_ENERGY}) {
        view->ResetTriggerToController(trigger, AnimatorControllerEnum::CUSTOM);
    }
}

void MRG_EnergyOrbNodeData::SetOrbTrigger(const char* trigger) {
    if (MRG_ClickableNode* view = ClickableNode()) view->SetTriggerToController(trigger, AnimatorControllerEnum::CUSTOM);
}

void MRG_EnergyOrbNodeData::FlyOutOf(MRG_ClickableNode& maker, engine::Vector2Int target) {
    MRG_ClickableNode* view = ClickableNode();
    if (!view || !maker.Rect()) return;
    const engine::Vector2 start = maker.Rect()->anchoredPosition();
    // Data and view both take the maker's cell and position before the move is requested, so the
    // flight starts on the maker rather than on the target cell.
    Mechanics::NodeData::Init(maker.Index(), start);
    view->Init(maker.Index(), start);
    ResetTriggers();
    SetOrbTrigger(START_CREATE_ORB);
    MRG_BoardManager::SetOrderInLayer(*view, MRG_ObjectLocationEnum::BOARD_ORB_HEALING, false);
    // A weak handle lets the orb be destroyed during the move; the callback then finds nothing and
    // returns.
    const std::weak_ptr<MRG_NodeData> self = weak_from_this();
    MoveNodeToPoint(
        target,
        [self] {
            const auto orb = std::static_pointer_cast<MRG_EnergyOrbNodeData>(self.lock());
            if (!orb || !orb->ClickableNode()) return;
            orb->SetOrbTrigger(STOP_CREATE_ORB);
            MRG_BoardManager::SetOrderInLayer(*orb->ClickableNode(), MRG_ObjectLocationEnum::BOARD, false);
        },
        CREATE_ORB_VELOCITY, ORB_ACCELERATION);
}

void MRG_EnergyOrbNodeData::FlyToLockedItem() {
    SetOrbTrigger(START_RELEASE_ENERGY);
    isStatic = true;
    MRG_EnergyManager* energy = MRG_Managers::EnergyManager();
    // Listing comes before the flight because the list keeps the orb alive once its cell is
    // emptied, and because a piece counts as covered only by a listed orb.
    if (energy) energy->AddEnergyOrbInAction(std::static_pointer_cast<MRG_EnergyOrbNodeData>(shared_from_this()));
    MRG_NodeData* locked = NearestUncoveredLockedPiece(Index);
    if (!locked) {
        EndOfOrbAction();
        return;
    }
    MoveAndUnlock(*locked);
    if (MRG_BoardManager* board = MRG_Managers::BoardManager()) board->WaitAndResetNode(*this);
}

void MRG_EnergyOrbNodeData::MoveAndUnlock(MRG_NodeData& piece) {
    MRG_ClickableNode* view = ClickableNode();
    const MRG_BoardManager* board = MRG_Managers::BoardManager();
    if (!view || !view->Rect() || !board) {
        EndOfOrbAction();
        return;
    }
    // Makes the piece covered for other searches, provided this orb carries at least the piece's
    // lock level.
    piece.EnergyOrbFlyingToThisItem = std::static_pointer_cast<MRG_EnergyOrbNodeData>(shared_from_this());
    MRG_BoardManager::SetOrderInLayer(*view, MRG_ObjectLocationEnum::BOARD_ORB_HEALING, false);
    const engine::Vector2 from = view->Rect()->anchoredPosition();
    const engine::Vector2 to = board->GetPositionFromPoint(piece.Index);
    // The half turn makes zero rotation mean flying left: a target straight left gives 180 - 180 =
    // 0, and one straight up gives 90 - 180 = -90.
    const float angle = std::atan2(to.y - from.y, to.x - from.x) * engine::mathf::rad2Deg - 180;
    const engine::Quaternion aim = engine::Quaternion::aboutZ(angle);
    const std::weak_ptr<MRG_NodeData> self = weak_from_this();
    const std::weak_ptr<MRG_NodeData> target = piece.weak_from_this();
    // The cell is copied because the piece may be gone on arrival, and the next search still needs
    // a starting point.
    const engine::Vector2Int targetIndex = piece.Index;
    const engine::Ptr<MRG_ClickableNode> viewHandle(view);
    view->MovePieceOnBoard(
        to,
        [self, target, targetIndex] {
            if (const auto orb = std::static_pointer_cast<MRG_EnergyOrbNodeData>(self.lock())) {
                orb->OnNewOrbReachTarget(target, targetIndex);
            }
        },
        FLIGHT_VELOCITY, ORB_ACCELERATION,
        [viewHandle, aim] {
            if (!viewHandle) return;
            engine::Transform& transform = viewHandle->transform();
            // Turns by a share of what remains, so the turn slows as it nears the aim: a frame of
            // 0.05 s gives a step of 0.2, a fifth of the remaining angle.
            const float step = static_cast<float>(engine::Time::deltaTime()) * AIM_TURN_RATE;
            transform.setRotation(engine::Quaternion::slerp(transform.rotation(), aim, step));
        });
}

// An orb with 5 energy reaching lock level 3 gives 3 and flies on with 2; at a next piece of lock
// level 4 it gives 2 and ends. If the target no longer exists, nothing is given and the orb looks
// for another from the same cell.
void MRG_EnergyOrbNodeData::OnNewOrbReachTarget(const std::weak_ptr<MRG_NodeData>& target, engine::Vector2Int targetIndex) {
    const std::shared_ptr<MRG_NodeData> piece = target.lock();
    // A piece already freed (or over-freed) takes nothing; a negative give would refill the orb.
    const int give = piece ? std::max(0, GetUnlockAmount(piece->LockLevel())) : 0;
    if (_energyOrbData) _energyOrbData->amount -= give;
    // A piece freed meanwhile (by healing) takes nothing: paying it 0 would report its unlock twice.
    if (give > 0 && piece->ClickableNode()) {
        if (MRG_EnergyManager* energy = MRG_Managers::EnergyManager()) energy->ReleaseEnergy({piece.get(), give});
    }
    // Cleared only while it still names this orb, since another orb may have claimed the piece
    // when this one carried too little to cover it.
    if (piece && piece->EnergyOrbFlyingToThisItem.lock().get() == this) piece->EnergyOrbFlyingToThisItem.reset();
    if (Energy() > 0) {
        if (MRG_NodeData* next = NearestUncoveredLockedPiece(targetIndex)) {
            MoveAndUnlock(*next);
            return;
        }
    }
    EndOfOrbAction();
}

// Every way out of the flight ends here: no target at the start, no view or board to fly with,
// energy spent, or no further piece to free.
void MRG_EnergyOrbNodeData::EndOfOrbAction() {
    // The manager's list may hold the last handle on this orb.
    const std::shared_ptr<MRG_NodeData> self = shared_from_this();
    // Once unlisted, the orb covers no piece, so later searches may pick its former target again.
    if (MRG_EnergyManager* energy = MRG_Managers::EnergyManager()) energy->RemoveEnergyOrbInAction(this);
    SetOrbTrigger(STOP_RELEASE_ENERGY);
    OnInteractableItemActionEnd();
    if (MRG_BoardManager* board = MRG_Managers::BoardManager()) board->DestroyPiece(*this);
}

}  // namespace Merge
