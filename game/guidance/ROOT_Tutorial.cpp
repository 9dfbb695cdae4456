/*
 * Runs one tutorial from its trigger to its end. Init ties the trigger event to HandleAction,
 * which calls the activation handler if the tutorial is unseen, not yet prepared and its
 * conditions hold. Activate shows the bubbles, lights the targets and waits for either a click
 * anywhere or whatever the action handler sets up on the targets. FinishCurrentEvent then detaches
 * the trigger, closes everything and reports the end. The spotlight, input blocker and continue
 * popup are reached through the managers and not owned here, so closing has to put them back.
 */
#include "game/guidance/ROOT_Tutorial.h"

#include <algorithm>
#include <cmath>

#include "engine/base/log.h"
#include "engine/base/numbers.h"
#include "engine/core/find.h"
#include "engine/core/game_object.h"
#include "engine/media/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "game/content/IBubbleCanvas.h"
#include "game/content/ROOT_CameraManager.h"
#include "game/core/managers/Managers.h"
#include "game/core/managers/ROOT_EventManager.h"
#include "game/core/managers/ROOT_TimeManager.h"
#include "game/core/util/Extensions.h"
#include "game/data/profile/ROOT_PlayerProfile.h"
#include "game/data/services/ITranslations.h"
#include "game/guidance/ROOT_SpotLight.h"
#include "game/guidance/ROOT_TutorialManager.h"
#include "game/guidance/TutorialCondition.h"
#include "game/ui/hints/ROOT_HintManager.h"
#include "game/ui/input/ROOT_InputBlocker.h"
#include "game/ui/input/ROOT_InputManager.h"
#include "game/ui/manager/ROOT_UIManager.h"
#include "game/ui/menus/ROOT_IngameMenu.h"
#include "game/ui/popups/ROOT_Popup.h"

namespace Root {

namespace {

ROOT_SpotLight* SpotLight() {
    const ROOT_TutorialManager* manager = Managers::TutorialManager();
    return manager ? manager->SpotLightObject() : nullptr;
}

ROOT_InputBlocker* Blocker() { return ROOT_InputManager::GeneralInputBlocker(); }

void SetTutorialTime(bool on) {
    if (ROOT_TimeManager* time = Managers::TimeManager()) time->TimeScaleTutorial(on);
}

void SetTutorialBlock(bool block) {
    if (ROOT_InputManager* input = Managers::InputManager()) input->SetTutorialBlock(block);
}

// Where a target's light goes: its world point moved by the row's offset, on the screen of the camera
// that draws it. A canvas's element is placed by its canvas (an overlay canvas's world is the screen
// already); the camera manager's UI camera falls back to the main one, so it is asked only when assigned.
engine::Vector3 ScreenPointOf(const engine::GameObject& target, const TutorialObjectToSpotlight& entry) {
    // The offset is added in world units before projection: a target at (2, 3) with offsets 0.5
    // and -1 is projected from (2.5, 2).
    engine::Vector3 point = target.transform().position() + engine::Vector3{entry.SpotlightXOffset, entry.SpotlightYOffset, 0};
    point.z = -9;
    engine::Canvas* canvas = target.getComponentInParent<engine::Canvas>(true);
    if (canvas) canvas = canvas->rootCanvas();
    if (canvas) {
        const engine::Vector2 screen = engine::RectTransformUtility::worldToScreenPoint(canvas->eventCamera(), point);
        return {screen.x, screen.y, point.z};
    }
    const ROOT_CameraManager* cameras = Managers::CameraManager();
    const engine::Camera* ui = cameras ? cameras->uiCamera.get() : nullptr;
    const engine::Camera* camera = ui && Extensions::IsObjectOnUI(&target) ? ui : (cameras ? cameras->GameplayCamera() : nullptr);
    return camera ? camera->worldToScreenPoint(point) : point;
}

// The search light of that index, made when the spotlight has fewer.
engine::GameObject* SearchLight(ROOT_SpotLight& spotLight, size_t index) {
    // Asking for index 2 with one light in the list makes two clones. A failed creation returns at
    // once, as the list would not grow and the loop would not end.
    while (spotLight.AvailableSearchLights.size() <= index) {
        if (!spotLight.CreateSearchLight()) return nullptr;
    }
    return spotLight.AvailableSearchLights[index].get();
}

}  // namespace

ROOT_Tutorial::~ROOT_Tutorial() {
    // Buttons can outlive the tutorial, so the listeners still hooked are taken off here.
    for (const ButtonHook& hook : _buttonHooks) {
        if (engine::Button* button = hook.button.get()) button->onClick.removeListener(hook.token);
    }
}

void ROOT_Tutorial::Init(TutorialData data, ActivationHandler onActivation, ObjectHandler handleAction,
                         ObjectHandler clearAction) {
    // Read before data is moved from. A trigger given through SetTriggerEvent is owned here and
    // wins over the one in the data.
    ROOT_TutorialTriggerEvent* trigger = _triggerEvent ? _triggerEvent.get() : data.TriggerEvent;
    _data = std::move(data);
    _data.TriggerEvent = trigger;
    const auto delay = _data.TriggerEventParams.find("delay");
    // A missing or unreadable delay counts as 0, while "1.5" gives 1.5 seconds.
    const float seconds = delay == _data.TriggerEventParams.end() ? 0 : engine::parseFloat32Invariant(delay->second).value_or(0);
    // "inf" would hold the input blocked for good.
    _triggerDelay = std::isfinite(seconds) ? seconds : 0;
    // The action holds the tutorial weakly, so a hooked button neither keeps it alive nor calls
    // into a destroyed one. This needs a shared_ptr to own the tutorial before Init; otherwise the
    // weak pointer is empty and clicks do nothing.
    std::weak_ptr<ROOT_Tutorial> self = weak_from_this();
    _finishCurrentEventClickAction = [self] {
        if (const std::shared_ptr<ROOT_Tutorial> alive = self.lock()) alive->FinishCurrentEvent();
    };
    _onActivationTrigger = std::move(onActivation);
    onHandleAction = std::move(handleAction);
    onClearAction = std::move(clearAction);
    InitTriggerEvent();
    // _seen still holds the value from before this Init, so a tutorial seen earlier is detached
    // first. The slot is then read afresh, and only an unseen tutorial is attached.
    if (_seen) UnsubscribeFromEvents();
    _seen = SeenInSlot();
    if (!_seen && TriggerEvent()) TriggerEvent()->AssignEvent();
}

void ROOT_Tutorial::SetTriggerEvent(std::unique_ptr<ROOT_TutorialTriggerEvent> triggerEvent) {
    _triggerEvent = std::move(triggerEvent);
    // The data holds a plain pointer, so it must follow the owner at once: the assignment above
    // destroys the previous trigger.
    _data.TriggerEvent = _triggerEvent.get();
}

void ROOT_Tutorial::InitTriggerEvent() {
    if (ROOT_TutorialTriggerEvent* trigger = TriggerEvent()) trigger->Init([this] { HandleAction(); }, _data);
}

bool ROOT_Tutorial::SeenInSlot() const {
    const ROOT_PlayerProfile* profile = Managers::PlayerProfile();
    if (!profile) return false;
    const std::vector<std::string>& seen = profile->SeenTutorials();
    return std::find(seen.begin(), seen.end(), ID()) != seen.end();
}

bool ROOT_Tutorial::ConditionsMet() const {
    // A null condition counts as met, and so does an empty list.
    return std::all_of(_data.Conditions.begin(), _data.Conditions.end(),
                       [](const std::shared_ptr<TutorialCondition>& condition) { return !condition || condition->Check(); });
}

bool ROOT_Tutorial::CheckForTutorialAction(const std::string& action) const {
    return std::find(_data.Actions.begin(), _data.Actions.end(), action) != _data.Actions.end();
}

// Looks at the last target only, whereas IsObjectToSelectActive asks all of them.
bool ROOT_Tutorial::IsObjectToSelectNull() const { return _objectsToSelect.empty() || !_objectsToSelect.back(); }

bool ROOT_Tutorial::IsObjectToSelectActive() const {
    // all_of is true for an empty list, so without this check a tutorial with no targets would
    // count as having active ones.
    if (_objectsToSelect.empty()) return false;
    return std::all_of(_objectsToSelect.begin(), _objectsToSelect.end(),
                       [](const engine::Ptr<engine::GameObject>& object) { return object && object->activeInHierarchy(); });
}

std::string ROOT_Tutorial::ToString() const {
    const std::string trigger = _data.TriggerEventParams.count("triggerEvent") ? _data.TriggerEventParams.at("triggerEvent") : "";
    return _data.TypeID + " " + ID() + " " + trigger;
}

void ROOT_Tutorial::HandleAction() {
    _seen = SeenInSlot();
    // PreparedForActivation keeps a trigger that fires again from asking for a second activation
    // while the first is pending or running.
    if (_seen || PreparedForActivation || !ConditionsMet()) return;
    if (_onActivationTrigger) _onActivationTrigger(*this);
}

void ROOT_Tutorial::Activate() {
    ShowBubbles();
    DisableCurrentHint();
    // With no targets, a click anywhere goes on. With SKIP_CLICK the targets are only lit and a
    // click anywhere still goes on. Otherwise the targets are kept and passed to the action
    // handler.
    if (_data.ObjectsToSpotlight.empty()) {
        StartClickToContinue();
    } else if (CheckForTutorialAction(SKIP_CLICK)) {
        SetSpotlightToSceneObjects();
        StartClickToContinue();
    } else {
        _objectsToSelect = SetSpotlightToSceneObjects();
        // Loops over a copy, so a handler that changes _objectsToSelect, for example through
        // Refresh, does not break the iteration.
        for (const engine::Ptr<engine::GameObject>& object : std::vector(_objectsToSelect)) HandeSceneObjectAction(object.get());
        // Nothing found to hook: the player still goes on with a click anywhere.
        if (_objectsToSelect.empty()) StartClickToContinue();
    }
    SetTutorialTime(CheckForTutorialAction(BLOCK_TIMELINE));
}

void ROOT_Tutorial::ShowBubbles() {
    const ROOT_UIManager* ui = Managers::UIManager();
    IBubbleCanvas* canvas = ui ? ui->UITutorialBubbleCanvas() : nullptr;
    for (const TutorialBubble& entry : _data.Bubbles) {
        engine::GameObject* speaker = engine::findObject(entry.SpeakerID);
        engine::GameObject* bubble =
            speaker && canvas ? canvas->ShowTutorialBubble(*speaker, ITranslations::Translate(entry.MessageLangKey), {}) : nullptr;
        // A missing speaker or canvas costs only this one bubble; the rest are still shown.
        if (!bubble) {
            engine::log::error("Couldn't find bubble with id - " + entry.SpeakerID);
            continue;
        }
        _tutorialBubbles.emplace_back(bubble);
    }
    if (canvas) canvas->AlignBubbles(false);
    const ROOT_SpotLight* spotLight = SpotLight();
    // Makes the bubbles siblings of the spotlight. They keep their local placement, not their
    // world one.
    engine::GameObject* parent = spotLight ? spotLight->gameObject().parent() : nullptr;
    if (!parent) return;
    for (const engine::Ptr<engine::GameObject>& bubble : _tutorialBubbles) {
        if (bubble) bubble->setParent(parent, false);
    }
}

void ROOT_Tutorial::DisableCurrentHint() const {
    if (ROOT_HintManager* hints = Managers::HintManager()) hints->DisableCurrentHint();
}

std::vector<engine::Ptr<engine::GameObject>> ROOT_Tutorial::SetSpotlightToSceneObjects() {
    std::vector<engine::Ptr<engine::GameObject>> found;
    ROOT_SpotLight* spotLight = SpotLight();
    size_t index = 0;
    for (const TutorialObjectToSpotlight& entry : std::vector(_data.ObjectsToSpotlight)) {
        engine::GameObject* object = GetObjectToSelect(entry.ObjectToSelect);
        if (!object) {
            engine::log::error("Couldn't find object on the scene by the name - " + entry.ObjectToSelect);
            continue;
        }
        // Recorded before any light is dealt with, so a target that stays unlit can still be
        // handed to the action handler.
        found.emplace_back(object);
        if (CheckForTutorialAction(NO_POINTER) || !spotLight) continue;
        // The index moves on only for targets that were found and are to be lit: if the first of
        // three is missing, the second takes light 0 and the third light 1.
        engine::GameObject* light = SearchLight(*spotLight, index++);
        if (!light) continue;
        spotLight->SetActive(true);
        light->setActive(true);
        const engine::Vector3 screen = ScreenPointOf(*object, entry);
        light->transform().setPosition({screen.x, screen.y, 0});
        // A radius of 0 in the data means the default one.
        const float radius = entry.SpotlightsRadius == 0 ? DEFAULT_SPOTLIGHT_RADIUS : entry.SpotlightsRadius;
        if (auto* rect = dynamic_cast<engine::RectTransform*>(&light->transform())) rect->setSizeDelta({radius, radius});
    }
    return found;
}

void ROOT_Tutorial::StartClickToContinue() {
    SetTutorialBlock(true);
    ShowClickToContinuePopup();
    FinishOnAnyClick();
}

void ROOT_Tutorial::ShowClickToContinuePopup() {
    ROOT_UIManager* ui = Managers::UIManager();
    ROOT_Popup* popup = ui ? ui->ClickToContinueTutorialPopup() : nullptr;
    // The popup is placed at the first bubble, so without one it stays closed. The click anywhere
    // works regardless, since FinishOnAnyClick does not depend on the popup.
    if (!popup || _tutorialBubbles.empty() || !_tutorialBubbles.front()) return;
    popup->Open();
    popup->transform().setPosition(_tutorialBubbles.front()->transform().position());
}

void ROOT_Tutorial::FinishOnAnyClick() {
    ROOT_InputBlocker* blocker = Blocker();
    if (!blocker) return;
    if (engine::Button* own = blocker->Button()) HookButton(*own);
    blocker->Show();
}

void ROOT_Tutorial::HookButton(engine::Button& button) {
    // One hook per button: a second listener on the same button would make a single click finish
    // the tutorial twice.
    const bool hooked = std::any_of(_buttonHooks.begin(), _buttonHooks.end(),
                                    [&button](const ButtonHook& hook) { return hook.button.get() == &button; });
    if (hooked) return;
    // The token is kept because removeListener needs it, both in UnhookButton and in the
    // destructor.
    _buttonHooks.push_back({&button, button.onClick.addListener([action = _finishCurrentEventClickAction] { action(); })});
}

void ROOT_Tutorial::UnhookButton(engine::Button& button) {
    const auto found = std::find_if(_buttonHooks.begin(), _buttonHooks.end(),
                                    [&button](const ButtonHook& hook) { return hook.button.get() == &button; });
    if (found == _buttonHooks.end()) return;
    button.onClick.removeListener(found->token);
    _buttonHooks.erase(found);
}

void ROOT_Tutorial::HandeSceneObjectAction(engine::GameObject* object) {
    if (onHandleAction) onHandleAction(*this, object);
}

void ROOT_Tutorial::HandeSceneObjectActionClear(engine::GameObject* object) {
    if (onClearAction) onClearAction(*this, object);
}

engine::GameObject* ROOT_Tutorial::GetObjectToSelect(const std::string& name) { return engine::findObject(name); }

engine::GameObject* ROOT_Tutorial::TryGetCloseSceneObjectFromName(const engine::GameObject* searchArea,
                                                                  const std::string& name) {
    return searchArea ? Extensions::FindObjectByName(searchArea->transform(), name) : nullptr;
}

void ROOT_Tutorial::FinishCurrentEvent() {
    // Detached first, so the trigger cannot fire again while the tutorial is being closed.
    UnsubscribeFromEvents();
    // Has to run before the blocker is shown below, because closing hides a blocker that is still
    // blocking.
    CloseTutorial();
    SetTutorialBlock(false);
    ROOT_InputBlocker* blocker = Blocker();
    const ROOT_UIManager* ui = Managers::UIManager();
    const ROOT_IngameMenu* menu = ui ? ui->GameplayMenu() : nullptr;
    engine::GameObject* menuButton = menu && menu->IsHUDConnected() ? menu->menuButton.get() : nullptr;
    // The settings action goes before BLOCK_MOVEMENT when both are present. If the HUD is not
    // connected or has no menu button, the blocker stays down.
    if (blocker && CheckForTutorialAction(ALLOW_ONLY_SETTINGS_AFTER_TUTORIAL)) {
        if (menuButton) blocker->Show(menuButton->getComponent<engine::Button>());
    } else if (blocker && CheckForTutorialAction(BLOCK_MOVEMENT)) {
        blocker->Show();
    }
    if (ROOT_EventManager* events = Managers::EventManager()) events->OnTutorialEventFinished(this);
    // Cleared after the finish event, so a trigger fired by one of its listeners still meets the
    // set flag and is turned away in HandleAction.
    PreparedForActivation = false;
}

void ROOT_Tutorial::CloseTutorial() {
    RemoveBubbles();
    ResetSpotlight();
    ROOT_UIManager* ui = Managers::UIManager();
    ROOT_Popup* popup = ui ? ui->ClickToContinueTutorialPopup() : nullptr;
    if (popup && popup->IsOpen()) popup->Close();
    ROOT_InputBlocker* blocker = Blocker();
    if (blocker && blocker->Blocking()) {
        engine::log::info("Hide buttonBlocker from tutorial: " + ID());
        blocker->Hide();
    }
    // Only the blocker's own hook is removed here. Hooks on other buttons last until UnhookButton
    // or the destructor takes them off.
    if (engine::Button* own = blocker ? blocker->Button() : nullptr) UnhookButton(*own);
    // Mirrors the choice in Activate: only in this case were targets passed to the action handler,
    // so only then is there something to clear.
    if (!_data.ObjectsToSpotlight.empty() && !CheckForTutorialAction(SKIP_CLICK)) {
        for (const engine::Ptr<engine::GameObject>& object : std::vector(_objectsToSelect)) HandeSceneObjectActionClear(object.get());
    }
    SetTutorialTime(false);
    // Told last, when the bubbles, spotlight, popup, blocker and time scale have been dealt with.
    if (ROOT_TutorialManager* manager = Managers::TutorialManager()) manager->TutorialClosed(this);
}

void ROOT_Tutorial::RemoveBubbles() {
    const ROOT_UIManager* ui = Managers::UIManager();
    IBubbleCanvas* canvas = ui ? ui->UITutorialBubbleCanvas() : nullptr;
    for (const engine::Ptr<engine::GameObject>& bubble : _tutorialBubbles) {
        if (bubble && canvas) canvas->RemoveTutorialBubble(*bubble);
    }
    _tutorialBubbles.clear();
}

void ROOT_Tutorial::ResetSpotlight() const {
    ROOT_SpotLight* spotLight = SpotLight();
    if (!spotLight) return;
    spotLight->SetActive(false);
    // The lights are hidden one by one as well. If this tutorial used three and the next lights
    // one, the other two would otherwise reappear with the spotlight.
    spotLight->ResetSearchLights();
}

void ROOT_Tutorial::Refresh() {
    _objectsToSelect.clear();
    _seen = SeenInSlot();
    if (!_seen) {
        // Detached before being attached again, so a repeated Refresh does not leave the trigger
        // subscribed twice.
        UnsubscribeFromEvents();
        if (ROOT_TutorialTriggerEvent* trigger = TriggerEvent()) trigger->AssignEvent();
    }
    PreparedForActivation = false;
}

void ROOT_Tutorial::UnsubscribeFromEvents() {
    if (ROOT_TutorialTriggerEvent* trigger = TriggerEvent()) trigger->UnAssignEvent();
}

}  // namespace Root
