#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/data/type_registry.h"
#include "game/core/config/CustomTemplate.h"

namespace Root {

// Replaces objects of the loaded scenes by custom templates at start-up, so a game can restyle
// framework pieces without changing them.
class CustomTemplatesConfig : public engine::Component {
public:
    static constexpr const char* NEW_GAME_OBJECT_SUFFIX = "_Custom";

    std::vector<CustomTemplate> customTemplates;

    void fields(engine::Fields& f) override { f("customTemplates", customTemplates); }

    const std::vector<CustomTemplate>& CustomTemplates() const { return customTemplates; }

    // Checks and applies each entry in order; a faulty entry is reported and skipped.
    virtual void Init();

    // The class registered under exactly this name (qualified, or its simple name); never a partial
    // match. nullptr, logged, when there is none.
    static const engine::TypeInfo* TypeByName(std::string_view name);
    // True when the component's class is the type or derives from it.
    static bool IsOfType(const engine::Component& component, const engine::TypeInfo& type);
    // First component of the type on an active object of the loaded scenes.
    static engine::Component* FindComponentOfType(const engine::TypeInfo& type);

private:
    void Apply(const CustomTemplate& entry);
};

}  // namespace Root
