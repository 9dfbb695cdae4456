#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "game/data/services/ITutorials.h"
#include "game/guidance/ROOT_SpotLight.h"
#include "game/guidance/ROOT_Tutorial.h"

namespace engine {
class GameObject;
}

namespace Mechanics {
class ITutorialManager;
}

namespace Root {

class ROOT_TutorialTriggerEventManager;
class TutorialsSheet;
struct TutorialsSheetData;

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

    ROOT_TutorialManager();
    ~ROOT_TutorialManager() override;

    // Called by start-up in the fixed manager order: listens to level ends and finished tutorials, takes
    // the slot's tutorial switch, creates the spotlight and lets every mode register its specific events.
    virtual void Init();
    // Every tutorial built: it forgets its hooked targets, re-reads its seen state, subscribes its trigger
    // again unless seen and drops its prepared mark (a level restarts).
    void Refresh();
    // Builds every tutorial afresh from the sheets (a slot was prepared, start-up reloads them): the old
    // ones stop listening first. A pending activation and the current tutorial are left as they are.
    void ResetTutorials() override;
    // The framework's sheet first, then each mode's sheet, in the modes' order, with its tutorial manager.
    void InitTutorials();
    // One tutorial per row of the sheet, in its row order; a row whose trigger or kind no factory knows is
    // reported and skipped. currentMechanicTutorialManager: the mode's, whose triggers, kinds and object
    // handling come first; none for the framework's sheet.
    void InitTutorials(const TutorialsSheet& tutorialsSheet,
                       Mechanics::ITutorialManager* currentMechanicTutorialManager);
    // The framework's trigger factory, made anew by every rebuild.
    std::unique_ptr<ROOT_TutorialTriggerEventManager> TriggerEventManager;
    // An activation is pending, a tutorial is shown or a chain runs.
    bool DuringTutorial() const override { return TutorialActive() || TutorialChainActive; }
    // An activation is pending or a tutorial is shown.
    bool TutorialActive() const { return _activationRoutine.isRunning() || CurrentTutorial() != nullptr; }

    // Whether event tutorials may activate: the settings switch.
    bool AllowTutorials = true;
    void ToggleTutorials(bool value) override { AllowTutorials = value; }
    bool TutorialChainActive = false;

    // The tutorial asks to activate: input is blocked and, after its trigger's "delay" in game time, it
    // becomes the current one and is activated. A newer request replaces a pending one, whose tutorial
    // then counts as not prepared, so two tutorials never both activate.
    void OnActivateTutorialEvent(const std::shared_ptr<ROOT_Tutorial>& tutorial);
    // A tutorial finished its step: saved as seen, or kept until its chain finishes.
    void OnTutorialEventFinished(ROOT_Tutorial* tutorial);
    // Clears the current tutorial when it is that one.
    void TutorialClosed(const ROOT_Tutorial* tutorial);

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
    // Ends tutorials at once (a level ends or is left): a pending activation is dropped, the current
    // tutorial is closed without counting as seen, the input is freed and an unfinished chain is
    // forgotten unsaved, so it plays again later.
    void ForceFinishCurrentTutorial();
    // Ids of the chain's tutorials finished but not yet saved, in the order finished.
    std::vector<std::string>& FinishedTutorialsOnLevel() { return _finishedTutorialsOnLevel; }
    const std::vector<std::string>& FinishedTutorialsOnLevel() const { return _finishedTutorialsOnLevel; }
    // The tutorial spotlight, created at Init from the UI manager's template; none without a template.
    ROOT_SpotLight* SpotLightObject() const { return _spotLightObject.get(); }
    void SetSpotLightObject(ROOT_SpotLight* spotLight) { _spotLightObject = spotLight; }

    // Tutorial kind ids of the framework, as the sheet's kind cell names them before "(".
    static constexpr const char* SHOW_ON_POPUP_TUTORIAL_ID = "tut_ShowOnPopup";
    static constexpr const char* SHOW_UI_ELEMENT_ID = "tut_ShowUIElement";
    static constexpr const char* POINT_ON_ELEMENT_ID = "tut_PointOnElement";
    static constexpr const char* POINT_ON_EXACT_ELEMENT_ID = "tut_PointOnExactElement";
    static constexpr const char* MINIGAME_ID = "tut_Minigame";
    static constexpr const char* SHOW_LOCATION_MARKER_ID = "tut_ShowMarker";
    static constexpr const char* SHOW_SCENEOBJECT_ID = "tut_ShowSceneObject";
    static constexpr const char* POPUP_CLOSE_TRIGGER_ACTION_ID = "tut_ClosePopup";
    static constexpr const char* TUTORIAL_DUMMY_ID = "tut_TutorialDummy";
    static constexpr const char* TUTORIAL_BUTTON_BLOCKER_ID = "tut_TutorialButtonBlock";
    static constexpr const char* SHOW_POPUP_TUTORIAL_ID = "tut_ShowPopup";

    // Every tutorial built, framework rows first.
    std::vector<std::shared_ptr<ROOT_Tutorial>> _tutorials;

    // A new tutorial of the framework's kind for the id (exact, case-sensitive); none for any other.
    virtual std::shared_ptr<ROOT_Tutorial> GetTutorialInstanceByID(const std::string& tutorialId);

    // The default hook of a lit target no mode handles: its own button, else its click callback, becomes
    // the one way through the input blocker and its click finishes the tutorial; any other object makes
    // a click anywhere finish it, with the continue popup at the first bubble.
    virtual void HandleObjectAction(ROOT_Tutorial& tutorial, engine::GameObject* object);
    // Undoes HandleObjectAction on the same object.
    virtual void HandleObjectClear(ROOT_Tutorial& tutorial, engine::GameObject* object);
    // Both as handlers a tutorial keeps; held weakly, they do nothing once this component is gone.
    ROOT_Tutorial::ObjectHandler ObjectActionHandler() const;
    ROOT_Tutorial::ObjectHandler ObjectClearHandler() const;

    void fields(engine::Fields& f) override;

protected:
    virtual void InitTriggerEventManager();

private:
    using ObjectHandlerMethod = void (ROOT_TutorialManager::*)(ROOT_Tutorial&, engine::GameObject*);

    ROOT_Tutorial::ObjectHandler BoundTo(ObjectHandlerMethod method) const;
    static std::vector<SpecificEventsProvider>& SpecificEventsProviders();
    void CreateTutorialSpotlight();
    engine::Routine WaitUntilContentLoadAndActivate(std::weak_ptr<ROOT_Tutorial> tutorial, double delay);
    // Stops a pending activation: its tutorial is no longer prepared and the input is freed.
    void StopPendingActivation();
    void OnLevelFinished(const std::string& levelID);

    // Builds the tutorial of one row; none when the row cannot be built.
    std::shared_ptr<ROOT_Tutorial> BuildTutorial(const TutorialsSheet& sheet, const TutorialsSheetData& row,
                                                 Mechanics::ITutorialManager* mode);

    std::map<std::string, std::vector<std::function<void()>>> _specificEvents;
    std::weak_ptr<ROOT_Tutorial> _currentTutorial;
    engine::Ptr<ROOT_SpotLight> _spotLightObject;
    std::vector<std::string> _finishedTutorialsOnLevel;
    engine::RoutineHandle _activationRoutine;
    std::weak_ptr<ROOT_Tutorial> _pendingTutorial;
    std::vector<engine::Subscription> _subscriptions;
};

}  // namespace Root
