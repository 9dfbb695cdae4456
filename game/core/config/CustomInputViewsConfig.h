#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ptr_field.h"

namespace Root {

// Replaces popups, menus and game mode components by custom templates at start-up. Templates are kept
// as inactive objects of the "config" scene.
class CustomInputViewsConfig : public engine::Component {
public:
    static constexpr const char* NEW_GAME_OBJECT_SUFFIX = "_Custom";

    std::vector<engine::Ptr<engine::GameObject>> customTemplates;

    void fields(engine::Fields& f) override { f("customTemplates", customTemplates); }

    // Applies each template in order; one carrying neither a navigable view nor a game mode component
    // is reported and skipped.
    virtual void Init();

private:
    void Apply(engine::GameObject& customTemplate);
    void ReplaceModeComponent(engine::GameObject& customTemplate, const engine::Component& modeComponent);
};

}  // namespace Root
