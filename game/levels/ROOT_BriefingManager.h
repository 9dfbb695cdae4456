#pragma once

#include "engine/core/component.h"

namespace Root {

// Shows the briefing popup before a level.
class ROOT_BriefingManager : public engine::Component {
public:
    // Called by the registry once per found component, on its first request.
    virtual void Init() {}
};

}  // namespace Root
