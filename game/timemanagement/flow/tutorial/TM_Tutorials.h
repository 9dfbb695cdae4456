#pragma once

#include <map>
#include <string>

#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "game/guidance/ROOT_Tutorial.h"

namespace engine {
class GameObject;
}

namespace TimeManagement {

// Base of the mode's tutorial kinds.
class TM_Tutorial : public Root::ROOT_Tutorial {
public:
    using ROOT_Tutorial::ROOT_Tutorial;
};

// A tutorial that points at a customer's order bubble: its trigger hands over the bubble it finds, which
// stands in for the row's object of that name until the bubble goes.
class TutorialShowElementOnOrder : public TM_Tutorial {
public:
    using TM_Tutorial::TM_Tutorial;

    // Initialises the trigger with AssignObjectAndHandle as its assign action.
    void InitTriggerEvent() override;
    // The object handed over under the name while it lives (a destroyed one is forgotten), else the scene
    // object of that name.
    engine::GameObject* GetObjectToSelect(const std::string& name) override;
    // Stores the object under its name, replacing an earlier one.
    void AssignObjectAndHandle(const Root::AssignableObject& assignable);

private:
    std::map<std::string, engine::Ptr<engine::GameObject>> _orderObjectsToSelect;
};

// The level-specific events of the mode's tutorials, run just before their tutorial activates. While one
// is running the tutorial waits.
class TM_TutorialSpecificEvents {
public:
    static inline bool IsEventRunning = false;

    // Registers every event with the framework's tutorial manager, by its tutorial's unique id.
    static void SetSpecificEvents();
    // The running event is over.
    static void Activate();
    // Ends the running event after that many seconds of game time.
    static void WaitAndActivate(float seconds);
    static engine::Routine WaitForSecondsAndActivate(float seconds);

private:
    static void playEpisode1_tut2a_Event();
};

}  // namespace TimeManagement
