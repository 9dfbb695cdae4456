/*
 * Collects the configuration components into the manager's properties in one fixed pass. Init
 * mixes components found directly with steps whose finders were stored beforehand through
 * SetConfigStep. The finder table is shared by all managers and must be filled before Init runs,
 * since a finder set later is not called for that pass.
 */
#include "game/core/config/ROOT_ConfigManager.h"

#include <array>
#include <stdexcept>

#include "engine/core/find.h"
#include "engine/data/type_registry.h"
#include "game/core/config/ClipSet.h"
#include "game/core/config/CustomInputViewsConfig.h"
#include "game/core/config/CustomTemplatesConfig.h"
#include "game/core/config/LanguageConfig.h"
#include "game/core/config/ROOT_MainConfig.h"
#include "game/core/config/ServicesConfig.h"
#include "game/core/config/ThemeConfig.h"
#include "game/core/managers/IPublishingManager.h"
#include "game/core/managers/Managers.h"

namespace Root {

ENGINE_REGISTER(Root, ROOT_ConfigManager, engine::Component)

namespace {

// Finds the component, keeps it in the property and initialises it when there is one.
template <class T>
void findAndInit(engine::Ptr<T>& property) {
    // The component's Init finishes before the property is assigned, so during that call the
    // manager does not offer it yet.
    property = ROOT_ConfigManager::FindAndInit<T>();
}

// One finder per step; PlatformImages is the last step.
using ConfigSteps = std::array<ROOT_ConfigManager::ConfigFinder,
                               static_cast<std::size_t>(ROOT_ConfigManager::ConfigStep::PlatformImages) + 1>;

ConfigSteps& configSteps() {
    // A local static is created on first use, so finders can be set from static initialisers of
    // other source files whatever their order. All entries start as null.
    static ConfigSteps steps{};
    return steps;
}

}  // namespace

void ROOT_ConfigManager::SetConfigStep(ConfigStep step, ConfigFinder finder) {
    // The step is used as an index: PlatformImages is 4 and the table has 5 places, so a step
    // added after it needs a larger table. Setting a step twice keeps the later finder.
    configSteps()[static_cast<std::size_t>(step)] = finder;
}

void ROOT_ConfigManager::PrepareMainConfig() {
    _mainConfig = engine::findObjectOfType<ROOT_MainConfig>();
    ROOT_MainConfig* config = _mainConfig.get();
    if (!config) throw std::runtime_error("MainConfig not found!");
    // Unlike the other configurations, this one is already in its property while its own Init
    // runs.
    config->Init();
}

void ROOT_ConfigManager::RunStep(ConfigStep step) {
    // A subsystem that is not linked in leaves its step empty: its property stays none.
    if (ConfigFinder finder = configSteps()[static_cast<std::size_t>(step)]) finder(*this);
}

void ROOT_ConfigManager::Init() {
    PrepareMainConfig();
    // Taken from the main configuration's own object rather than searched for in the scenes, so it
    // must follow PrepareMainConfig.
    _publishingManager = _mainConfig->gameObject().getComponent<IPublishingManager>();
    // Only found, not initialised, as is the services configuration below. The Root:: prefix is
    // needed because the getter of the same name hides the class here.
    _languageConfig = engine::findObjectOfType<Root::LanguageConfig>();
    RunStep(ConfigStep::Achievements);
    findAndInit(_animationSoundConfig);
    RunStep(ConfigStep::UI);
    RunStep(ConfigStep::StoryAchievements);
    RunStep(ConfigStep::Camera);
    findAndInit(_themeConfig);
    RunStep(ConfigStep::PlatformImages);
    _servicesConfig = engine::findObjectOfType<Root::ServicesConfig>();
    // Templates come last, and in this order: the input views step searches the scenes as the
    // custom templates step left them.
    findAndInit(_customTemplatesConfig);
    findAndInit(_customInputViewsConfig);
}

void ROOT_ConfigManager::SetMainConfig(Root::ROOT_MainConfig* value) { _mainConfig = value; }
void ROOT_ConfigManager::SetPublishingManager(Root::IPublishingManager* value) { _publishingManager = value; }
void ROOT_ConfigManager::SetLanguageConfig(Root::LanguageConfig* value) { _languageConfig = value; }
void ROOT_ConfigManager::SetAnimationSoundConfig(Root::ClipSet* value) { _animationSoundConfig = value; }
void ROOT_ConfigManager::SetThemeConfig(Root::ThemeConfig* value) { _themeConfig = value; }
void ROOT_ConfigManager::SetServicesConfig(Root::ServicesConfig* value) { _servicesConfig = value; }
void ROOT_ConfigManager::SetCustomTemplatesConfig(Root::CustomTemplatesConfig* value) { _customTemplatesConfig = value; }
void ROOT_ConfigManager::SetCustomInputViewsConfig(Root::CustomInputViewsConfig* value) { _customInputViewsConfig = value; }

ROOT_ConfigManager* Managers::ConfigManager() {
    return Managers::Lookup<ROOT_ConfigManager>();
}

}  // namespace Root
