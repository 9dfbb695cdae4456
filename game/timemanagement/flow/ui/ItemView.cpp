#include "game/timemanagement/flow/ui/ItemView.h"

// Before any header that declares the station base, whose name hides the framework's namespace.
#include "game/timemanagement/flow/level/TM_LevelManager.h"

#include "engine/data/type_registry.h"
#include "game/core/ROOT_DebugManager.h"
#include "game/timemanagement/flow/hub/TM_EventManager.h"
#include "game/timemanagement/flow/level/TM_Managers.h"
#include "game/timemanagement/simulation/operatives/TM_Operative.h"
#include "game/timemanagement/simulation/stations/Item.h"

namespace TimeManagement {

ENGINE_REGISTER(TimeManagement, ItemView, engine::Component)

void ItemView::Init(int slotNumber, std::function<void()> onItemRemovedAction) {
    _slotNumber = slotNumber;
    _onItemRemovedAction = std::move(onItemRemovedAction);
}

void ItemView::Refresh(Item* item, bool isPlaceholder, bool isUnderRemove, float /*timeLeftToRemove*/) {
    _currentItem = item;
    _isPlaceholder = isPlaceholder;
    _isUnderRemove = isUnderRemove;
}

void ItemView::ForceRemoveItem() {
    Root::ROOT_DebugManager::Info("ForceRemoveItem");
    stopRoutine(_currentRemoveRoutine);
    RemoveCurrentItem();
}

void ItemView::RemoveCurrentItem() {
    Item* item = _currentItem.get();
    const TM_LevelManager* level = TM_Managers::LevelManager();
    if (TM_Operative* main = level ? level->GetMainOperative() : nullptr) main->RemoveInventoryItem(item, _slotNumber);
    if (TM_EventManager* events = TM_Managers::EventManager()) events->OnItemWasted(item);
    if (_onItemRemovedAction) _onItemRemovedAction();
}

}  // namespace TimeManagement
