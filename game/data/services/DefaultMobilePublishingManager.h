#pragma once

#include "game/data/services/ROOT_DefaultPublishingManager.h"

namespace Root {

// The publishing manager of mobile builds: the default one, with the place where ad mediation starts.
class DefaultMobilePublishingManager : public ROOT_DefaultPublishingManager {
public:
    void Init() override;

private:
    // No mediation service is linked into this build.
    void InitializeMediations() {}
};

}  // namespace Root
