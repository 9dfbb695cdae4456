/*
 * Goes through the configured templates and decides by the components each one carries what
 * happens to it. A template with a game mode component takes the place of the first scene object
 * whose component has the same class or a derived one. The copy is placed and named before the old
 * object is destroyed. Class tests go through the type registry, so a component of an unregistered
 * class never matches.
 */
#include "game/core/config/CustomInputViewsConfig.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "engine/core/destroy.h"
#include "engine/core/find.h"
#include "engine/core/instantiate.h"
#include "engine/data/type_registry.h"
#include "game/core/config/CustomTemplatesConfig.h"
#include "game/core/debug/ROOT_DebugManager.h"

namespace Root {

ENGINE_REGISTER(Root, CustomInputViewsConfig, engine::Component)

namespace {

constexpr std::string_view kInputView = "Root.InputView";
constexpr std::string_view kMechanicComponent = "Mechanics.MechanicComponent";

bool derivesFrom(const engine::Component& component, std::string_view baseName) {
    const engine::TypeInfo* info = engine::TypeRegistry::find(std::type_index(typeid(component)));
    if (!info) return false;
    if (info->fullName == baseName) return true;
    // The base classes are compared by registered full name, so this code needs no include of the
    // classes it looks for.
    const std::vector<std::string> chain = engine::TypeRegistry::baseChain(*info);
    return std::find(chain.begin(), chain.end(), baseName) != chain.end();
}

const engine::Component* firstDerivedFrom(const engine::GameObject& object, std::string_view baseName) {
    for (int i = 0; i < object.componentCount(); ++i) {
        const engine::Component* component = object.componentAt(i);
        if (component && derivesFrom(*component, baseName)) return component;
    }
    return nullptr;
}

bool isInside(const engine::GameObject& object, const engine::GameObject& root) {
    // Climbs the parent chain from the object itself, so the root counts as inside itself.
    for (const engine::GameObject* at = &object; at; at = at->parent()) {
        if (at == &root) return true;
    }
    return false;
}

std::string withoutSpaces(std::string text) {
    text.erase(std::remove(text.begin(), text.end(), ' '), text.end());
    return text;
}

}  // namespace

void CustomInputViewsConfig::Init() {
    for (const engine::Ptr<engine::GameObject>& customTemplate : customTemplates) {
        if (engine::GameObject* object = customTemplate.get()) {
            Apply(*object);
        } else {
            ROOT_DebugManager::ErrorPrompt(
                "CustomInputViewsConfig: a custom template reference is empty; it is skipped.");
        }
    }
}

void CustomInputViewsConfig::Apply(engine::GameObject& customTemplate) {
    // The UI manager keeps no registry of popups and menus yet, so a view has no target to replace.
    if (firstDerivedFrom(customTemplate, kInputView)) return;
    // Reached only without a view: a template carrying both kinds of component is left alone by
    // the return above.
    if (const engine::Component* modeComponent = firstDerivedFrom(customTemplate, kMechanicComponent)) {
        return ReplaceModeComponent(customTemplate, *modeComponent);
    }
    ROOT_DebugManager::ErrorPrompt("CustomInputViewsConfig: the new object's template " + customTemplate.name() +
                                   " has neither an InputView nor a MechanicComponent!");
}

void CustomInputViewsConfig::ReplaceModeComponent(engine::GameObject& customTemplate,
                                                  const engine::Component& modeComponent) {
    // Not null here: firstDerivedFrom returned this component only after finding its class in the
    // registry.
    const engine::TypeInfo* type = engine::TypeRegistry::find(std::type_index(typeid(modeComponent)));
    engine::GameObject* target = nullptr;
    for (engine::Component* candidate : engine::findObjectsOfType<engine::Component>(true)) {
        // The template carries the very component searched for, so without this skip it could be
        // picked as its own target.
        if (isInside(candidate->gameObject(), customTemplate)) continue;
        if (CustomTemplatesConfig::IsOfType(*candidate, *type)) {
            target = &candidate->gameObject();
            break;
        }
    }
    if (!target) return;

    // Parent and sibling index are read while the target still exists, so the copy lands in the
    // same place of the hierarchy.
    engine::InstantiateOptions placement;
    placement.parent = target->parent();
    placement.siblingIndex = target->siblingIndex();
    engine::GameObject* copy = engine::instantiate(customTemplate, placement);
    if (!copy) return;
    // A target named "Gear Box" gives a copy named "GearBox_Custom".
    copy->setName(withoutSpaces(target->name() + NEW_GAME_OBJECT_SUFFIX));
    copy->setActive(true);
    // Last, so a failed copy leaves the old object in place. The whole object goes, not just the
    // matched component.
    engine::destroy(*target);
}

}  // namespace Root
