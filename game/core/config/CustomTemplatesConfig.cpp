/*
 * Checks the configured replacement entries one after another and reports the first problem of
 * each through the debug manager. An entry's references are tested first, then the class to
 * replace and its presence in the scenes, then the class holding the reference. The static type
 * helpers keep no state; CustomInputViewsConfig uses IsOfType as well.
 */
#include "game/core/config/CustomTemplatesConfig.h"

#include "engine/core/find.h"
#include "game/core/debug/ROOT_DebugManager.h"

namespace Root {

ENGINE_REGISTER(Root, CustomTemplatesConfig, engine::Component)

namespace {

void reportError(const std::string& message) { ROOT_DebugManager::ErrorPrompt("CustomTemplatesConfig: " + message); }

}  // namespace

const engine::TypeInfo* CustomTemplatesConfig::TypeByName(std::string_view name) {
    return engine::TypeRegistry::find(name);
}

bool CustomTemplatesConfig::IsOfType(const engine::Component& component, const engine::TypeInfo& type) {
    const engine::TypeInfo* info = engine::TypeRegistry::find(std::type_index(typeid(component)));
    // The same class is recognised by the address of its registry record, so type must be a record
    // obtained from the registry. An unregistered component matches nothing.
    return info && (info == &type || engine::TypeRegistry::isSubclassOf(*info, type.type));
}

engine::Component* CustomTemplatesConfig::FindComponentOfType(const engine::TypeInfo& type) {
    for (engine::Component* component : engine::findObjectsOfType<engine::Component>()) {
        if (IsOfType(*component, type)) return component;
    }
    return nullptr;
}

void CustomTemplatesConfig::Init() {
    for (const CustomTemplate& entry : customTemplates) Apply(entry);
}

void CustomTemplatesConfig::Apply(const CustomTemplate& entry) {
    // Each failed check leaves Apply at once, so an entry yields one report and Init goes on with
    // the next.
    if (!entry.NewTemplate) return reportError("Reference to NewTemplate (the new object's template) is empty!");
    if (entry.ParentScript.empty()) return reportError("Reference to ParentScript is empty!");
    if (entry.OryginalScript.empty()) return reportError("Reference to OriginalScript is empty!");

    const engine::TypeInfo* target = TypeByName(entry.OryginalScript);
    if (!target) return reportError("Cannot find type of " + entry.OryginalScript + " in assemblies!");
    // The search covers active objects only, so a target that exists but is inactive is reported
    // as not found.
    if (!FindComponentOfType(*target)) {
        return reportError("Cannot find object of type " + target->fullName + " (Oryginal Script) in loaded scenes!");
    }
    const engine::TypeInfo* holder = TypeByName(entry.ParentScript);
    if (!holder) return reportError("Cannot find type of " + entry.ParentScript + " in assemblies!");
    // The copy replaces the target through the holder's last public field declared with the target
    // class. Field lists carry no declared types yet, so no such field can be found.
    reportError("Cannot find field of type " + target->simpleName + " (Original Script) in script " +
                holder->simpleName + " (Parent Script)!");
}

}  // namespace Root
