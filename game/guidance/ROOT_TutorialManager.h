#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "game/data/ITutorials.h"
#include "game/guidance/ROOT_SpotLight.h"

namespace Root {

class ROOT_Tutorial;

// Starts tutorials on their trigger events and conditions.
class ROOT_TutorialManager : public engine::Component, public ITutorials {
public:
    // Called by start-up in the fixed manager order; nothing to prepare yet.
    virtual void Init() {}
    // The level's mode changed its tutorials' conditions; nothing to refresh yet.
    void Refresh() {}
    // Start-up calls it once the translations are loaded; no tutorial is kept yet.
    void ResetTutorials() override {}

    // The running tutorial, kept by whoever started it; none between tutorials.
    ROOT_Tutorial* CurrentTutorial() const { return _currentTutorial; }
    void SetCurrentTutorial(ROOT_Tutorial* tutorial) { _currentTutorial = tutorial; }
    // Ends the running tutorial at once: its current event finishes and none runs any more.
    void ForceFinishCurrentTutorial();
    // The tutorial spotlight; none until a tutorial lights an object.
    ROOT_SpotLight* SpotLightObject() const { return _spotLightObject.get(); }
    void SetSpotLightObject(ROOT_SpotLight* spotLight) { _spotLightObject = spotLight; }

private:
    ROOT_Tutorial* _currentTutorial = nullptr;
    engine::Ptr<ROOT_SpotLight> _spotLightObject;
};

}  // namespace Root
