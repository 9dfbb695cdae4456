#include "game/core/util/FUNCTIONS.h"

#include <stdexcept>

#include "engine/base/text.h"
#include "engine/core/destroy.h"
#include "engine/core/scene_manager.h"
#include "engine/storage/prefs.h"
#include "game/core/config/LanguageConfig.h"
#include "game/core/config/ROOT_ConfigManager.h"
#include "game/core/debug/ROOT_DebugManager.h"
#include "game/core/managers/IMainManagerServices.h"
#include "game/core/managers/Managers.h"

namespace Root {

void FUNCTIONS::OpenBaseScene() { OpenSceneInGame("base"); }

void FUNCTIONS::EscapeContent() {
    if (IMainManagerServices* main = Managers::MainManagerServices()) main->EscapeContent();
}

void FUNCTIONS::OpenSceneInGame(std::string_view sceneName) {
    // The build list holds scene names, so the first entry of that name is the scene's build index.
    const int buildIndex = engine::SceneManager::buildIndexOf(sceneName);
    if (buildIndex < 0) {
        // Also runs while the base scene, and with it the debug manager, is not there yet: then the report
        // is the console line alone.
        ROOT_DebugManager::ErrorPrompt("Could not open scene: " + std::string(sceneName));
        return;
    }
    if (!engine::SceneManager::isLoaded(sceneName)) engine::SceneManager::loadScene(buildIndex);
}

std::vector<const engine::TypeInfo*> FUNCTIONS::GetSubclasses(const engine::TypeInfo* type) {
    if (!type) return {};
    return engine::TypeRegistry::subclassesOf(type->type);
}

std::unique_ptr<engine::Reflected> FUNCTIONS::CreateInstance(const engine::TypeInfo* type,
                                                             const std::optional<ArgumentList>& arguments) {
    if (!type || !arguments) return nullptr;
    if (!type->isAbstract) {
        if (arguments->empty() && type->factory) return type->factory();
        if (arguments->size() == 1 && type->factoryWithArg) return type->factoryWithArg(arguments->front());
    }
    ROOT_DebugManager::Error("FUNCTIONS.CreateInstance: " + type->fullName + " has no constructor taking " +
                             std::to_string(arguments->size()) + " text argument(s); nothing was created");
    return nullptr;
}

std::unique_ptr<engine::Reflected> FUNCTIONS::CreateInstance(std::string_view typeName,
                                                             const std::optional<ArgumentList>& arguments) {
    return CreateInstance(engine::TypeRegistry::find(typeName), arguments);
}

std::string FUNCTIONS::GetBaseNamespace(const engine::TypeInfo* type) { return type ? type->rootNamespace : ""; }

std::string FUNCTIONS::GetBaseNamespace(std::type_index type) { return GetBaseNamespace(engine::TypeRegistry::find(type)); }

bool FUNCTIONS::IsType(const engine::Reflected* object, const engine::TypeInfo* type) {
    return object && type && std::type_index(typeid(*object)) == type->type;
}

bool FUNCTIONS::IsSameType(const engine::TypeInfo* first, const engine::TypeInfo* second) {
    return first && second && first->type == second->type;
}

void FUNCTIONS::ThrowInvalidCast(const engine::Reflected& instance, std::string_view target) {
    throw std::runtime_error("Unable to cast object of type '" + engine::TypeRegistry::nameOf(typeid(instance)) +
                             "' to type '" + std::string(target) + "'.");
}

bool FUNCTIONS::GetBoolPref(std::string_view key) { return engine::Prefs::instance().getInt(key, 0) == 1; }

void FUNCTIONS::SetBoolPref(std::string_view key, bool value) { engine::Prefs::instance().setInt(key, value ? 1 : 0); }

std::string FUNCTIONS::GetLanguageName(CONSTANTS::SupportedLanguages language) {
    return CONSTANTS::LanguageCodeName(language);
}

std::string FUNCTIONS::EscapeRichText(std::string_view text) {
    // A "<" followed by another "<" before any ">" opens no tag; the no-break pair shows nothing itself.
    std::string escaped;
    escaped.reserve(text.size());
    for (const char c : text) {
        if (c == '<') {
            escaped += "<nobr><</nobr>";
            continue;
        }
        escaped += c;
    }
    return escaped;
}

CONSTANTS::SupportedLanguages FUNCTIONS::GetLanguageByName(std::string_view languageName) {
    for (CONSTANTS::SupportedLanguages language : CONSTANTS::AllLanguages()) {
        if (GetLanguageName(language) == languageName) return language;
    }
    ROOT_ConfigManager* configManager = Managers::ConfigManager();
    LanguageConfig* languageConfig = configManager ? configManager->LanguageConfig() : nullptr;
    return languageConfig ? languageConfig->DefaultLanguage() : CONSTANTS::SupportedLanguages::en;
}

std::string FUNCTIONS::ConcatStrings(const std::vector<std::string>& texts) { return engine::join(texts, ""); }

std::string FUNCTIONS::GetID(const engine::Object* object) {
    if (!object || !object->isAlive()) return "";
    return std::to_string(object->instanceId());
}

void FUNCTIONS::CustomizeName(engine::GameObject* object, std::string_view name) {
    if (!object || !object->isAlive()) return;
    if (!name.empty()) object->setName(std::string(name));
    object->setName(object->name() + GetID(object));
}

std::string FUNCTIONS::GetDecustomisedName(const engine::GameObject* object) {
    if (!object || !object->isAlive()) return "";
    const std::string id = GetID(object);
    if (!engine::endsWith(object->name(), id)) return object->name();
    return engine::replaceAll(object->name(), id, "");
}

std::string FUNCTIONS::GetActorTemplateName(std::string_view name) {
    return std::string(name.substr(0, name.find('_')));
}

void FUNCTIONS::DestroyChildrenInParent(engine::Transform* parent) {
    if (!parent || !parent->isAlive()) return;
    engine::GameObject& object = parent->gameObject();
    for (int index = object.childCount() - 1; index >= 0; --index) engine::destroy(*object.child(index));
}

bool FUNCTIONS::IsLiveAndActive(const engine::Component& component) {
    return component.isAlive() && component.gameObject().activeInHierarchy();
}

engine::Routine FUNCTIONS::CoAction(std::function<void()> action) {
    if (action) action();
    co_await engine::NextFrame();
}

engine::Routine FUNCTIONS::CountDownRoutine(double timeSpanSeconds, std::function<void(double)> onUpdate,
                                            std::function<void()> callback) {
    for (double left = timeSpanSeconds; left >= 0; left -= 1) {
        if (onUpdate) onUpdate(left);
        co_await engine::WaitRealSeconds{1};
    }
    if (onUpdate) onUpdate(0);
    if (callback) callback();
}

}  // namespace Root
