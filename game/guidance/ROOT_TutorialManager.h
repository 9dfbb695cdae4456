#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "game/data/ITutorials.h"

namespace Root {

class ROOT_SpotLight;

// Starts tutorials on their trigger events and conditions.
class ROOT_TutorialManager : public engine::Component, public ITutorials {
public:
    engine::Ptr<ROOT_SpotLight> spotLightObject;  // the tutorial spotlight; may be absent

    // Called by start-up in the fixed manager order; nothing to prepare yet.
    virtual void Init() {}
    // The level's mode changed its tutorials' conditions; nothing to refresh yet.
    void Refresh() {}
    // Start-up calls it once the translations are loaded; no tutorial is kept yet.
    void ResetTutorials() override {}
    ROOT_SpotLight* SpotLightObject() const { return spotLightObject.get(); }

    void fields(engine::Fields& f) override;
};

}  // namespace Root
