#include "game/timemanagement/simulation/operatives/TM_Operative.h"

#include "engine/data/type_registry.h"
#include "game/timemanagement/simulation/stations/Item.h"

namespace TimeManagement {

ENGINE_REGISTER(TimeManagement, TM_Operative, Root::ROOT_PathWalker)

TM_Operative::InventoryItem::InventoryItem(Item* item) : item(item) {}

void TM_Operative::Compound::StartCompound() {}
void TM_Operative::Compound::AddIngredient(Item*) {}
void TM_Operative::Compound::FinishCompound() {}
void TM_Operative::Compound::DecrementStockers() {}
bool TM_Operative::Compound::IsBubbleShown() const { return false; }
void TM_Operative::Compound::HideCompoundBubble() {}
void TM_Operative::Compound::ClearBubbleSelection() {}
void TM_Operative::Compound::HideBubbleAndClearSelection() {}

TM_Operative::TM_Operative() = default;
TM_Operative::~TM_Operative() = default;

void TM_Operative::Idle() {}
void TM_Operative::Halt() {}
void TM_Operative::SetInventorySize(int size) { _inventorySize = size; }
void TM_Operative::Init() {}

void TM_Operative::AddTarget(OperativeTarget*, bool, bool, bool, bool, bool) {}
void TM_Operative::CheckTargets(bool, bool, bool) {}
void TM_Operative::EventSucceded() {}
void TM_Operative::EventFailed(bool) {}
void TM_Operative::SetVirtualItem(Item* item) { virtualItem = item; }
bool TM_Operative::HasTargetInSchedule(const OperativeTarget*) const { return false; }
void TM_Operative::DeleteTargetFromSchedule(const OperativeTarget*) {}
bool TM_Operative::TargetUsesStorySpeed(const Root::ROOT_PathTarget*) const { return false; }
void TM_Operative::OnTargetServicePointDespawn(TM_ServicePoint*) {}
bool TM_Operative::HasItemInSchedule(const Item*) const { return false; }
OperativeTarget* TM_Operative::GetInitTarget() const { return nullptr; }
engine::Routine TM_Operative::NoRoutine() { co_return; }

void TM_Operative::AddInventoryItem(Item*) {}
void TM_Operative::RemoveInventoryItem(Item*, int) {}
bool TM_Operative::HasInventoryItem(Item*, bool) { return false; }
void TM_Operative::RefreshBusyItems() {}
int TM_Operative::GetItemCount(const Item*) const { return 0; }
int TM_Operative::GetItemIndexInInventory(const Item*) const { return -1; }
Item* TM_Operative::GetFirstInventoryItemNotInList(const std::vector<engine::Ptr<Item>>&) const { return nullptr; }
int TM_Operative::GetFirstIndexOfInventoryItemNotInList(const std::vector<engine::Ptr<Item>>&) const { return -1; }

bool TM_Operative::HasInventoryGhostItem(const Item*) const { return false; }
Item* TM_Operative::GetLastGhost() const { return nullptr; }
bool TM_Operative::HasItemFromList(const std::vector<engine::Ptr<Item>>&) { return false; }
bool TM_Operative::TryUseGhostItem(const Item*) { return false; }
TM_Operative::InventoryItem* TM_Operative::GetProperInventoryGhost(const Item*) const { return nullptr; }
void TM_Operative::SetFlyingItem(const Item*, Root::ROOT_FlyingObject*) {}
void TM_Operative::ResetFlyingItem(const Item*) {}
void TM_Operative::AddGhostItem(Item*) {}
bool TM_Operative::IsGettingItem(const Item*) const { return false; }
bool TM_Operative::IsGonnaUseItemElsewhere(const Item*, const OperativeTarget*) const { return false; }

Item* TM_Operative::GetItemData(int, bool& isGhost, bool& isUnderRemove, float& timeLeftToRemove) const {
    isGhost = false;
    isUnderRemove = false;
    timeLeftToRemove = 0.0f;
    return nullptr;
}
void TM_Operative::SetItemOnUnderRemove(int) {}
void TM_Operative::SetItemRemovableTimeLeft(int, float) {}

}  // namespace TimeManagement
