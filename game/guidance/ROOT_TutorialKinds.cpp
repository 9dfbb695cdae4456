/*
 * Gives the tutorial kinds their own way through the base flow: Init resolves what a row names,
 * the trigger runs HandleAction, Activate puts the tutorial to work and FinishCurrentEvent ends
 * it. Kinds that point at things mainly change GetObjectToSelect, the lookup of a target by name;
 * kinds that show, close or block something replace Activate and leave the base version out. Found
 * objects are kept in engine pointers that turn null once the object is destroyed, so they are
 * fetched and checked again at use.
 */
#include "game/guidance/ROOT_TutorialKinds.h"

#include "engine/base/log.h"
#include "engine/core/find.h"
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "game/core/managers/Managers.h"
#include "game/core/managers/ROOT_EventManager.h"
#include "game/core/managers/ROOT_TimeManager.h"
#include "game/core/util/Extensions.h"
#include "game/data/profile/ROOT_PlayerProfile.h"
#include "game/guidance/TutorialDynamicObject.h"
#include "game/ui/input/ROOT_InputBlocker.h"
#include "game/ui/input/ROOT_InputManager.h"
#include "game/ui/manager/ROOT_UIManager.h"
#include "game/ui/menus/ROOT_MapMenu.h"
#include "game/ui/popups/ROOT_Popup.h"

namespace Root {

namespace {

ROOT_Popup* PopupNamed(const std::string& name) {
    ROOT_UIManager* ui = Managers::UIManager();
    return ui ? ui->GetPopupByName(name) : nullptr;
}

// An inactive object counts as not found, and an empty name gives null without a search.
engine::GameObject* ActiveObjectNamed(const std::string& name) {
    engine::GameObject* object = name.empty() ? nullptr : engine::findObject(name);
    return object && object->activeInHierarchy() ? object : nullptr;
}

}  // namespace

void ROOT_TutorialShowOnPopup::Init(TutorialData data, ActivationHandler onActivation, ObjectHandler handleAction,
                                    ObjectHandler clearAction) {
    // The base comes first because it stores the row: data is moved from here on, so the parameter
    // has to be read through Data().
    ROOT_Tutorial::Init(std::move(data), std::move(onActivation), std::move(handleAction), std::move(clearAction));
    targetPopup = PopupNamed(Data().Parameter);
    if (!targetPopup) engine::log::error("Could not find popup with name - " + Data().Parameter);
}

engine::GameObject* ROOT_TutorialShowOnPopup::GetObjectToSelect(const std::string& name) {
    // There is no fallback to the whole scene: without a live popup the target is simply not
    // found.
    ROOT_Popup* popup = targetPopup.get();
    return popup ? TryGetCloseSceneObjectFromName(&popup->gameObject(), name) : nullptr;
}

void ROOT_ClosePopupTriggerAction::Activate() {
    // A missing popup does not stop the finish below, so the tutorial cannot stay current waiting
    // for something that will not close.
    if (ROOT_Popup* popup = targetPopup.get()) popup->Return();
    FinishCurrentEvent();
}

void ROOT_TutorialShowPopup::Activate() {
    ShowBubbles();
    DisableCurrentHint();
    if (ROOT_Popup* popup = PopupNamed(Data().Parameter)) popup->Open();
    // The wait before activation left the input blocked; it is freed here so that the player can
    // use the popup and close it.
    if (ROOT_InputBlocker* blocker = ROOT_InputManager::GeneralInputBlocker()) blocker->Hide();
    if (ROOT_EventManager* events = Managers::EventManager()) {
        // Subscribed after Open, so popups closed while this one opens do not end the tutorial.
        _popupClosed = events->PopupClosed.subscribe([this](ROOT_Popup* popup) { OnPopupClosed(popup); });
    }
    if (ROOT_TimeManager* time = Managers::TimeManager()) time->TimeScaleTutorial(CheckForTutorialAction(BLOCK_TIMELINE));
}

void ROOT_TutorialShowPopup::OnPopupClosed(ROOT_Popup* /*popup*/) {
    // Let go first: a popup the finish closes must not finish it twice.
    _popupClosed.reset();
    FinishCurrentEvent();
}

void ROOT_TutorialShowPopup::FinishCurrentEvent() {
    ROOT_Tutorial::FinishCurrentEvent();
    // Covers a finish that did not start from a closed popup; coming from OnPopupClosed the
    // subscription is already empty.
    _popupClosed.reset();
}

void TutorialDummy::Activate() { FinishCurrentEvent(); }

void TutorialButtonBlocker::Activate() {
    engine::log::info("buttonblocker show " + ID());
    if (ROOT_InputBlocker* blocker = ROOT_InputManager::GeneralInputBlocker()) blocker->Show();
    // Saved straight to the profile because no finish event follows; unlike a normal finish, this
    // is not held back while a tutorial chain is active.
    if (ROOT_PlayerProfile* profile = Managers::PlayerProfile()) profile->AddSeenTutorial(ID());
}

void TutorialLocationMarker::InitTriggerEvent() {
    ROOT_TutorialTriggerEvent* trigger = TriggerEvent();
    if (!trigger) return;
    // Both callbacks hold a plain this, so the trigger must not run them once the tutorial is
    // gone. A later hand-over replaces the earlier one, name and object together.
    trigger->Init([this] { HandleAction(); },
                  [this](const AssignableObject& assignable) { orderObjectToSpotlight = assignable; },
                  _data);
}

engine::GameObject* TutorialLocationMarker::GetObjectToSelect(const std::string& name) {
    engine::GameObject* remembered = orderObjectToSpotlight.ObjectToSelect.get();
    // The name has to match as well: an object handed over as "A" is not returned for a row that
    // asks for "B", which goes to the scene search instead.
    if (remembered && orderObjectToSpotlight.TargetObjectToSelectName == name) return remembered;
    return ROOT_Tutorial::GetObjectToSelect(name);
}

void AssignedObjectsTutorial::InitTriggerEvent() {
    ROOT_TutorialTriggerEvent* trigger = TriggerEvent();
    if (!trigger) return;
    trigger->Init([this] { HandleAction(); },
                  [this](const AssignableObject& assignable) {
                      // Keyed by name, so hand-overs under different names stay side by side while
                      // a second one under the same name replaces the first.
                      _handedOver[assignable.TargetObjectToSelectName] = assignable.ObjectToSelect;
                  },
                  _data);
}

void AssignedObjectsTutorial::Record(const std::string& name, engine::GameObject* object) {
    // The first live object wins. Recorded also erases a dead entry, so a destroyed object makes
    // room for a new one here.
    if (!object || Recorded(name)) return;
    _recorded[name] = object;
}

engine::GameObject* AssignedObjectsTutorial::Recorded(const std::string& name) {
    const auto found = _recorded.find(name);
    if (found == _recorded.end()) return nullptr;
    if (engine::GameObject* live = found->second.get()) return live;
    _recorded.erase(found);
    return nullptr;
}

engine::GameObject* AssignedObjectsTutorial::HandedOver(const std::string& name) const {
    const auto found = _handedOver.find(name);
    // A destroyed object reads as null here too, but its entry stays until the next hand-over
    // under that name replaces it.
    return found == _handedOver.end() ? nullptr : found->second.get();
}

engine::GameObject* TutorialPointOnExactElement::SearchArea() const { return ActiveObjectNamed(Data().Parameter); }

engine::GameObject* TutorialPointOnExactElement::SearchAndRecord(const std::string& name) {
    // The area is looked up anew for each search, so one that was inactive earlier can be found
    // later. A failed search passes null on, which Record ignores.
    engine::GameObject* found = TryGetCloseSceneObjectFromName(SearchArea(), name);
    Record(name, found);
    return found;
}

void TutorialPointOnExactElement::HandleAction() {
    if (Data().ObjectsToSpotlight.empty()) {
        engine::log::error("Trying to point on exact element but there is no object to select! TUTORIAL with ID - " + ID());
        return;
    }
    // Only logged: the tutorial goes on without an area, and its targets can still come from the
    // scene search or the trigger.
    if (Data().Parameter.empty()) {
        engine::log::error(
            "POINT ON EXACT ELEMENT TUTORIAL: DIDINT FIND PARAMETER AS A SEARCH AREA TO FIND NEEDED OBJECT! TUTORIAL with "
            "ID - " +
            ID());
    }
    const std::string& first = Data().ObjectsToSpotlight.front().ObjectToSelect;
    // Found before the base asks for activation, so the first target is already recorded when the
    // lookup starts.
    if (SearchArea() && !Recorded(first)) SearchAndRecord(first);
    ROOT_Tutorial::HandleAction();
}

engine::GameObject* TutorialPointOnExactElement::GetObjectToSelect(const std::string& name) {
    engine::GameObject* recorded = Recorded(name);
    if (!recorded) recorded = SearchAndRecord(name);
    // An inactive object is passed over but stays recorded, so it is returned again once it is
    // active. Until then the search by name in the scene and then the trigger's object stand in.
    if (recorded && recorded->activeInHierarchy()) return recorded;
    if (engine::GameObject* named = ROOT_Tutorial::GetObjectToSelect(name)) return named;
    return HandedOver(name);
}

void TutorialShowUIElement::HandleAction() {
    for (const TutorialObjectToSpotlight& entry : Data().ObjectsToSpotlight) {
        // Runs at each firing of the trigger and before the base checks whether to activate, so
        // names found now are kept even if this firing leads to nothing.
        if (!entry.ObjectToSelect.empty()) Record(entry.ObjectToSelect, ActiveObjectNamed(entry.ObjectToSelect));
    }
    ROOT_Tutorial::HandleAction();
}

engine::GameObject* TutorialShowUIElement::GetObjectToSelect(const std::string& name) {
    // No check for being active: an element recorded while visible is still returned after it was
    // hidden.
    if (engine::GameObject* recorded = Recorded(name)) return recorded;
    if (engine::GameObject* named = ROOT_Tutorial::GetObjectToSelect(name)) return named;
    return HandedOver(name);
}

void TutorialShowSceneObject::Init(TutorialData data, ActivationHandler onActivation, ObjectHandler handleAction,
                                   ObjectHandler clearAction) {
    ROOT_Tutorial::Init(std::move(data), std::move(onActivation), std::move(handleAction), std::move(clearAction));
    const std::string name = Data().ObjectsToSpotlight.empty() ? "" : Data().ObjectsToSpotlight.front().ObjectToSelect;
    const ROOT_UIManager* ui = Managers::UIManager();
    const ROOT_MapMenu* map = ui ? ui->MapMenu() : nullptr;
    const engine::GameObject* container = map ? map->tutorialObjectsContainer.get() : nullptr;
    // Only the first target's name is used. A missing manager, menu or container ends as a null
    // area, which finds nothing and leads to the error below.
    objectToShow = TryGetCloseSceneObjectFromName(container, name);
    if (engine::GameObject* found = objectToShow.get()) {
        dynamicObject = found->getComponent<TutorialDynamicObject>();
        return;
    }
    engine::log::error("Tutorial " + ID() + " couldn't find object to show specified as object to select in sheets: " +
                       name + ". It should be direct child of " + (container ? container->name() : std::string()));
}

void TutorialShowSceneObject::Activate() {
    FinishOnAnyClick();
    engine::GameObject* shown = objectToShow.get();
    // A dynamic object is left alone, since it is shown through its own Show; a plain one is just
    // switched on.
    if (shown && !dynamicObject) shown->setActive(true);
}

void TutorialShowSceneObject::CloseTutorial() {
    ROOT_InputBlocker* blocker = ROOT_InputManager::GeneralInputBlocker();
    if (!blocker) return;
    if (blocker->Blocking()) blocker->Hide();
    // Takes back the hook that FinishOnAnyClick put on the blocker's own button, so later clicks
    // there no longer finish this tutorial.
    if (engine::Button* own = blocker->Button()) UnhookButton(*own);
}

void TutorialShowSceneObject::FinishCurrentEvent() {
    // The base finish runs before the object is hidden, so listeners to the finish event still
    // find it on screen.
    ROOT_Tutorial::FinishCurrentEvent();
    if (TutorialDynamicObject* dynamic = dynamicObject.get()) {
        dynamic->Hide();
    } else if (engine::GameObject* shown = objectToShow.get()) {
        shown->setActive(false);
    }
}

}  // namespace Root
