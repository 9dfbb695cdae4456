#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/object.h"
#include "game/guidance/ROOT_Tutorial.h"

namespace engine {
class GameObject;
}

namespace Root {

class ROOT_Popup;
class TutorialDynamicObject;

// Points at objects found anywhere in the scene; nothing beyond the base.
class TutorialPointOnElement : public ROOT_Tutorial {
public:
    using ROOT_Tutorial::ROOT_Tutorial;
};

// A tutorial that explains a minigame; nothing beyond the base.
class TutorialMinigame : public ROOT_Tutorial {
public:
    using ROOT_Tutorial::ROOT_Tutorial;
};

// Points at objects inside the popup the row's parameter names.
class ROOT_TutorialShowOnPopup : public ROOT_Tutorial {
public:
    using ROOT_Tutorial::ROOT_Tutorial;

    // Also finds the popup; a missing one is logged.
    void Init(TutorialData data, ActivationHandler onActivation, ObjectHandler handleAction,
              ObjectHandler clearAction) override;
    // Searches the popup's descendants only.
    engine::GameObject* GetObjectToSelect(const std::string& name) override;

    ROOT_Popup* TargetPopup() const { return targetPopup.get(); }

protected:
    engine::Ptr<ROOT_Popup> targetPopup;
};

// Goes back from the named popup (its return action) and finishes at once.
class ROOT_ClosePopupTriggerAction : public ROOT_TutorialShowOnPopup {
public:
    using ROOT_TutorialShowOnPopup::ROOT_TutorialShowOnPopup;

    void Activate() override;
};

// Opens the popup the row's parameter names and finishes when any popup closes.
class ROOT_TutorialShowPopup : public ROOT_Tutorial {
public:
    using ROOT_Tutorial::ROOT_Tutorial;

    void Activate() override;
    void FinishCurrentEvent() override;

private:
    void OnPopupClosed(ROOT_Popup* popup);

    engine::Subscription _popupClosed;
};

// Shows nothing and finishes at once; its action flags still apply.
class TutorialDummy : public ROOT_Tutorial {
public:
    using ROOT_Tutorial::ROOT_Tutorial;

    void Activate() override;
};

// Blocks every input and is seen at once; it never finishes by itself, so it stays current until a close
// from outside or a forced finish.
class TutorialButtonBlocker : public ROOT_Tutorial {
public:
    using ROOT_Tutorial::ROOT_Tutorial;

    void Activate() override;
};

// Points at the location button its marker trigger hands over.
class TutorialLocationMarker : public ROOT_Tutorial {
public:
    using ROOT_Tutorial::ROOT_Tutorial;

    void InitTriggerEvent() override;
    // The handed-over object, while it lives, for the name it was handed over under; else the base search.
    engine::GameObject* GetObjectToSelect(const std::string& name) override;

    const AssignableObject& OrderObjectToSpotlight() const { return orderObjectToSpotlight; }

protected:
    AssignableObject orderObjectToSpotlight;
};

// A tutorial that remembers the objects it found for its row's names, each while it lives. What its
// trigger hands over under a name (a customer's order bubble) is kept apart: it only stands in when the
// kind finds nothing of that name itself, so a row naming a screen element lights that element.
class AssignedObjectsTutorial : public ROOT_Tutorial {
public:
    using ROOT_Tutorial::ROOT_Tutorial;

    void InitTriggerEvent() override;
    // Records the object under its name unless a live one is recorded already.
    void Record(const std::string& name, engine::GameObject* object);

protected:
    // The live object recorded under the name; a destroyed one is forgotten.
    engine::GameObject* Recorded(const std::string& name);
    // The live object the trigger last handed over under the name.
    engine::GameObject* HandedOver(const std::string& name) const;

    std::map<std::string, engine::Ptr<engine::GameObject>> _recorded;
    std::map<std::string, engine::Ptr<engine::GameObject>> _handedOver;
};

// Points at an object searched for inside the area the row's parameter names.
class TutorialPointOnExactElement : public AssignedObjectsTutorial {
public:
    using AssignedObjectsTutorial::AssignedObjectsTutorial;

    // Without a target nothing activates; the area's object for the first target is found beforehand.
    void HandleAction() override;
    // The recorded object (searched again in the area when it is gone) while active, else the base search.
    engine::GameObject* GetObjectToSelect(const std::string& name) override;

private:
    engine::GameObject* SearchArea() const;
    engine::GameObject* SearchAndRecord(const std::string& name);
};

// Points at UI elements found by name when its trigger fires, each kept while it lives.
class TutorialShowUIElement : public AssignedObjectsTutorial {
public:
    using AssignedObjectsTutorial::AssignedObjectsTutorial;

    void HandleAction() override;
    engine::GameObject* GetObjectToSelect(const std::string& name) override;
};

// Shows a prepared object of the map menu's tutorial objects and finishes on a click anywhere; a dynamic
// object among them flies away when it finishes.
class TutorialShowSceneObject : public ROOT_Tutorial {
public:
    using ROOT_Tutorial::ROOT_Tutorial;

    // Also finds the object named by the first target among the map menu's tutorial objects.
    void Init(TutorialData data, ActivationHandler onActivation, ObjectHandler handleAction,
              ObjectHandler clearAction) override;
    void Activate() override;
    // Only frees the input: bubbles, spotlight and time are none of its business.
    void CloseTutorial() override;
    void FinishCurrentEvent() override;

    engine::GameObject* ObjectToShow() const { return objectToShow.get(); }
    TutorialDynamicObject* DynamicObject() const { return dynamicObject.get(); }

protected:
    engine::Ptr<engine::GameObject> objectToShow;
    engine::Ptr<TutorialDynamicObject> dynamicObject;  // shown through its own Show, hidden at the finish
};

}  // namespace Root
