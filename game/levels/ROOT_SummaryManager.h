#pragma once

#include "engine/core/component.h"

namespace Root {

// Shows the summary popup after a level.
class ROOT_SummaryManager : public engine::Component {
public:
    // Called by start-up in the fixed manager order; nothing to prepare yet.
    virtual void Init() {}
};

}  // namespace Root
