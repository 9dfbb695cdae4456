#pragma once

#include "engine/core/component.h"
#include "engine/core/find.h"
#include "engine/core/object.h"

namespace Root {

class ROOT_MainConfig;
class IPublishingManager;
class LanguageConfig;
class ROOT_AchievementsConfig;
class ClipSet;
class ROOT_UIConfig;
class StoryAchievementsConfig;
class ROOT_CameraConfig;
class ThemeConfig;
class PlatformImageGetter;
class ServicesConfig;
class CustomTemplatesConfig;
class CustomInputViewsConfig;

// Finds the configuration components of the "config" scene once at start-up, initialises them in a
// fixed order (the main configuration first, so the others see its switches) and offers them to all.
// Each property is none until Init fills it, and none again once its component is destroyed; the
// setters are defined where the component types are complete. The configuration components of the
// subsystems above the core hook their own finding into Init's order (SetConfigStep).
class ROOT_ConfigManager : public engine::Component {
public:
    // The places in Init's order that the subsystems above the core fill.
    enum class ConfigStep { Achievements, UI, StoryAchievements, Camera, PlatformImages };
    using ConfigFinder = void (*)(ROOT_ConfigManager& configs);
    // Sets the finder of a step once, from a static initialiser of the subsystem that owns the component.
    static void SetConfigStep(ConfigStep step, ConfigFinder finder);

    // The first active T of the loaded scenes, initialised when there is one.
    template <class T>
    static T* FindAndInit() {
        T* found = engine::findObjectOfType<T>();
        if (found) found->Init();
        return found;
    }
    // Sets the step to find T (initialised, unless Initialise is false) and keep it through Set; true,
    // so a static initialiser can hold the call.
    template <class T, void (ROOT_ConfigManager::*Set)(T*), bool Initialise = true>
    static bool SetFindingStep(ConfigStep step) {
        SetConfigStep(step, [](ROOT_ConfigManager& configs) {
            if constexpr (Initialise) {
                (configs.*Set)(FindAndInit<T>());
            } else {
                (configs.*Set)(engine::findObjectOfType<T>());
            }
        });
        return true;
    }

    // Finds and initialises every configuration component. Throws std::runtime_error
    // "MainConfig not found!" when the loaded scenes hold no main configuration.
    virtual void Init();
    // Finds and initialises the main configuration; throws as Init does.
    virtual void PrepareMainConfig();

    Root::ROOT_MainConfig* MainConfig() const { return _mainConfig.get(); }
    void SetMainConfig(Root::ROOT_MainConfig* value);
    Root::IPublishingManager* PublishingManager() const { return _publishingManager.get(); }
    void SetPublishingManager(Root::IPublishingManager* value);
    Root::LanguageConfig* LanguageConfig() const { return _languageConfig.get(); }
    void SetLanguageConfig(Root::LanguageConfig* value);
    Root::ROOT_AchievementsConfig* AchievementsConfig() const { return _achievementsConfig.get(); }
    void SetAchievementsConfig(Root::ROOT_AchievementsConfig* value);
    Root::ClipSet* AnimationSoundConfig() const { return _animationSoundConfig.get(); }
    void SetAnimationSoundConfig(Root::ClipSet* value);
    Root::ROOT_UIConfig* UIConfig() const { return _uiConfig.get(); }
    void SetUIConfig(Root::ROOT_UIConfig* value);
    Root::StoryAchievementsConfig* StoryAchievementsConfig() const { return _storyAchievementsConfig.get(); }
    void SetStoryAchievementsConfig(Root::StoryAchievementsConfig* value);
    Root::ROOT_CameraConfig* CameraConfig() const { return _cameraConfig.get(); }
    void SetCameraConfig(Root::ROOT_CameraConfig* value);
    Root::ThemeConfig* ThemeConfig() const { return _themeConfig.get(); }
    void SetThemeConfig(Root::ThemeConfig* value);
    Root::PlatformImageGetter* PlatformImageGetter() const { return _platformImageGetter.get(); }
    void SetPlatformImageGetter(Root::PlatformImageGetter* value);
    Root::ServicesConfig* ServicesConfig() const { return _servicesConfig.get(); }
    void SetServicesConfig(Root::ServicesConfig* value);
    Root::CustomTemplatesConfig* CustomTemplatesConfig() const { return _customTemplatesConfig.get(); }
    void SetCustomTemplatesConfig(Root::CustomTemplatesConfig* value);
    Root::CustomInputViewsConfig* CustomInputViewsConfig() const { return _customInputViewsConfig.get(); }
    void SetCustomInputViewsConfig(Root::CustomInputViewsConfig* value);

private:
    void RunStep(ConfigStep step);

    engine::Ptr<Root::ROOT_MainConfig> _mainConfig;
    engine::Ptr<Root::IPublishingManager> _publishingManager;
    engine::Ptr<Root::LanguageConfig> _languageConfig;
    engine::Ptr<Root::ROOT_AchievementsConfig> _achievementsConfig;
    engine::Ptr<Root::ClipSet> _animationSoundConfig;
    engine::Ptr<Root::ROOT_UIConfig> _uiConfig;
    engine::Ptr<Root::StoryAchievementsConfig> _storyAchievementsConfig;
    engine::Ptr<Root::ROOT_CameraConfig> _cameraConfig;
    engine::Ptr<Root::ThemeConfig> _themeConfig;
    engine::Ptr<Root::PlatformImageGetter> _platformImageGetter;
    engine::Ptr<Root::ServicesConfig> _servicesConfig;
    engine::Ptr<Root::CustomTemplatesConfig> _customTemplatesConfig;
    engine::Ptr<Root::CustomInputViewsConfig> _customInputViewsConfig;
};

}  // namespace Root
