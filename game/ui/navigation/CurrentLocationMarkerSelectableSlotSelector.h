#pragma once

#include <string>

#include "game/ui/navigation/SelectableSlotSelector.h"

namespace Root {

// What the map manager tells of its location markers; it registers with the UI manager as its map manager.
// Without a map manager the selector finds no markers.
class IMapLocationMarkers {
public:
    // The marker of the location holding the level offset levels from the given one; none when none.
    virtual engine::Component* GetLocationByLevelBySheet(const std::string& levelId, int offset) const = 0;

protected:
    ~IMapLocationMarkers() = default;
};

// The slot of the location marker of the player's current level.
class CurrentLocationMarkerSelectableSlotGetter : public ISelectableSlotGetter {
public:
    SelectableSlot* GetSlot(const SelectableMap& map) const override;
};

// Starts a map's selection on the location of the player's current level.
class CurrentLocationMarkerSelectableSlotSelector : public SelectableSlotSelector {
protected:
    std::unique_ptr<ISelectableSlotGetter> GetSlotGetter() const override;
};

}  // namespace Root
