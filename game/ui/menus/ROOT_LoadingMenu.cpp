#include "game/ui/menus/ROOT_LoadingMenu.h"

#include <algorithm>

#include "engine/core/ptr_field.h"
#include "engine/core/time.h"
#include "engine/data/type_registry.h"
#include "engine/ui/image.h"
#include "game/core/util/CONSTANTS.h"

namespace Root {

ENGINE_REGISTER(Root, ROOT_LoadingMenu, Root::Menu)

void ROOT_LoadingMenu::fields(engine::Fields& f) {
    Menu::fields(f);
    f("progressBar", progressBar);
}

void ROOT_LoadingMenu::SetProgress(float progress) { _targetProgress = std::min(progress, 1.0f); }

void ROOT_LoadingMenu::ResetProgressBar() {
    _targetProgress = 0;
    _barInProgress = true;
    ShowFill(0);
}

void ROOT_LoadingMenu::update() {
    _initialized = true;
    if (!_barInProgress) return;
    // A whole bar takes the minimum loading time; without one it follows the target at once.
    const float minTime = CONSTANTS::LOADING_SCREEN_MIN_TIME;
    const float step = minTime > 0 ? static_cast<float>(engine::Time::unscaledDeltaTime()) / minTime : 1.0f;
    ShowFill(std::min(_targetProgress, _shownProgress + step));
    if (_shownProgress >= 1) _barInProgress = false;
}

void ROOT_LoadingMenu::ShowFill(float fill) {
    _shownProgress = std::max(0.0f, fill);
    if (engine::Image* bar = progressBar.get()) bar->setFillAmount(_shownProgress);
}

}  // namespace Root
