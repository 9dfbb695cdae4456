#include "game/timemanagement/flow/ui/InventoryView.h"

// Before any header that declares the station base, whose name hides the framework's namespace.
#include "game/timemanagement/flow/level/TM_LevelManager.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/ptr_field.h"
#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "game/timemanagement/flow/level/TM_CONSTANTS.h"
#include "game/timemanagement/flow/level/TM_Managers.h"
#include "game/timemanagement/flow/ui/ItemView.h"
#include "game/timemanagement/simulation/operatives/TM_Operative.h"

namespace TimeManagement {

ENGINE_REGISTER(TimeManagement, InventoryView, engine::Component)

namespace {
engine::Ptr<InventoryView>& CurrentView() {
    static engine::Ptr<InventoryView> view;
    return view;
}
}  // namespace

void InventoryView::fields(engine::Fields& f) { f("operativeRole", operativeRole)("itemViews", itemViews); }

InventoryView* InventoryView::Current() { return CurrentView().get(); }

void InventoryView::awake() { CurrentView() = this; }

void InventoryView::onDestroy() {
    if (CurrentView().get() == this) CurrentView() = nullptr;
}

void InventoryView::update() {
    if (activated) Refresh();
}

void InventoryView::Activate() {
    SetUp();
    Refresh();
    activated = true;
}

void InventoryView::SetUp() {
    if (const TM_LevelManager* level = TM_Managers::LevelManager()) {
        if (TM_Operative* found = level->GetOperativeByRole(operativeRole)) operative = found;
    }
    const TM_Operative* shown = operative.get();
    inventorySize = shown ? std::min(shown->InventorySize(), TM_CONSTANTS::INVENTORY_MAX_SIZE) : 0;
    engine::Ptr<InventoryView> self(this);
    for (std::size_t i = 0; i < itemViews.size(); ++i) {
        ItemView* slot = itemViews[i].get();
        if (!slot) continue;
        slot->gameObject().setActive(static_cast<int>(i) < inventorySize);
        slot->Init(static_cast<int>(i), [self] {
            if (self) self->RefreshItemViewsRoutines();
        });
    }
}

void InventoryView::RefreshItemViewsRoutines() {
    const int count = std::min(inventorySize, static_cast<int>(itemViews.size()));
    for (int i = 0; i < count; ++i) {
        if (itemViews[i]) itemViews[i]->StopRemoveRoutine();
    }
}

void InventoryView::Refresh() {
    const TM_Operative* shown = operative.get();
    if (!shown) return;
    const int count = std::min(inventorySize, static_cast<int>(itemViews.size()));
    for (int i = 0; i < count; ++i) {
        ItemView* slot = itemViews[i].get();
        if (!slot) continue;
        bool placeholder = false;
        bool underRemove = false;
        float timeLeft = 0;
        Item* item = shown->GetItemData(i, placeholder, underRemove, timeLeft);
        slot->Refresh(item, placeholder, underRemove, timeLeft);
    }
}

const Item* InventoryView::ItemAt(int index, bool& isPlaceholder) const {
    bool underRemove = false;
    float timeLeft = 0;
    return operative->GetItemData(index, isPlaceholder, underRemove, timeLeft);
}

ItemView* InventoryView::GetFreeSlotForItem(const Item* item) {
    if (!operative) return nullptr;
    const int size = operative->InventorySize();
    ItemView* free = nullptr;
    for (std::size_t i = 0; i < itemViews.size(); ++i) {
        ItemView* slot = itemViews[i].get();
        if (!slot) continue;
        const int index = static_cast<int>(i);
        slot->gameObject().setActive(index < size);
        if (free || index >= size) continue;
        bool placeholder = false;
        const Item* held = ItemAt(index, placeholder);
        if (!held || (placeholder && held == item)) free = slot;
    }
    return free;
}

ItemView* InventoryView::GetSlotWithItem(const Item* item) const {
    if (!operative) return nullptr;
    const int count = std::min(operative->InventorySize(), static_cast<int>(itemViews.size()));
    for (int i = 0; i < count; ++i) {
        bool placeholder = false;
        if (itemViews[i] && ItemAt(i, placeholder) == item) return itemViews[i].get();
    }
    return nullptr;
}

ItemView* InventoryView::GetItemViewIsRemovingItem() const {
    const int count = std::min(inventorySize, static_cast<int>(itemViews.size()));
    for (int i = 0; i < count; ++i) {
        if (itemViews[i] && itemViews[i]->InventoryIsRemovingItem()) return itemViews[i].get();
    }
    return nullptr;
}

}  // namespace TimeManagement
