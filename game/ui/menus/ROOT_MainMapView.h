#pragma once

#include "game/ui/menus/ROOT_View.h"

namespace Root {

// The map scene's full-screen view; the map itself draws it, so showing and hiding add nothing.
class ROOT_MainMapView : public ROOT_View {
protected:
    void OnShow() override {}
    void OnHide() override {}
};

}  // namespace Root
