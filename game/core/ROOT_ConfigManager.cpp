/*
 * Gathers the game's configuration components through the engine's object search and keeps them in
 * properties for other code to read. Init drives it all: the main configuration comes first
 * because it is mandatory and because the publishing manager is taken from its game object. The
 * other components may be absent, which leaves their property empty and does not stop the rest.
 * The setters write the same properties but initialise nothing.
 */
#include "game/core/ROOT_ConfigManager.h"

#include "game/core/Managers.h"
#include <stdexcept>

#include "engine/core/find.h"
#include "engine/data/type_registry.h"
#include "game/core/CONSTANTS.h"
#include "game/core/ClipSet.h"
#include "game/core/CustomInputViewsConfig.h"
#include "game/core/CustomTemplatesConfig.h"
#include "game/core/IPublishingManager.h"
#include "game/core/LanguageConfig.h"
#include "game/core/ROOT_CameraConfig.h"
#include "game/core/ROOT_MainConfig.h"
#include "game/core/ROOT_UIConfig.h"
#include "game/core/ServicesConfig.h"
#include "game/core/ThemeConfig.h"
#include "game/guidance/ROOT_AchievementsConfig.h"
#include "game/guidance/StoryAchievementsConfig.h"
#include "game/ui/PlatformImageGetter.h"

namespace Root {

ENGINE_REGISTER(Root, ROOT_ConfigManager, engine::Component)

namespace {

// Finds the component, keeps it in the property and initialises it when there is one.
template <class T>
void findAndInit(engine::Ptr<T>& property) {
    // The property is filled before Init runs, so code reached from that Init already sees the new
    // component there.
    property = engine::findObjectOfType<T>();
    if (T* found = property.get()) found->Init();
}

}  // namespace

void ROOT_ConfigManager::PrepareMainConfig() {
    _mainConfig = engine::findObjectOfType<ROOT_MainConfig>();
    ROOT_MainConfig* config = _mainConfig.get();
    // Init on this manager dereferences _mainConfig right after this step, so a missing one must
    // stop it here. The exception leaves the properties after it unassigned.
    if (!config) throw std::runtime_error("MainConfig not found!");
    config->Init();
}

void ROOT_ConfigManager::Init() {
    PrepareMainConfig();
    _publishingManager = _mainConfig->gameObject().getComponent<IPublishingManager>();
    _languageConfig = engine::findObjectOfType<Root::LanguageConfig>();
    _achievementsConfig = engine::findObjectOfType<ROOT_AchievementsConfig>();
    // The component is kept even when achievements are switched off, so a filled property does not
    // prove that its Init ran.
    if (_achievementsConfig && CONSTANTS::IF_ENABLE_ACHIEVEMENTS) _achievementsConfig->Init();
    findAndInit(_animationSoundConfig);
    findAndInit(_uiConfig);
    findAndInit(_storyAchievementsConfig);
    findAndInit(_cameraConfig);
    findAndInit(_themeConfig);
    // Only looked up: this method does not call Init on the image getter or on the services
    // configuration below.
    _platformImageGetter = engine::findObjectOfType<Root::PlatformImageGetter>();
    _servicesConfig = engine::findObjectOfType<Root::ServicesConfig>();
    findAndInit(_customTemplatesConfig);
    findAndInit(_customInputViewsConfig);
}

// A value given through these setters lasts until the next Init, which overwrites the property
// with its own lookup result, even an empty one.
void ROOT_ConfigManager::SetMainConfig(Root::ROOT_MainConfig* value) { _mainConfig = value; }
void ROOT_ConfigManager::SetPublishingManager(Root::IPublishingManager* value) { _publishingManager = value; }
void ROOT_ConfigManager::SetLanguageConfig(Root::LanguageConfig* value) { _languageConfig = value; }
void ROOT_ConfigManager::SetAchievementsConfig(Root::ROOT_AchievementsConfig* value) { _achievementsConfig = value; }
void ROOT_ConfigManager::SetAnimationSoundConfig(Root::ClipSet* value) { _animationSoundConfig = value; }
void ROOT_ConfigManager::SetUIConfig(Root::ROOT_UIConfig* value) { _uiConfig = value; }
void ROOT_ConfigManager::SetStoryAchievementsConfig(Root::StoryAchievementsConfig* value) { _storyAchievementsConfig = value; }
void ROOT_ConfigManager::SetCameraConfig(Root::ROOT_CameraConfig* value) { _cameraConfig = value; }
void ROOT_ConfigManager::SetThemeConfig(Root::ThemeConfig* value) { _themeConfig = value; }
void ROOT_ConfigManager::SetPlatformImageGetter(Root::PlatformImageGetter* value) { _platformImageGetter = value; }
void ROOT_ConfigManager::SetServicesConfig(Root::ServicesConfig* value) { _servicesConfig = value; }
void ROOT_ConfigManager::SetCustomTemplatesConfig(Root::CustomTemplatesConfig* value) { _customTemplatesConfig = value; }
void ROOT_ConfigManager::SetCustomInputViewsConfig(Root::CustomInputViewsConfig* value) { _customInputViewsConfig = value; }

ROOT_ConfigManager* Managers::ConfigManager() {
    return Managers::Lookup<ROOT_ConfigManager>();
}

}  // namespace Root
