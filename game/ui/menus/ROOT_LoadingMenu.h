#pragma once

#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "game/content/ILoadingScreen.h"
#include "game/ui/menus/Menu.h"

namespace engine {
class GameObject;
}

namespace Root {

class ROOT_LoadingScreen;

// The full-screen loading menu shown while a location loads: a copy of the configured loading screen
// with a bar that eases towards the reported progress and finishes over the minimum loading time, a
// random hint and a randomly animated character.
class ROOT_LoadingMenu : public Menu, public ILoadingScreen {
public:
    static inline const std::string LoadingCharacterPath = "Characters/LoadingCharacterForSecondLoading";
    static constexpr float MinFill = 0.01f;
    static constexpr float FillRange = 0.98f;

    std::vector<std::string> genericLoadingScreenHints;  // translation keys

    void fields(engine::Fields& f) override;

    // Once until ResetInitialize: copies the loading screen template under the menu, hides the
    // visuals and looks up the loading character.
    void Init() override;
    // Init has run and the character lookup has answered.
    bool Initialized() const { return _initialized && _charactersTemplatesLoaded; }
    // The next Init runs again.
    void ResetInitialize() { _initialized = false; }
    // Whether the loading screen object is shown.
    bool Visible() const { return _visible; }

    void ShowLoadingVisuals();
    void HideLoadingVisuals();
    bool LoadingVisualsShown() const { return _visible; }
    void SetVisualsVisibility(bool visible);

    // The reported progress, at most 1.
    void SetProgress(float progress) override;
    void ResetProgress();
    // The bar's routine starts again from an empty bar and waits for the first report.
    void ResetProgressBar() override;
    // The bar's routine runs until the shown progress reaches 1.
    bool LoadingBarInProgress() const override { return _progressRoutine.isRunning(); }
    // 0.01 + 0.98 x the shown value: the bar is never quite empty nor quite full.
    void SetLoadBarFill(float val);
    static float FillFor(float val);

    // One of the character's animations, looping in unscaled time; nothing without skeleton data.
    void SetRandomAnimation();
    void SetDefaultLoadingMenuAnimation();
    // The translation of a generic or project hint drawn uniformly; empty when there are none.
    std::string RandomLoadingHint() const;
    // Which key a draw in [0, generic + project) names.
    static const std::string& HintForDraw(int draw, const std::vector<std::string>& generic,
                                          const std::vector<std::string>& project);

    float ActualProgress() const { return _actualProgress; }
    float ShownProgress() const { return _shownProgress; }
    ROOT_LoadingScreen* LoadingScreen() const { return _loadingScreen.get(); }

private:
    engine::Routine LoadCharacter();
    engine::Routine ProgressBarRoutine();
    static const std::vector<std::string>& ProjectHints();

    bool _initialized = false;
    bool _charactersTemplatesLoaded = false;
    bool _visible = false;
    float _actualProgress = 0;
    float _shownProgress = 0;
    engine::RoutineHandle _progressRoutine;
    engine::Ptr<engine::GameObject> _loadingScreenObject;
    engine::Ptr<ROOT_LoadingScreen> _loadingScreen;
};

}  // namespace Root
