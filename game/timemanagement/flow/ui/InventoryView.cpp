/*
 * Mirrors an operative's tray in a fixed list of slot views and answers where an item lies or may
 * land. Activate binds the operative, sizes the slots, starts the show animation and sets the flag
 * that lets update pull the tray's state into the slots each frame. Queries read the operative
 * directly instead of what the slots last displayed. A finished discard calls back from its slot
 * and stops the countdowns of the shown slots, which the next refresh starts again where the tray
 * still reports a removal.
 */
#include "game/timemanagement/flow/ui/InventoryView.h"

// Before any header that declares the station base, whose name hides the framework's namespace.
#include "game/timemanagement/flow/level/TM_LevelManager.h"

#include <algorithm>

#include "engine/anim/tween.h"
#include "engine/core/game_object.h"
#include "engine/core/methods.h"
#include "engine/core/ptr_field.h"
#include "engine/core/time.h"
#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "engine/ui/layout_group.h"
#include "game/data/modes/MechanicsConnector.h"
#include "game/data/modes/MechanicsModel.h"
#include "game/timemanagement/base/TM_CONSTANTS.h"
#include "game/timemanagement/base/TM_Managers.h"
#include "game/timemanagement/flow/ui/ItemView.h"
#include "game/timemanagement/flow/ui/TM_HUD.h"
#include "game/timemanagement/simulation/operatives/TM_Operative.h"

namespace TimeManagement {

ENGINE_REGISTER(TimeManagement, InventoryView, engine::Component)
ENGINE_METHOD(InventoryView, LagRefresh)

namespace {

constexpr float kPunchTime = 1;
constexpr float kCritterGrowTime = 0.3f;
constexpr float kRelayoutDelay = 0.1f;

// A function-local static is built on first use, so it is ready whatever the order of static
// initialisation.
engine::Ptr<InventoryView>& LastView() {
    static engine::Ptr<InventoryView> view;
    return view;
}

// The tray of the in-game menu's current HUD, when that HUD is the mode's.
InventoryView* CurrentHudTray() {
    const ::Mechanics::MechanicsModel* model =
        ::Mechanics::MechanicsConnector::PeekMechanicsModel(::Mechanics::MechanicsEnum::TIME_MANAGEMENT);
    const ::Mechanics::IIngameMenu* menu = model ? model->IngameMenu() : nullptr;
    // The cast gives null for a HUD of another type, and Current then falls back to the last view
    // that awoke.
    const auto* hud = menu ? dynamic_cast<const TM_HUD*>(menu->currentHUD()) : nullptr;
    return hud ? hud->inventory.get() : nullptr;
}

// The simulation finds the current view through the base's tray interface.
[[maybe_unused]] const bool inventoryViewFinderSet =
    (TM_TrayView::SetFinder([]() -> TM_TrayView* { return InventoryView::Current(); }), true);

}  // namespace

void InventoryView::fields(engine::Fields& f) {
    f("operativeRole", operativeRole)("critterParent", critterParent)("itemsParentObject", itemsParentObject)(
        "itemViews", itemViews)("inventoryVertical", inventoryVertical);
}

InventoryView* InventoryView::Current() {
    if (InventoryView* tray = CurrentHudTray()) return tray;
    return LastView().get();
}

void InventoryView::awake() { LastView() = this; }

void InventoryView::FinishDiscard() {
    // Only the first discarding slot is finished. Its removal callback then stops the countdowns
    // of the other shown slots.
    if (ItemView* removing = GetItemViewIsRemovingItem()) removing->ForceRemoveItem();
}

void InventoryView::onDestroy() {
    // Another view may have awoken since and taken the place, so only the view still registered
    // clears it.
    if (LastView().get() == this) LastView() = nullptr;
}

void InventoryView::update() {
    // Until Activate has run, the slots stay as Init left them.
    if (activated) Refresh();
}

void InventoryView::Init() {
    CleanInventory();
    activated = false;
}

void InventoryView::CleanInventory() {
    for (const engine::Ptr<ItemView>& slot : itemViews) {
        if (slot) slot->gameObject().setActive(false);
    }
}

void InventoryView::Clear() {
    for (const engine::Ptr<ItemView>& slot : itemViews) {
        if (slot) slot->Clear();
    }
}

// SetUp must come first: it decides the operative, the slot count and showCritter, which the two
// calls after it read.
void InventoryView::Activate() {
    SetUp();
    PlayActivateAnimations();
    Refresh();
    activated = true;
}

void InventoryView::SetUp() {
    if (const TM_LevelManager* level = TM_Managers::LevelManager()) {
        // When the level has no operative for the role, the one found earlier is kept.
        if (TM_Operative* found = level->GetOperativeByRole(operativeRole)) operative = found;
    }
    const TM_Operative* shown = operative.get();
    inventorySize = shown ? std::min(shown->InventorySize(), TM_CONSTANTS::INVENTORY_MAX_SIZE) : 0;
    // With four slot views and an inventorySize of 3, slots 0 to 2 are active and the critter
    // shows. With an inventorySize of 4 all the slots are active and it is hidden.
    showCritter = inventorySize < static_cast<int>(itemViews.size());
    if (engine::Transform* critter = critterParent.get()) critter->gameObject().setActive(showCritter);
    engine::Ptr<InventoryView> self(this);
    for (std::size_t i = 0; i < itemViews.size(); ++i) {
        ItemView* slot = itemViews[i].get();
        if (!slot) continue;
        slot->gameObject().setActive(static_cast<int>(i) < inventorySize);
        // The slot keeps this callback, so it captures a checked pointer instead of this and does
        // nothing once the view is gone.
        slot->Init(static_cast<int>(i), [self] {
            if (self) self->RefreshItemViewsRoutines();
        });
    }
}

void InventoryView::PlayActivateAnimations() {
    if (engine::GameObject* items = itemsParentObject.get()) {
        const engine::Vector3 amount = inventoryVertical ? engine::Vector3{0, 0.5f, 0} : engine::Vector3{-0.5f, 0, 0};
        // LagRefresh is found by its name, so the string must match the method registered with
        // ENGINE_METHOD above.
        engine::Tween::punchPosition(*items, amount, kPunchTime).setOnCompleteTarget(*this, "LagRefresh");
    }
    engine::Transform* critter = critterParent.get();
    if (!showCritter || !critter) return;
    critter->setLocalScale({0, 0, 1});
    if (gameObject().activeInHierarchy()) startRoutine(SetUIScale(critter, {1, 1}, kCritterGrowTime));
}

engine::Routine InventoryView::SetUIScale(engine::Ptr<engine::Transform> rect, engine::Vector2 target, float duration) {
    // Progress follows the real clock, not the game's delta time. With a duration of 0.3 and a
    // start scale of 0, 0.15 seconds give t = 0.5 and half the target scale. The loop also ends if
    // the transform is destroyed while the routine waits.
    const double start = engine::Time::realtimeSinceStartup();
    const engine::Vector3 from = rect ? rect->localScale() : engine::Vector3{};
    while (rect && engine::Time::realtimeSinceStartup() - start < duration) {
        const float t = std::clamp(static_cast<float>((engine::Time::realtimeSinceStartup() - start) / duration), 0.f, 1.f);
        rect->setLocalScale({from.x + (target.x - from.x) * t, from.y + (target.y - from.y) * t, 0});
        co_await engine::NextFrame{};
    }
}

void InventoryView::LagRefresh() {
    if (gameObject().activeInHierarchy()) startRoutine(RefreshSlots());
}

engine::Routine InventoryView::RefreshSlots() {
    engine::GameObject* items = itemsParentObject.get();
    auto* layout = items ? items->getComponent<engine::HorizontalOrVerticalLayoutGroup>() : nullptr;
    if (!layout) {
        co_await engine::NextFrame{};
        co_return;
    }
    // The layout group can be destroyed during the wait, so it is held in a checked pointer and
    // tested again before it is switched back on.
    engine::Ptr<engine::HorizontalOrVerticalLayoutGroup> group(layout);
    group->setEnabled(false);
    co_await engine::WaitSeconds{kRelayoutDelay};
    if (group) group->setEnabled(true);
}

// Bounds the loops by both the tray size and the slot list, so an index below it is valid in
// itemViews. It is 0 before the first Activate, and those loops then do nothing.
int InventoryView::ShownSlots() const { return std::min(inventorySize, static_cast<int>(itemViews.size())); }

void InventoryView::RefreshItemViewsRoutines() {
    for (int i = 0; i < ShownSlots(); ++i) {
        if (itemViews[i]) itemViews[i]->StopRemoveRoutine();
    }
}

void InventoryView::Refresh() {
    const TM_Operative* shown = operative.get();
    if (!shown) return;
    for (int i = 0; i < ShownSlots(); ++i) {
        ItemView* slot = itemViews[i].get();
        if (!slot) continue;
        // Declared inside the loop so that no slot starts with the flags or the time of the one
        // before.
        bool placeholder = false;
        bool underRemove = false;
        float timeLeft = 0;
        Item* item = shown->GetItemData(i, placeholder, underRemove, timeLeft);
        slot->Refresh(item, placeholder, underRemove, timeLeft);
    }
}

// Dereferences operative without a test, so callers must check it first, as both queries below do.
const Item* InventoryView::ItemAt(int index, bool& isPlaceholder) const {
    bool underRemove = false;
    float timeLeft = 0;
    return operative->GetItemData(index, isPlaceholder, underRemove, timeLeft);
}

engine::GameObject* InventoryView::FreeSlotFor(const Item* item) {
    ItemView* slot = GetFreeSlotForItem(item);
    return slot ? &slot->gameObject() : nullptr;
}

void InventoryView::PulseSlot(engine::GameObject& slot) { ItemView::DoPulse(slot, LandingPulseTime); }

// Has a side effect even when used as a mere question: it switches slot objects on or off by the
// operative's present tray size, not by the stored inventorySize.
ItemView* InventoryView::GetFreeSlotForItem(const Item* item) {
    if (!operative) return nullptr;
    const int size = operative->InventorySize();
    ItemView* free = nullptr;
    for (std::size_t i = 0; i < itemViews.size(); ++i) {
        ItemView* slot = itemViews[i].get();
        if (!slot) continue;
        const int index = static_cast<int>(i);
        slot->gameObject().setActive(index < size);
        // The loop goes on after a match because the later slots still need their active state
        // set.
        if (free || index >= size) continue;
        bool placeholder = false;
        const Item* held = ItemAt(index, placeholder);
        // A booked place counts as free only for the item it was booked for. If slot 0 holds an
        // item, slot 1 is a placeholder for this item and slot 2 is empty, the answer is slot 1;
        // for another item it is slot 2.
        if (!held || (placeholder && held == item)) free = slot;
    }
    return free;
}

ItemView* InventoryView::GetSlotWithItem(const Item* item) const {
    if (!operative) return nullptr;
    // Uses the tray's present size, so a change since the last SetUp is taken into account.
    const int count = std::min(operative->InventorySize(), static_cast<int>(itemViews.size()));
    for (int i = 0; i < count; ++i) {
        bool placeholder = false;
        if (itemViews[i] && ItemAt(i, placeholder) == item) return itemViews[i].get();
    }
    return nullptr;
}

ItemView* InventoryView::GetItemViewIsRemovingItem() const {
    for (int i = 0; i < ShownSlots(); ++i) {
        // Asks whether the slot's countdown routine is running, not whether the tray marks the
        // item as under removal.
        if (itemViews[i] && itemViews[i]->InventoryIsRemovingItem()) return itemViews[i].get();
    }
    return nullptr;
}

}  // namespace TimeManagement
