#pragma once

#include "engine/core/component.h"
#include "engine/data/enums.h"

namespace Root {

// Base of the map's location markers. So far only the state it shows.
class ROOT_LocationMarker : public engine::Component {
public:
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
