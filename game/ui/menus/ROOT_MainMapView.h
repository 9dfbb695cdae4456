#pragma once

#include "game/ui/menus/ROOT_View.h"

namespace Root {

// The view of the map state: prepares the map's manager once, and on every show opens the level bar,
// shows the markers' states, hands its selectables to the map menu and selects the active marker.
class ROOT_MainMapView : public ROOT_View {
protected:
    void InnerInit(bool cameFromGameplay) override;
    void OnShow() override;
    void OnHide() override {}
};

}  // namespace Root
