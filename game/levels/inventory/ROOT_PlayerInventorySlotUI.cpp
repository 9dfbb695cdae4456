/*
 * Draws one item of the inventory grid and forwards its click to the inventory popup. Init needs
 * the cell's resource in place, since the picture is found by the resource's name; the click reads
 * the same resource later.
 */
#include "game/levels/inventory/ROOT_PlayerInventorySlotUI.h"

#include "engine/core/game_object.h"
#include "engine/core/ptr_field.h"
#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "game/core/managers/Managers.h"
#include "game/levels/inventory/ROOT_PlayerInventoryManager.h"
#include "game/levels/inventory/ROOT_PlayerInventoryPopup.h"
#include "game/ui/manager/ROOT_UIManager.h"
#include "game/ui/skins/SkinableImage.h"

namespace Root {

ENGINE_REGISTER(Root, ROOT_PlayerInventorySlotUI, Root::SlotUI)

namespace {

void InventorySlotShowIfPresent(const engine::Ptr<SkinableImage>& image, bool shown) {
    if (SkinableImage* live = image.get()) live->gameObject().setActive(shown);
}

ROOT_PlayerInventoryPopup* InventorySlotPopup() {
    const ROOT_UIManager* ui = Managers::UIManager();
    return ui ? ui->PlayerInventoryPopup() : nullptr;
}

}  // namespace

void ROOT_PlayerInventorySlotUI::fields(engine::Fields& f) {
    SlotUI::fields(f);
    f("notEarnedForeground", notEarnedForeground)("notCompatibleMark", notCompatibleMark);
}

void ROOT_PlayerInventorySlotUI::Init() {
    const ROOT_PlayerInventoryManager* inventory = Managers::PlayerInventoryManager();
    // A cell without a resource passes no sprite and so avoids the error that GetItemSprite logs
    // for a failed lookup.
    SetSprite(inventory && _resource ? inventory->GetItemSprite(_resource->name) : std::nullopt);
    SetOnClickCallback([self = engine::Ptr<ROOT_PlayerInventorySlotUI>(this)] {
        if (self) self->OnSlotClick();
    });
}

void ROOT_PlayerInventorySlotUI::OnSlotClick() {
    ROOT_PlayerInventoryPopup* popup = InventorySlotPopup();
    if (!popup || !_resource) return;
    // The item is stored before the description opens, so whatever the mode does while opening it
    // already finds this item in ItemInClickedSlot.
    popup->SetClickedItemInSlot(_resource);
    popup->OpenItemDescriptionPanel(_resource->name, true);
}

// True shows the overlay, so the argument is the negation of "earned"; a cell without the image
// ignores the call.
void ROOT_PlayerInventorySlotUI::ToogleEarnedForeground(bool isItemNotEarned) {
    InventorySlotShowIfPresent(notEarnedForeground, isItemNotEarned);
}

void ROOT_PlayerInventorySlotUI::ToogleIncompatibleItemMark(bool isItemNotCompatible) {
    InventorySlotShowIfPresent(notCompatibleMark, isItemNotCompatible);
}

}  // namespace Root
