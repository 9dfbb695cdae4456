/*
 * Asks the map manager for the current level's location marker and returns the slot carrying it,
 * with no second choice when that fails.
 */
#include "game/ui/navigation/CurrentLocationMarkerSelectableSlotSelector.h"

#include "engine/data/type_registry.h"
#include "game/core/managers/Managers.h"
#include "game/ui/manager/ROOT_UIManager.h"

namespace Root {

ENGINE_REGISTER(Root, CurrentLocationMarkerSelectableSlotSelector, SelectableSlotSelector)

SelectableSlot* CurrentLocationMarkerSelectableSlotGetter::GetSlot(const SelectableMap& map) const {
    const ROOT_UIManager* ui = Managers::UIManager();
    // The cast gives null both for an absent map manager and for one that does not implement the
    // marker interface.
    const auto* markers = ui ? dynamic_cast<const IMapLocationMarkers*>(ui->MapManager()) : nullptr;
    return markers ? LastSlotCarrying(map, markers->GetLocationByLevelBySheet(PlayersCurrentLevel(), 0)) : nullptr;
}

std::unique_ptr<ISelectableSlotGetter> CurrentLocationMarkerSelectableSlotSelector::GetSlotGetter() const {
    return std::make_unique<CurrentLocationMarkerSelectableSlotGetter>();
}

}  // namespace Root
