/*
 * Shows a series of splash images on a scene of its own while the game gets ready, then hands over
 * to the main menu. Init loads the scene, takes the timings from its settings object and starts a
 * separate routine that collects the images, waits for the initial download, shows them one by one
 * and waits for the game to be loaded. The images come from an asset bundle or, when none is
 * obtained, from the built-in resources. The settings object is the screen that Display and Fade
 * draw on, and OnTransition does the handover once.
 */
#include "game/main/SplashScreenState.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "engine/base/numbers.h"
#include "engine/core/find.h"
#include "engine/core/scene_manager.h"
#include "engine/core/time.h"
#include "engine/media/sprite.h"
#include "engine/storage/paths.h"
#include "game/content/ROOT_AssetBundlesManager.h"
#include "game/core/util/CONSTANTS.h"
#include "game/core/util/FUNCTIONS.h"
#include "game/core/managers/IPublishingManager.h"
#include "game/main/MainMenuState.h"
#include "game/core/managers/Managers.h"
#include "game/core/config/ROOT_ConfigManager.h"
#include "game/core/debug/ROOT_DebugManager.h"
#include "game/main/ROOT_MainManager.h"
#include "game/meta/ROOT_SplashScreenSettings.h"
#include "game/ui/manager/ROOT_UIManager.h"

namespace Root {
namespace {

const std::string SPLASH_SCREENS_FOLDER = "SplashScreens";

// The images of a built-in resources folder, by file name: the store lists them in that order.
std::vector<Sprite> ResourceImages(const std::string& folder) {
    std::vector<std::filesystem::path> files;
    std::error_code error;
    // The error code overload makes a missing folder yield an empty list instead of throwing.
    for (const auto& entry : std::filesystem::directory_iterator(engine::Paths::resources() / folder, error)) {
        if (entry.is_regular_file(error) && FUNCTIONS::IsValidImageFile(entry.path().filename().string())) {
            files.push_back(entry.path().filename());
        }
    }
    // Names are compared as text, so "10.png" comes before "2.png"; numbered images need leading
    // zeros to keep their order.
    std::sort(files.begin(), files.end());
    std::vector<Sprite> sprites;
    // The extension is dropped: "logo.png" becomes "SplashScreens/logo".
    for (const auto& file : files) sprites.push_back(Sprite{folder + "/" + file.stem().string()});
    return sprites;
}

// The bundle's images, registered as sprites under "<bundle>/<image>" so image slots find them by name.
std::vector<Sprite> BundleImages(engine::AssetBundle& bundle) {
    std::vector<Sprite> sprites;
    for (const auto& sprite : bundle.loadAllAssets<engine::Sprite>()) {
        const std::string name = bundle.name() + "/" + sprite->name();
        // A copy is registered rather than the bundle's own sprite, because the bundle is unloaded
        // later in ClearAssets.
        engine::Sprites::add(name, sprite->copy());
        sprites.push_back(Sprite{name});
    }
    return sprites;
}

std::string JoinNames(const std::vector<Sprite>& sprites) {
    std::string joined;
    for (const Sprite& sprite : sprites) joined += (joined.empty() ? "" : ", ") + sprite.path;
    return joined;
}

}  // namespace

engine::Routine SplashScreenState::Init() {
    co_await LoadSplashScene();
    if (auto* ui = Managers::UIManager()) ui->HideMenus();
    co_await engine::NextFrame{};
    Log("Splash scene loaded: " + engine::formatBool(engine::SceneManager::isLoaded(CONSTANTS::SplashScreenSceneName())));
    _splashScreenSettings = engine::findObjectOfType<ROOT_SplashScreenSettings>(true);
    Log("Splash screen settings found: " + engine::formatBool(_splashScreenSettings.get() != nullptr));
    // Without settings there is nothing to show the images on: the sequence cannot run.
    ROOT_SplashScreenSettings* settings = _splashScreenSettings.get();
    if (!settings) co_return;
    _fadeTime = settings->fadeTime;
    _displayTime = settings->displayTime;
    settings->Init();
    // Runs as its own routine, so Init ends without waiting for the images. The timings and the
    // settings must be ready by now, because the sequence uses them.
    startRoutine(PrepareAndDisplaySplashAssets());
}

engine::Routine SplashScreenState::LoadSplashScene() {
    co_await engine::SceneManager::loadSceneAsync(CONSTANTS::SplashScreenSceneName());
}

engine::Routine SplashScreenState::UnloadSplashScene() {
    // Unloading is skipped when the scene is not loaded, so the call does no harm if the scene
    // never came up.
    if (!engine::SceneManager::isLoaded(CONSTANTS::SplashScreenSceneName())) co_return;
    co_await engine::SceneManager::unloadSceneAsync(CONSTANTS::SplashScreenSceneName());
}

// The images are prepared before the wait for the download, so they can be shown as soon as it is
// done. A missing main manager counts as not ready in both waits, which then simply go on.
engine::Routine SplashScreenState::PrepareAndDisplaySplashAssets() {
    co_await engine::NextFrame{};
    co_await PrepareSplashAssets();
    co_await engine::WaitSeconds{1};
    engine::WaitUntil downloadDone{std::function<bool()>([] {
        const ROOT_MainManager* main = Managers::MainManager();
        return main && main->InitialDownloadDone;
    })};
    co_await downloadDone;
    co_await DisplayAssetsRoutine();
    // Set before the wait for the game, so it tells that the images are through even while loading
    // still runs.
    _allSplashScreensShown = true;
    engine::WaitUntil gameLoaded{std::function<bool()>([] {
        const ROOT_MainManager* main = Managers::MainManager();
        return main && main->GameLoaded;
    })};
    co_await gameLoaded;
    if (StateManager* manager = stateManager.get()) manager->OnTransition();
    ClearAssets();
}

engine::Routine SplashScreenState::PrepareSplashAssets() {
    engine::Ref<std::vector<Sprite>> sprites;
    co_await GetSplashAssetsRoutine(sprites);
    // A reference that was never filled becomes an empty list; the display loop then shows nothing
    // and the sequence goes on.
    _sprites = sprites.has() ? sprites.value() : std::vector<Sprite>{};
    Log("_sprites: " + JoinNames(_sprites));
    _splashAssetsReady = true;
}

engine::Routine SplashScreenState::GetSplashAssetsRoutine(engine::Ref<std::vector<Sprite>> spriteRef) {
    std::vector<Sprite> sprites;
    if (CONSTANTS::IF_LOAD_ASSETS_FROM_BUNDLES) {
        Log("Trying to load from AssetBundles.");
        co_await RequestSplashBundle();
        if (_splashScreenAssetBundle) {
            Log("Loading from AssetBundles.");
            sprites = BundleImages(*_splashScreenAssetBundle);
        } else {
            Log("AssetBundles not found.");
        }
    }
    // The fallback depends on the bundle, not on the number of images: a bundle that was obtained
    // but holds no sprites does not lead to the resources.
    if (!_splashScreenAssetBundle) {
        Log("AssetBundle loading not active or AssetBundle not found. Trying to load from resources.");
        sprites = ResourceImages(SPLASH_SCREENS_FOLDER);
    }
    Log("Loaded: " + std::to_string(sprites.size()) + " sprites.");
    spriteRef.set(std::move(sprites));
}

engine::Routine SplashScreenState::RequestSplashBundle() {
    ROOT_AssetBundlesManager* bundles = Managers::AssetBundlesManager();
    if (!bundles) co_return;
    engine::Ref<ROOT_AssetBundlesManager::Bundle> bundle;
    co_await bundles->RequestAssetBundle(CONSTANTS::ASSET_BUNDLE_PREFIX + CONSTANTS::SplashScreenSceneName(), bundle,
                                         CONSTANTS::IF_FORCE_STREAMING_ASSETS, false);
    // Stays null when the request delivers nothing, and GetSplashAssetsRoutine takes that as the
    // signal to use the resources.
    _splashScreenAssetBundle = bundle.has() ? bundle.value() : nullptr;
}

engine::Routine SplashScreenState::DisplayAssetsRoutine() {
    // A copy: the list must not change under the loop while the images are shown.
    const std::vector<Sprite> sprites = _sprites;
    for (const Sprite& sprite : sprites) co_await Display(sprite);
}

// One image takes about two fade times plus the display time: with 0.5 and 2 seconds that is 3
// seconds. The slot is filled before the fade in and changed again only after the fade out, so the
// switch happens while the image is transparent.
engine::Routine SplashScreenState::Display(Sprite sprite) {
    if (auto* settings = _splashScreenSettings.get()) settings->FillSpriteSlot(sprite.path);
    co_await Fade(0, 1, _fadeTime);
    co_await engine::WaitSeconds{_displayTime};
    co_await Fade(1, 0, _fadeTime);
    if (auto* settings = _splashScreenSettings.get()) settings->FillSpriteSlot("");
}

engine::Routine SplashScreenState::Fade(float source, float destination, float overtime) {
    float passed = 0;
    while (passed <= overtime) {
        // With a time of 0 the division is avoided and the single pass goes straight to the
        // destination. Fading from 1 to 0 over 1 second, 0.25 seconds in, gives 1 + 0.25 * (0 - 1)
        // = 0.75.
        const float t = overtime > 0 ? std::clamp(passed / overtime, 0.0f, 1.0f) : 1.0f;
        if (auto* settings = _splashScreenSettings.get()) settings->SetSplashAlpha(source + t * (destination - source));
        passed += static_cast<float>(engine::Time::unscaledDeltaTime());
        co_await engine::NextFrame{};
    }
    // The last pass usually stops a little short of the full time, so the exact end value is set
    // here.
    if (auto* settings = _splashScreenSettings.get()) settings->SetSplashAlpha(destination);
}

// The pointer is reset after unloading, so a second call does nothing.
void SplashScreenState::ClearAssets() {
    if (!_splashScreenAssetBundle) return;
    AssetBundlesExtensions::UnloadThroughManager(_splashScreenAssetBundle);
    _splashScreenAssetBundle = nullptr;
}

void SplashScreenState::OnTransition() {
    // Further transitions are ignored, so the unload, the publishing start and the change to the
    // main menu are requested once.
    if (_handedOver) return;
    _handedOver = true;
    StateManager* manager = stateManager.get();
    if (!manager) return;
    // Hosted by the manager: setting the main menu ends this state's own routines.
    manager->startRoutine(UnloadSplashScene());
    InitPublishingManager();
    manager->Set<MainMenuState>(false);
}

void SplashScreenState::InitPublishingManager() {
    ROOT_ConfigManager* config = Managers::ConfigManager();
    IPublishingManager* publishing = config ? config->PublishingManager() : nullptr;
    if (!publishing) return;
    // Where a privacy policy is required, publishing is started here only if it has already been
    // accepted.
    if (!publishing->IfRequirePrivacyPolicy() || CONSTANTS::PRIVACY_POLICY_ACCEPTED()) publishing->Init();
}

void SplashScreenState::Clear() {
    // A duration of 0 closes the curtain without a visible fade.
    if (auto* ui = Managers::UIManager()) ui->FadeOut(0, 1);
}

void SplashScreenState::Log(const std::string& mess) { ROOT_DebugManager::NoConfigLog(mess, LOG_PREFIX); }

void SplashScreenState::LogWarning(const std::string& mess) { ROOT_DebugManager::NoConfigLogWarning(mess, LOG_PREFIX); }

void SplashScreenState::LogError(const std::string& mess) { ROOT_DebugManager::NoConfigLogError(mess, LOG_PREFIX); }

}  // namespace Root
