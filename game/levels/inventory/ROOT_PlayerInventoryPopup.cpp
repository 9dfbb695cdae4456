#include "game/levels/inventory/ROOT_PlayerInventoryPopup.h"

#include "engine/data/type_registry.h"
#include "game/ui/manager/ROOT_UIManager.h"

namespace Root {

ENGINE_REGISTER(Root, ROOT_PlayerInventoryPopup, Root::ROOT_Popup)

void ROOT_PlayerInventoryPopup::Open(ROOT_SlotsObject* slotsObject) {
    _currentSlot = slotsObject;
    ROOT_Popup::Open();
}

ROOT_PlayerInventoryPopup* ROOT_UIManager::PlayerInventoryPopup() const {
    return dynamic_cast<ROOT_PlayerInventoryPopup*>(playerInventoryPopup.get());
}

}  // namespace Root
