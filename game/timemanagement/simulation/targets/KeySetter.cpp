/*
 * Turns finished work at a station into a keyed place in a variant switch. PredictSuccess looks
 * for a free slot before the work, and OnActionEnd checks the slot, the key and the stock again
 * before it spends a key and places it. The key and the optional stocker are read from the same
 * object in start.
 */
#include "game/timemanagement/simulation/targets/KeySetter.h"

#include <algorithm>

#include "engine/core/ptr_field.h"
#include "engine/data/type_registry.h"
#include "game/timemanagement/simulation/stations/Item.h"
#include "game/timemanagement/simulation/stations/TM_Stocker.h"
#include "game/timemanagement/simulation/targets/OrderTargetVariantSwitch.h"

namespace TimeManagement {

ENGINE_REGISTER(TimeManagement, KeySetter, TimeManagement::Mechanics)

void KeySetter::start() {
    _item = getComponent<Item>();
    _stocker = getComponent<TM_Stocker>();
}

bool KeySetter::PredictSuccess() { return variantSwitch && variantSwitch->GetSlot(); }

OperativeInteractionType KeySetter::GetSuccessInteractionType() { return OperativeInteractionType::Service; }

void KeySetter::OnActionEnd(TM_Operative*) {
    OrderTargetVariantSwitch* keyedSwitch = variantSwitch.get();
    OrderTargetSlot* slot = keyedSwitch ? keyedSwitch->GetSlot() : nullptr;
    // All refusals come before the switch is changed, and this one before the stock is touched, so
    // no key is spent without a place for it.
    if (!slot || !SwitchKnowsKey()) return;
    // Without a stocker the supply is unlimited; with one, each placed key costs one item.
    if (TM_Stocker* stocker = _stocker.get()) {
        if (stocker->Count() <= 0) return;
        stocker->Decrement(1);
    }
    keyedSwitch->SetKey(transform().position(), _item.get(), slot);
}

bool KeySetter::SwitchKnowsKey() const {
    const Item* key = _item.get();
    if (!key) return false;
    // Reads variantSwitch without a null check; OnActionEnd has already found a slot through it.
    const auto& keys = variantSwitch->keys;
    return std::any_of(keys.begin(), keys.end(), [key](const engine::Ptr<Item>& k) { return k.get() == key; });
}

void KeySetter::fields(engine::Fields& f) {
    Mechanics::fields(f);
    f("variantSwitch", variantSwitch);
}

}  // namespace TimeManagement
