#include "game/timemanagement/flow/ui/InventoryView.h"

#include "engine/data/type_registry.h"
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

InventoryView* InventoryView::Current() { return CurrentView().get(); }

ItemView* InventoryView::GetFreeSlotForItem(const Item*) { return nullptr; }

ItemView* InventoryView::GetSlotWithItem(const Item*) const { return nullptr; }

ItemView* InventoryView::GetItemViewIsRemovingItem() const { return nullptr; }

void InventoryView::Activate() {}

void InventoryView::awake() { CurrentView() = this; }

void InventoryView::onDestroy() {
    if (CurrentView().get() == this) CurrentView() = nullptr;
}

}  // namespace TimeManagement
