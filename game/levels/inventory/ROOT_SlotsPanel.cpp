#include "game/levels/inventory/ROOT_SlotsPanel.h"

#include "engine/core/ptr_field.h"
#include "engine/data/fields.h"
#include "engine/data/type_registry.h"

namespace Root {

ENGINE_REGISTER(Root, ROOT_SlotsPanel, Root::ExternalPanel)

namespace {

template <class Predicate>
ROOT_SlotsObject* FirstSlot(const std::vector<engine::Ptr<ROOT_SlotsObject>>& slots, Predicate predicate) {
    for (const auto& slot : slots) {
        if (ROOT_SlotsObject* live = slot.get(); live && predicate(*live)) return live;
    }
    return nullptr;
}

}  // namespace

ROOT_SlotsObject* ROOT_SlotsPanel::GetFirstEmptySlotByType(const std::string& itemType) const {
    return FirstSlot(slots, [&](const ROOT_SlotsObject& slot) { return slot.SlotType == itemType && !slot.IsEquiped; });
}

ROOT_SlotsObject* ROOT_SlotsPanel::GetSlotForSecondHand(SlotVisibilityType visibilityType) const {
    return FirstSlot(slots, [&](const ROOT_SlotsObject& slot) {
        return slot.SlotVisibilityType != SlotVisibilityType::INVISIBLE && slot.SlotVisibilityType != visibilityType;
    });
}

void ROOT_SlotsPanel::fields(engine::Fields& f) { f("slots", slots); }

}  // namespace Root
