#pragma once

#include "game/main/StateWithView.h"
#include "game/ui/menus/ROOT_MainMapView.h"

namespace Root {

// The map with its menu and navbar; the collectibles and story achievements states are pushed above it.
class MapState : public StateWithView<ROOT_MainMapView> {
public:
    static constexpr float FADE_IN_TIME = 0.5f;  // seconds

    engine::Routine Init() override;
    void Clear() override;
    void OnResume() override;
    // Escape goes back to the main menu; anything else is ignored.
    void OnTransition() override;
};

}  // namespace Root
