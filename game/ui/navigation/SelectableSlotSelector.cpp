#include "game/ui/navigation/SelectableSlotSelector.h"

#include "engine/core/game_object.h"
#include "engine/data/type_registry.h"
#include "game/core/managers/Managers.h"
#include "game/data/profile/ROOT_PlayerProfile.h"
#include "game/ui/navigation/SelectableMap.h"
#include "game/ui/navigation/SelectableSlot.h"

namespace Root {

ENGINE_REGISTER(Root, SelectableSlotSelector, engine::Component)

SelectableSlot* LastSlotCarrying(const SelectableMap& map, const engine::Component* component) {
    if (!component) return nullptr;
    for (auto slot = map.slots.rbegin(); slot != map.slots.rend(); ++slot) {
        if (*slot && &(*slot)->gameObject() == &component->gameObject()) return slot->get();
    }
    return nullptr;
}

std::string PlayersCurrentLevel() {
    const ROOT_PlayerProfile* profile = Managers::PlayerProfile();
    return profile ? profile->currentLevel : std::string();
}

SelectableSlot* CurrentSelectableSlotGetter::GetSlot(const SelectableMap& map) const { return map.currentSlot.get(); }

SelectableSlot* SelectableSlotSelector::GetSlotFromMap(const SelectableMap& map) {
    if (!slotGetter) slotGetter = GetSlotGetter();
    return slotGetter->GetSlot(map);
}

std::unique_ptr<ISelectableSlotGetter> SelectableSlotSelector::GetSlotGetter() const {
    return std::make_unique<CurrentSelectableSlotGetter>();
}

}  // namespace Root
