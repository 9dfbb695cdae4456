#pragma once

#include "engine/core/object.h"
#include "game/content/ILoadingScreen.h"
#include "game/ui/menus/Menu.h"

namespace engine {
class Image;
}

namespace Root {

// The loading screen shown while a content loads. It gets ready on its first frame shown, shows or
// hides its progress visuals on request, and moves its bar's shown fill toward the target progress,
// a full bar taking the minimum loading time.
class ROOT_LoadingMenu : public Menu, public ILoadingScreen {
public:
    engine::Ptr<engine::Image> progressBar;  // a filled image

    void fields(engine::Fields& f) override;

    // The loading screen is ready to show its visuals.
    bool Initialized() const { return _initialized; }
    // Whether the loading screen is shown.
    bool Visible() const { return isActiveAndEnabled(); }

    void ShowLoadingVisuals() { _loadingVisualsShown = true; }
    void HideLoadingVisuals() { _loadingVisualsShown = false; }
    bool LoadingVisualsShown() const { return _loadingVisualsShown; }

    // The target progress, at most 1.
    void SetProgress(float progress) override;
    // The bar animation starts again from an empty bar towards 0.
    void ResetProgressBar() override;
    // The bar animation runs until the shown fill reaches 1.
    bool LoadingBarInProgress() const override { return _barInProgress; }
    float TargetProgress() const { return _targetProgress; }
    float ShownProgress() const { return _shownProgress; }

protected:
    void update() override;

private:
    void ShowFill(float fill);

    bool _initialized = false;
    bool _loadingVisualsShown = false;
    bool _barInProgress = false;
    float _targetProgress = 0;
    float _shownProgress = 0;
};

}  // namespace Root
