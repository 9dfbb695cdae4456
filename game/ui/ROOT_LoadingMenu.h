#pragma once

#include "game/ui/Menu.h"

namespace Root {

// The loading screen shown while a content loads. It gets ready on its first frame shown, and shows
// or hides its progress visuals on request.
class ROOT_LoadingMenu : public Menu {
public:
    // The loading screen is ready to show its visuals.
    bool Initialized() const { return _initialized; }
    // Whether the loading screen is shown.
    bool Visible() const { return isActiveAndEnabled(); }

    void ShowLoadingVisuals() { _loadingVisualsShown = true; }
    void HideLoadingVisuals() { _loadingVisualsShown = false; }
    bool LoadingVisualsShown() const { return _loadingVisualsShown; }

protected:
    void update() override { _initialized = true; }

private:
    bool _initialized = false;
    bool _loadingVisualsShown = false;
};

}  // namespace Root
