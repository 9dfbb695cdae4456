#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/data/enums.h"
#include "game/core/util/Sprite.h"

namespace Root {

// One place on the map, standing for one or more locations of the level hierarchy, in the state the
// player's progress gives it.
class ROOT_LocationMarker : public engine::Component {
public:
    // The hierarchy's locations it stands for.
    std::vector<std::string> locations;
    // The picture of the level bar's location panel.
    std::optional<Sprite> locationPreviewSprite;

    enum class LocationMarkerState { Locked = 0, Unlocked = 1, Current = 2, Selected = 3, Disabled = 4, Visited = 5 };
    ENGINE_ENUM_MEMBER(LocationMarkerState, {"Locked", LocationMarkerState::Locked},
                       {"Unlocked", LocationMarkerState::Unlocked}, {"Current", LocationMarkerState::Current},
                       {"Selected", LocationMarkerState::Selected}, {"Disabled", LocationMarkerState::Disabled},
                       {"Visited", LocationMarkerState::Visited})

    LocationMarkerState State() const { return _state; }
    void SetState(LocationMarkerState state) { _state = state; }

private:
    LocationMarkerState _state = LocationMarkerState::Locked;
};

}  // namespace Root
