#pragma once

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/ptr_field.h"
#include "engine/data/fields.h"

namespace Root {

// One replacement of the custom templates configuration: the template to place, and the registered
// names of the class it replaces (OryginalScript) and of the class holding the reference (ParentScript).
struct CustomTemplate : engine::Reflected {
    engine::Ptr<engine::GameObject> NewTemplate;
    std::string ParentScript;
    std::string OryginalScript;

    void fields(engine::Fields& f) override {
        f("NewTemplate", NewTemplate)("ParentScript", ParentScript)("OryginalScript", OryginalScript);
    }
};

}  // namespace Root
