#pragma once

#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/media/asset_bundle.h"
#include "game/core/states/State.h"
#include "game/core/util/Sprite.h"

namespace Root {

class ROOT_SplashScreenSettings;

// The first state of the game stack: shows the splash images one after another while the boot loads
// the game, then hands over to the main menu once both are done. Entered without run.
class SplashScreenState : public State {
public:
    static inline const std::string LOG_PREFIX = "SplashScreen";

    engine::Routine Init() override;
    // Covers the screen with the curtain at once.
    void Clear() override;
    // Hands over to the main menu whenever asked (the escape fact is not read); only the first request
    // does, as the state is on its way out after it.
    void OnTransition() override;

    // Set once the images are known; the boot waits for it before its own loading.
    bool SplashAssetsReady() const { return _splashAssetsReady; }
    // Set once the last image has faded out; the boot waits for it before marking the game loaded.
    bool AllSplashScreensShown() const { return _allSplashScreensShown; }
    const std::vector<Sprite>& Sprites() const { return _sprites; }
    float FadeTime() const { return _fadeTime; }
    float DisplayTime() const { return _displayTime; }

    static engine::Routine LoadSplashScene();
    static engine::Routine UnloadSplashScene();
    engine::Routine PrepareAndDisplaySplashAssets();
    engine::Routine PrepareSplashAssets();
    engine::Routine GetSplashAssetsRoutine(engine::Ref<std::vector<Sprite>> spriteRef);
    engine::Routine DisplayAssetsRoutine();
    engine::Routine Display(Sprite sprite);
    engine::Routine Fade(float source, float destination, float overtime);
    // Unloads the splash bundle, if the images came from one, and forgets it.
    void ClearAssets();
    // "SplashScreen: " and the message, usable before the configuration is ready.
    static void Log(const std::string& mess);
    static void LogWarning(const std::string& mess);
    static void LogError(const std::string& mess);

private:
    // Without a privacy policy to accept, or once it is accepted, the publishing manager starts here.
    static void InitPublishingManager();
    // The bundle "ab_" + the splash scene name into _splashScreenAssetBundle (none when missing).
    engine::Routine RequestSplashBundle();

    engine::Ptr<ROOT_SplashScreenSettings> _splashScreenSettings;
    float _fadeTime = 0.8f;
    float _displayTime = 1.0f;
    std::shared_ptr<engine::AssetBundle> _splashScreenAssetBundle;
    std::vector<Sprite> _sprites;
    bool _splashAssetsReady = false;
    bool _allSplashScreensShown = false;
    bool _handedOver = false;
};

}  // namespace Root
