#pragma once

#include <functional>
#include <string>

#include "engine/core/object.h"
#include "game/guidance/TutorialData.h"

namespace engine {
class GameObject;
}

namespace Root {

// A scene object a trigger found for one of its tutorial's objects to select, under that object's name.
struct AssignableObject {
    std::string TargetObjectToSelectName;
    engine::Ptr<engine::GameObject> ObjectToSelect;
};

// Base of the named events that start a tutorial: it listens to a moment of play while assigned and then
// runs its tutorial's trigger action. The cell's "param" and "value" keys tune what it waits for.
class ROOT_TutorialTriggerEvent {
public:
    using TriggerAction = std::function<void()>;
    using AssignHandler = std::function<void(const AssignableObject&)>;

    virtual ~ROOT_TutorialTriggerEvent() = default;

    virtual void Init(TriggerAction action, const TutorialData& data);
    // The form for tutorial kinds that take the objects the trigger finds.
    virtual void Init(TriggerAction action, AssignHandler assignAction, const TutorialData& data);
    // Subscribe and unsubscribe the listener; a base trigger listens to nothing.
    virtual void AssignEvent() {}
    virtual void UnAssignEvent() {}

    // Runs the trigger action, when there is one.
    void HandleAction();
    // The assign action, or none.
    const AssignHandler& AssignAction() const { return _assignAction; }
    const TutorialData& Data() const { return _tutorialData; }
    // The trigger cell's value under that key; empty when absent.
    std::string GetTriggerEventParam(const std::string& paramName) const;

protected:
    TutorialData _tutorialData;
    std::string eventParam;  // the cell's "param", empty when absent
    std::string eventValue;  // the cell's "value", empty when absent

private:
    // Both forms share it; the one-action form must not reach an override of the other.
    void Store(TriggerAction action, AssignHandler assignAction, const TutorialData& data);

    TriggerAction _triggerAction;
    AssignHandler _assignAction;
};

}  // namespace Root
