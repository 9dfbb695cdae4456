#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "game/data/services/ITutorials.h"
#include "game/guidance/ROOT_SpotLight.h"

namespace engine {
class GameObject;
}

namespace Root {

class ROOT_Tutorial;

// Starts tutorials on their trigger events and conditions.
class ROOT_TutorialManager : public engine::Component, public ITutorials {
public:
    // A mode's level-specific events: the call that registers them with AddSpecificEvent, and whether one
    // of them still holds its tutorial back.
    struct SpecificEventsProvider {
        void (*SetSpecificEvents)() = nullptr;
        bool (*IsEventRunning)() = nullptr;
    };
    // Called once per mode from a static initialiser; true, so it can initialise a constant.
    static bool RegisterSpecificEventsProvider(SpecificEventsProvider provider);

    // Called by start-up in the fixed manager order; ends by letting every mode register its specific
    // events.
    virtual void Init();
    // The level's mode changed its tutorials' conditions; nothing to refresh yet.
    void Refresh() {}
    // Start-up calls it once the translations are loaded; no tutorial is kept yet.
    void ResetTutorials() override {}
    bool DuringTutorial() const override { return CurrentTutorial() != nullptr; }

    // Adds an action that runs once just before the tutorial of that unique id activates; actions of one
    // id run together, in the order added.
    void AddSpecificEvent(const std::string& tutorialId, std::function<void()> action);
    bool HasSpecificEvent(const std::string& tutorialId) const { return _specificEvents.count(tutorialId) > 0; }
    // A step routine: runs and forgets the tutorial's specific event, when it has one, then waits while a
    // mode reports its event still running.
    engine::Routine RunSpecificEvent(std::string tutorialId);
    static bool SpecificEventRunning();

    // The running tutorial, owned by whoever built it; none between tutorials or once it is discarded.
    ROOT_Tutorial* CurrentTutorial() const { return _currentTutorial.lock().get(); }
    void SetCurrentTutorial(const std::shared_ptr<ROOT_Tutorial>& tutorial) { _currentTutorial = tutorial; }
    // Ends the running tutorial at once: its step is finished, it counts as finished on this level and the
    // gameplay input blocker is hidden. Nothing without a running tutorial.
    void ForceFinishCurrentTutorial();
    // Ids of the tutorials finished on this level, in the order finished.
    std::vector<std::string>& FinishedTutorialsOnLevel() { return _finishedTutorialsOnLevel; }
    const std::vector<std::string>& FinishedTutorialsOnLevel() const { return _finishedTutorialsOnLevel; }
    // The tutorial spotlight; none until a tutorial lights an object.
    ROOT_SpotLight* SpotLightObject() const { return _spotLightObject.get(); }
    void SetSpotLightObject(ROOT_SpotLight* spotLight) { _spotLightObject = spotLight; }

    // The default handling of an object a tutorial step selects, for objects no mode handles; nothing yet.
    virtual void HandleObjectAction(ROOT_Tutorial& tutorial, engine::GameObject* object);
    virtual void HandleObjectClear(ROOT_Tutorial& tutorial, engine::GameObject* object);

    void fields(engine::Fields& f) override;

private:
    static std::vector<SpecificEventsProvider>& SpecificEventsProviders();

    std::map<std::string, std::vector<std::function<void()>>> _specificEvents;
    std::weak_ptr<ROOT_Tutorial> _currentTutorial;
    engine::Ptr<ROOT_SpotLight> _spotLightObject;
    std::vector<std::string> _finishedTutorialsOnLevel;
};

}  // namespace Root
