#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/object.h"
#include "game/guidance/ROOT_TutorialTriggerEvent.h"
#include "game/guidance/TutorialData.h"
#include "game/ui/input/ROOT_ClickCallback.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace Root {

// One tutorial built from a row of the tutorial sheet: once its trigger fires it asks to be activated;
// activated, it shows its bubbles, lights its targets with the spotlight and hooks them (or the whole
// screen) so that the player's click finishes it. Kinds of the framework and of the modes derive from it.
// Whoever builds it from the sheet owns it through a shared pointer; the tutorial manager and actions
// kept elsewhere hold it weakly.
class ROOT_Tutorial : public std::enable_shared_from_this<ROOT_Tutorial> {
public:
    // Asks the tutorial manager to activate this tutorial.
    using ActivationHandler = std::function<void(ROOT_Tutorial&)>;
    // Hooks (or unhooks) one lit target so that its click finishes the tutorial.
    using ObjectHandler = std::function<void(ROOT_Tutorial&, engine::GameObject*)>;

    static inline const std::string BLOCK_MOVEMENT = "blockMovement";
    static inline const std::string SKIP_CLICK = "skipClick";
    static inline const std::string BLOCK_TIMELINE = "blockTimeline";
    static inline const std::string NO_POINTER = "noPointer";
    static inline const std::string START_TUTORIAL_CHAIN = "startTutorialChain";
    static inline const std::string FINISH_TUTORIAL_CHAIN = "finishTutorialChain";
    static inline const std::string ALLOW_ONLY_SETTINGS_BEFORE_TUTORIAL = "allowOnlySettingsBeforeTutorial";
    static inline const std::string ALLOW_ONLY_SETTINGS_AFTER_TUTORIAL = "allowOnlySettingsAfterTutorial";
    static constexpr float DEFAULT_SPOTLIGHT_RADIUS = 300;

    explicit ROOT_Tutorial(std::string id = {}) { _data.ID = std::move(id); }
    // Lets go of the buttons it still listens to.
    virtual ~ROOT_Tutorial();

    // Keeps the row's data, its trigger "delay" and the handlers, initialises the trigger and subscribes
    // it unless the selected slot has seen the tutorial.
    virtual void Init(TutorialData data, ActivationHandler onActivation, ObjectHandler handleAction,
                      ObjectHandler clearAction);
    // Initialises the trigger, when there is one, to run HandleAction.
    virtual void InitTriggerEvent();
    // The trigger fired: asks for activation unless seen, already prepared or a condition does not hold.
    virtual void HandleAction();
    // Shows the bubbles and lights and hooks the targets; without a target found, a click anywhere goes on.
    virtual void Activate();
    // Call onHandleAction / onClearAction with this tutorial and the object, when set.
    virtual void HandeSceneObjectAction(engine::GameObject* object);
    virtual void HandeSceneObjectActionClear(engine::GameObject* object);
    // The scene object a row's object name stands for: an active object of that name, or none.
    virtual engine::GameObject* GetObjectToSelect(const std::string& name);
    // The object of that name among the area's descendants; none without an area.
    virtual engine::GameObject* TryGetCloseSceneObjectFromName(const engine::GameObject* searchArea,
                                                              const std::string& name);
    // The player went on: the trigger is let go, the tutorial closed, the "after" input block applied and
    // TutorialEventFinished raised, so the manager saves it as seen.
    virtual void FinishCurrentEvent();
    // Takes everything the tutorial shows off the screen without counting it as seen.
    virtual void CloseTutorial();
    // Forgets the hooked targets, re-reads the seen state, resubscribes the trigger unless seen and drops
    // the prepared mark.
    void Refresh();
    void UnsubscribeFromEvents();

    const TutorialData& Data() const { return _data; }
    const std::string& ID() const { return _data.ID; }
    float TriggerDelay() const { return _triggerDelay; }
    const std::vector<engine::Ptr<engine::GameObject>>& ObjectsToSelect() const { return _objectsToSelect; }
    // Every condition checks true; true without conditions. Asked anew each time.
    bool ConditionsMet() const;
    bool CheckForTutorialAction(const std::string& action) const;
    bool IsTutorialChainStart() const { return CheckForTutorialAction(START_TUTORIAL_CHAIN); }
    bool IsTutorialChainFinish() const { return CheckForTutorialAction(FINISH_TUTORIAL_CHAIN); }
    // No target, or the last one no longer exists.
    bool IsObjectToSelectNull() const;
    // At least one target, all of them active in the scene.
    bool IsObjectToSelectActive() const;
    // The kind cell, the id and the trigger's name.
    std::string ToString() const;
    // The bubbles shown at activation, until the tutorial closes.
    const std::vector<engine::Ptr<engine::GameObject>>& TutorialBubbles() const { return _tutorialBubbles; }
    // The action a click on the input blocker's own button runs to finish this tutorial.
    const ClickAction& FinishCurrentEventClickAction() const { return _finishCurrentEventClickAction; }

    ROOT_TutorialTriggerEvent* TriggerEvent() const { return _data.TriggerEvent; }
    void SetTriggerEvent(std::unique_ptr<ROOT_TutorialTriggerEvent> triggerEvent);

    // Every click goes to the input blocker's own button, which finishes this tutorial.
    void FinishOnAnyClick();
    // The click-to-continue popup at the first bubble, when there is one.
    void ShowClickToContinuePopup();
    // A button's click finishes this tutorial (once per button however often it is hooked), until unhooked.
    void HookButton(engine::Button& button);
    void UnhookButton(engine::Button& button);

    bool PreparedForActivation = false;
    std::vector<engine::Ptr<engine::GameObject>> _objectsToSelect;
    bool _seen = false;

protected:
    // Bubbles of the row on the tutorial bubble canvas, drawn with the spotlight.
    void ShowBubbles();
    void DisableCurrentHint() const;
    // Lights the row's targets found in the scene, in order, and returns them; a missing one is logged.
    std::vector<engine::Ptr<engine::GameObject>> SetSpotlightToSceneObjects();
    // A click anywhere finishes the tutorial; the continue popup sits at the first bubble.
    void StartClickToContinue();
    // The selected slot has seen the tutorial's id.
    bool SeenInSlot() const;

    TutorialData _data;
    ActivationHandler _onActivationTrigger;
    ObjectHandler onHandleAction;
    ObjectHandler onClearAction;

private:
    struct ButtonHook {
        engine::Ptr<engine::Button> button;
        engine::EventToken token;
    };

    void RemoveBubbles();
    void ResetSpotlight() const;

    float _triggerDelay = 0;
    std::vector<engine::Ptr<engine::GameObject>> _tutorialBubbles;
    ClickAction _finishCurrentEventClickAction;
    std::vector<ButtonHook> _buttonHooks;
    std::unique_ptr<ROOT_TutorialTriggerEvent> _triggerEvent;
};

}  // namespace Root
