#pragma once

#include "engine/core/component.h"

namespace Root {

// The chosen language with its sprites and fonts.
class ROOT_LanguageManager : public engine::Component {
public:
    // Called by start-up in the fixed manager order; nothing to prepare yet.
    virtual void Init() {}
};

}  // namespace Root
