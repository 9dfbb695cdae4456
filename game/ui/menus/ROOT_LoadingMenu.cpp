/*
 * Builds the loading screen from a configured template, shows and hides it, and drives its
 * character, hint and progress bar. Reported progress is only stored; a routine reads it frame by
 * frame and eases the shown value towards it. Hiding the visuals resets the bar and starts that
 * routine anew, so it is already waiting for a first report when the screen is next shown. The
 * screen and its parts are optional: a missing one skips its step.
 */
#include "game/ui/menus/ROOT_LoadingMenu.h"

#include <algorithm>

#include "engine/anim/skeleton_graphic.h"
#include "engine/base/random.h"
#include "engine/core/destroy.h"
#include "engine/core/game_object.h"
#include "engine/core/instantiate.h"
#include "engine/core/ptr_field.h"
#include "engine/core/time.h"
#include "engine/data/type_registry.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/content/ROOT_AssetsManager.h"
#include "game/content/ROOT_LangManager.h"
#include "game/core/config/ROOT_ConfigManager.h"
#include "game/core/config/ROOT_MainConfig.h"
#include "game/core/debug/ROOT_DebugManager.h"
#include "game/core/managers/Managers.h"
#include "game/core/util/CONSTANTS.h"
#include "game/ui/input/ROOT_InputManager.h"
#include "game/ui/manager/ROOT_UIConfig.h"
#include "game/ui/manager/ROOT_UIManager.h"
#include "game/ui/menus/ROOT_LoadingScreen.h"

namespace Root {
namespace {

// The part of the minimum loading time that the seconds make up; all of it without a minimum.
float Share(float seconds, float minTime) { return minTime > 0 ? std::clamp(seconds / minTime, 0.0f, 1.0f) : 1.0f; }

}  // namespace

ENGINE_REGISTER(Root, ROOT_LoadingMenu, Root::Menu)

void ROOT_LoadingMenu::fields(engine::Fields& f) {
    Menu::fields(f);
    f("genericLoadingScreenHints", genericLoadingScreenHints);
}

// --- Initialisation ---

void ROOT_LoadingMenu::Init() {
    if (_initialized) return;
    Menu::Init();
    _initialized = true;
    const ROOT_ConfigManager* configs = Managers::ConfigManager();
    const ROOT_UIConfig* uiConfig = configs ? configs->UIConfig() : nullptr;
    if (const engine::GameObject* screenTemplate = uiConfig ? uiConfig->LoadingScreenTemplate() : nullptr) {
        // After ResetInitialize an earlier copy may still be there; it goes first so that two
        // never stand under the menu.
        if (_loadingScreenObject) engine::destroy(*_loadingScreenObject);
        _loadingScreenObject = engine::instantiate(*screenTemplate, &gameObject());
        _loadingScreen = _loadingScreenObject->getComponent<ROOT_LoadingScreen>();
    }
    if (!_loadingScreen) ROOT_DebugManager::Error("Can't find ROOT_LoaidngScreen script on the object");
    HideLoadingVisuals();
    startRoutine(LoadCharacter());
}

// Takes only the skeleton data from the looked-up character and gives it to the graphic already in
// the screen, which keeps its own place and size. The lookup may take several frames, so Init
// returns before Initialized() turns true for the first time.
engine::Routine ROOT_LoadingMenu::LoadCharacter() {
    engine::Ref<ROOT_AssetsManager::Template> found;
    if (ROOT_AssetsManager* assets = Managers::AssetsManager()) co_await assets->GetCharacter(found, LoadingCharacterPath);
    const engine::GameObject* character = found.has() ? found.value().get() : nullptr;
    const auto* source = character ? character->getComponentInChildren<engine::SkeletonGraphic>(true) : nullptr;
    engine::SkeletonGraphic* graphic = _loadingScreen ? _loadingScreen->Character() : nullptr;
    if (source && graphic) {
        graphic->skeletonData = source->skeletonData;
        if (source->data()) graphic->setData(source->data());
        graphic->initialize(true);
    }
    // Without a character the template's own one stays.
    _charactersTemplatesLoaded = true;
}

// --- Visuals ---

void ROOT_LoadingMenu::ShowLoadingVisuals() {
    // Init ends by hiding the visuals and stopping the transition, so it has to come before the
    // steps below; run after them, it would undo them.
    Init();
    if (ROOT_InputManager* input = Managers::InputManager()) input->StartTransition();
    ROOT_UIManager* ui = Managers::UIManager();
    if (ui) {
        // The menus and the resource counters give way to the loading screen.
        ui->HideAll();
        ui->ShowLoadingMenu();
    }
    SetRandomAnimation();
    SetVisualsVisibility(true);
    if (engine::Text* hint = _loadingScreen ? _loadingScreen->LoadingHint() : nullptr) hint->setText(RandomLoadingHint());
    if (ui) ui->FadeIn(0);
}

// Init comes through here as well, so the transition may be stopped without ShowLoadingVisuals
// having started one.
void ROOT_LoadingMenu::HideLoadingVisuals() {
    SetVisualsVisibility(false);
    _actualProgress = 0;
    ResetProgressBar();
    if (ROOT_UIManager* ui = Managers::UIManager()) ui->FadeOut(0, 1);
    if (ROOT_InputManager* input = Managers::InputManager()) input->StopTransition();
}

void ROOT_LoadingMenu::SetVisualsVisibility(bool visible) {
    _visible = visible;
    if (engine::GameObject* screen = _loadingScreenObject.get()) screen->setActive(visible);
}

void ROOT_LoadingMenu::SetRandomAnimation() {
    engine::SkeletonGraphic* graphic = _loadingScreen ? _loadingScreen->Character() : nullptr;
    if (!graphic) return;
    // The animation list is read from the skeleton data, so a graphic not yet set up is
    // initialised before the check.
    if (!graphic->data()) graphic->initialize(false);
    const auto& data = graphic->data();
    if (!data || data->animations().empty()) return;
    const auto& animations = data->animations();
    // The upper bound is excluded: three animations give a pick of 0, 1 or 2.
    const int pick = engine::Random::shared().range(0, static_cast<int>(animations.size()));
    graphic->loop = true;
    // The loading runs with game time stopped: the character keeps moving on real time.
    graphic->unscaledTime = true;
    graphic->animationName = animations[static_cast<size_t>(pick)].name;
    // The name was set as a plain field, so the graphic is rebuilt to take it up; the update by 0
    // then applies it without moving time on.
    graphic->initialize(true);
    graphic->update(0);
}

void ROOT_LoadingMenu::SetDefaultLoadingMenuAnimation() {
    engine::SkeletonGraphic* graphic = _loadingScreen ? _loadingScreen->Character() : nullptr;
    const ROOT_ConfigManager* configs = Managers::ConfigManager();
    const ROOT_UIConfig* uiConfig = configs ? configs->UIConfig() : nullptr;
    if (!graphic || !uiConfig || !graphic->data()) return;
    // A skeleton without the configured animation keeps playing the one it has.
    if (!graphic->data()->findAnimation(uiConfig->AnimationLoadingMenu())) return;
    graphic->loop = true;
    graphic->setAnimationName(uiConfig->AnimationLoadingMenu());
}

// --- Hints ---

const std::vector<std::string>& ROOT_LoadingMenu::ProjectHints() {
    // Static because a reference is returned: the empty list has to outlive the call.
    static const std::vector<std::string> none;
    const ROOT_ConfigManager* configs = Managers::ConfigManager();
    const ROOT_MainConfig* main = configs ? configs->MainConfig() : nullptr;
    return main ? main->projectLoadingScreenHints : none;
}

const std::string& ROOT_LoadingMenu::HintForDraw(int draw, const std::vector<std::string>& generic,
                                                 const std::vector<std::string>& project) {
    // The two lists are treated as one, generic keys first. With 3 generic and 2 project hints,
    // draw 1 is generic[1] and draw 4 is project[1]. The draw isn't checked, so it must be below
    // the sum of both sizes.
    const int genericCount = static_cast<int>(generic.size());
    if (draw < genericCount) return generic[static_cast<size_t>(draw)];
    return project[static_cast<size_t>(draw - genericCount)];
}

std::string ROOT_LoadingMenu::RandomLoadingHint() const {
    const std::vector<std::string>& project = ProjectHints();
    const int count = static_cast<int>(genericLoadingScreenHints.size() + project.size());
    // No hints at all: the line stays empty rather than showing a missing key.
    if (count == 0) return "";
    const std::string& key = HintForDraw(engine::Random::shared().range(0, count), genericLoadingScreenHints, project);
    const ROOT_LangManager* lang = Managers::LangManager();
    // Without a language manager the key itself is shown.
    return lang ? lang->Item(key) : key;
}

// --- Progress ---

void ROOT_LoadingMenu::SetProgress(float progress) { _actualProgress = std::min(progress, 1.0f); }

void ROOT_LoadingMenu::ResetProgress() {
    _actualProgress = 0;
    ResetProgressBar();
}

void ROOT_LoadingMenu::ResetProgressBar() {
    // The old routine is stopped first, or two would write the same bar. The handle is then
    // cleared, so LoadingBarInProgress finds no routine when neither host below is available.
    stopRoutine(_progressRoutine);
    _progressRoutine = {};
    _actualProgress = 0;
    // The menu's object may be hidden between loads; the UI manager then hosts the routine.
    if (gameObject().activeInHierarchy()) {
        _progressRoutine = startRoutine(ProgressBarRoutine());
    } else if (ROOT_UIManager* ui = Managers::UIManager()) {
        _progressRoutine = ui->startRoutine(ProgressBarRoutine());
    }
}

// Waits while the reported progress is 0, and counts as running during that wait. Below a report
// of 1 the shown value closes part of the gap each frame and can't reach 1; with a minimum time of
// 2 s, a 0.02 s frame closes 1% of it. Once 1 is reported, the rest is filled linearly over the
// minimum time: from 0.4, after 1 s of 2, the bar shows 0.4 + 0.6 x 0.5 = 0.7.
engine::Routine ROOT_LoadingMenu::ProgressBarRoutine() {
    _actualProgress = 0;
    _shownProgress = 0;
    SetLoadBarFill(0);
    while (_actualProgress == 0) co_await engine::NextFrame{};
    const float minTime = CONSTANTS::LOADING_SCREEN_MIN_TIME;
    float start = 0;
    float elapsed = 0;
    while (_shownProgress < 1) {
        // Unscaled, so the bar moves on while game time is stopped.
        const float dt = static_cast<float>(engine::Time::unscaledDeltaTime());
        if (_actualProgress < 1) {
            _shownProgress += (_actualProgress - _shownProgress) * Share(dt, minTime);
            // Remembers where the easing left off, so the final stretch starts there without a
            // jump. A report falling back below 1 also restarts that stretch's time.
            start = _shownProgress;
            elapsed = 0;
        } else {
            elapsed += dt;
            _shownProgress = start + (_actualProgress - start) * Share(elapsed, minTime);
        }
        SetLoadBarFill(_shownProgress);
        co_await engine::NextFrame{};
    }
}

// 0.5 gives 0.5, while 1 and anything above give 0.99. Negative values and NaN fail the comparison
// and give 0.01.
float ROOT_LoadingMenu::FillFor(float val) { return val >= 0 ? MinFill + FillRange * std::min(val, 1.0f) : MinFill; }

void ROOT_LoadingMenu::SetLoadBarFill(float val) {
    engine::Image* bar = _loadingScreen ? _loadingScreen->ProgressBar() : nullptr;
    if (bar) bar->setFillAmount(FillFor(val));
}

}  // namespace Root
