#pragma once

#include <string>

#include "engine/base/text.h"
#include "engine/core/component.h"
#include "engine/data/fields.h"

namespace Root {

// Base of the staged achievements. So far only its title.
class ROOT_Achievement : public engine::Component {
public:
    std::string title;

    void fields(engine::Fields& f) override { f("title", title); }
    std::string TrimmedTitle() const { return engine::trim(title); }
};

}  // namespace Root
