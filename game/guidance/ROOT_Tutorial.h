#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/object.h"
#include "game/guidance/ROOT_TutorialTriggerEvent.h"
#include "game/guidance/TutorialData.h"

namespace engine {
class GameObject;
}

namespace Root {

// One tutorial built from a row of the tutorial sheet: its data, the objects it highlights and the
// handlers the mode gives it; kinds of the modes derive from it. Whoever builds it from the sheet owns it
// through a shared pointer; the tutorial manager and actions kept elsewhere hold it weakly.
class ROOT_Tutorial : public std::enable_shared_from_this<ROOT_Tutorial> {
public:
    // Called when the tutorial starts.
    using ActivationHandler = std::function<void(ROOT_Tutorial&)>;
    // Called with each object the tutorial highlights, to act on it and to clear it afterwards.
    using ObjectHandler = std::function<void(ROOT_Tutorial&, engine::GameObject*)>;

    static inline const std::string START_TUTORIAL_CHAIN = "startTutorialChain";
    static inline const std::string FINISH_TUTORIAL_CHAIN = "finishTutorialChain";

    explicit ROOT_Tutorial(std::string id = {}) { _data.ID = std::move(id); }
    virtual ~ROOT_Tutorial() = default;

    const std::string& ID() const { return _data.ID; }
    const TutorialData& Data() const { return _data; }

    virtual void Init(TutorialData data, ActivationHandler onActivation, ObjectHandler handleAction,
                      ObjectHandler clearAction);
    // Starts the tutorial through its activation handler.
    virtual void Activate();
    // Acts on every object to select; the tutorial is then prepared for activation. Nothing once seen,
    // while already prepared or while its conditions are not met.
    virtual void HandleAction();
    // Clears every object to select; the tutorial counts as seen and tells the event bus.
    virtual void FinishCurrentEvent();
    // Taken off the screen without counting as seen: its objects are cleared and it is no longer prepared.
    virtual void CloseTutorial();
    // The scene object a row's object name stands for: an active object of that name, or none.
    virtual engine::GameObject* GetObjectToSelect(const std::string& name);
    // Initialises the trigger, when there is one, to run HandleAction.
    virtual void InitTriggerEvent();

    ROOT_TutorialTriggerEvent* TriggerEvent() const { return _triggerEvent.get(); }
    void SetTriggerEvent(std::unique_ptr<ROOT_TutorialTriggerEvent> triggerEvent) {
        _triggerEvent = std::move(triggerEvent);
    }

    bool ConditionsMet = false;
    bool PreparedForActivation = false;
    std::vector<engine::Ptr<engine::GameObject>> _objectsToSelect;
    bool _seen = false;

protected:
    TutorialData _data;

private:
    ActivationHandler _onActivation;
    ObjectHandler _handleAction;
    ObjectHandler _clearAction;
    std::unique_ptr<ROOT_TutorialTriggerEvent> _triggerEvent;
};

}  // namespace Root
