#pragma once

#include "engine/core/component.h"

namespace Root {

// Music, ambience and sound playback.
class ROOT_AudioManager : public engine::Component {
public:
    // Called by start-up in the fixed manager order; nothing to prepare yet.
    virtual void Init() {}
};

}  // namespace Root
