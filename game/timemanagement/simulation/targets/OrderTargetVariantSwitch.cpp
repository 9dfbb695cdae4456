#include "game/timemanagement/simulation/targets/OrderTargetVariantSwitch.h"

#include "engine/core/ptr_field.h"
#include "engine/data/type_registry.h"
#include "game/timemanagement/simulation/targets/OrderTargetSlot.h"

namespace TimeManagement {

ENGINE_REGISTER(TimeManagement, OrderTargetVariantSwitch, engine::Component)

OrderTargetSlot* OrderTargetVariantSwitch::GetSlot() const {
    for (const auto& slot : orderTargetSlots) {
        if (slot && slot->Enabled()) return slot.get();
    }
    return nullptr;
}

void OrderTargetVariantSwitch::SetKey(engine::Vector3 /*setterPosition*/, Item* /*key*/, OrderTargetSlot* /*slot*/) {}

void OrderTargetVariantSwitch::fields(engine::Fields& f) {
    Component::fields(f);
    f("orderTargetTemplates", orderTargetTemplates)("orderTargetSlots", orderTargetSlots);
}

}  // namespace TimeManagement
