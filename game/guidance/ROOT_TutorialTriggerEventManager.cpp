/*
 * Turns events of the game's event bus into tutorial starts. A factory makes a trigger from its
 * name; once that trigger is initialised, its Subscribe method ties it to one or more bus events,
 * and a handler decides whether the event concerns its tutorial before calling HandleAction.
 * Filters come from the trigger cell's keys, from the tutorial's objects to spotlight, or from a
 * target given at Init. Triggers without a filter go through FireOn, the others through Listen
 * with a handler of their own. A trigger holding an assign action may hand over a found object
 * instead of firing.
 */
#include "game/guidance/ROOT_TutorialTriggerEventManager.h"

#include <map>

#include "engine/base/log.h"
#include "engine/core/game_object.h"
#include "game/core/util/Extensions.h"
#include "game/data/services/ILevelLauncher.h"
#include "game/guidance/ROOT_Tutorial.h"
#include "game/ui/manager/ROOT_UIManager.h"
#include "game/ui/menus/Menu.h"
#include "game/ui/menus/ROOT_SubView.h"
#include "game/ui/menus/ROOT_View.h"
#include "game/ui/menus/ROOT_ViewsManager.h"
#include "game/ui/popups/ROOT_BriefingPopup.h"
#include "game/ui/widgets/ROOT_LocationMarker.h"
#include "game/ui/skins/SkinableButton.h"

namespace Root {

using Manager = ROOT_TutorialTriggerEventManager;

namespace {

// Without a registered launcher this reads as not playing.
bool PlayingGameplay() {
    const ILevelLauncher* launcher = Managers::Lookup<ILevelLauncher>();
    return launcher && launcher->IsPlayingGameplay();
}

template <class Trigger>
std::unique_ptr<ROOT_TutorialTriggerEvent> Make() {
    return std::make_unique<Trigger>();
}

}  // namespace

void Manager::ContentLoadedTutorialTriggerEvent::Subscribe() {
    Listen(&ROOT_EventManager::ContentLoaded, &ContentLoadedTutorialTriggerEvent::OnContentLoaded);
}

void Manager::ContentLoadedTutorialTriggerEvent::OnContentLoaded(const std::string& /*levelId*/) {
    // When an assign action was given, loaded content does not start the tutorial from here; only
    // the form with a single action fires.
    if (!AssignAction()) HandleAction();
}

void Manager::MapContentLoadedTutorialTriggerEvent::Subscribe() { FireOn(&ROOT_EventManager::MainMapLoaded); }

void Manager::CollectiblesLoadedTutorialTriggerEvent::Subscribe() { FireOn(&ROOT_EventManager::CollectiblesLoaded); }

void Manager::StoryAchievementsLoadedTutorialTriggerEvent::Subscribe() {
    FireOn(&ROOT_EventManager::StoryAchievementsLoaded);
}

void Manager::TogglableEnabledTutorialTriggerEvent::Subscribe() {
    Listen(&ROOT_EventManager::TogglableEnabled, &TogglableEnabledTutorialTriggerEvent::OnTogglableEnabled);
}

// Fires when the enabled object's hierarchy holds one of the tutorial's listed objects.
void Manager::TogglableEnabledTutorialTriggerEvent::OnTogglableEnabled(engine::GameObject* obj) {
    if (!obj) return;
    for (const TutorialObjectToSpotlight& entry : Data().ObjectsToSpotlight) {
        // During gameplay an entry that names the enabled object itself is logged and passed over,
        // yet the remaining entries are still tried. Outside gameplay the same entry goes on to
        // the hierarchy search.
        if (PlayingGameplay() && obj->name() == entry.ObjectToSelect) {
            engine::log::info("ITEM START ");
            continue;
        }
        if (Extensions::FindObjectByName(obj->transform(), entry.ObjectToSelect)) {
            HandleAction();
            // Stops at the first match, so one enabled object fires the trigger at most once even
            // if it holds several listed objects.
            return;
        }
    }
}

void Manager::CollectiblePurchasedTutorialTriggerEvent::Subscribe() { FireOn(&ROOT_EventManager::CollectiblePurchased); }

void Manager::CollectibleUnlockedTutorialTriggerEvent::Subscribe() { FireOn(&ROOT_EventManager::CollectibleUnlocked); }

// The same "menu" key may name a menu, a view or a subview, so the trigger listens to all three
// events and each handler looks the name up in its own registry.
void Manager::MenuShownTutorialTriggerEvent::Subscribe() {
    Listen(&ROOT_EventManager::MenuShown, &MenuShownTutorialTriggerEvent::OnMenuShown);
    Listen(&ROOT_EventManager::ViewShown, &MenuShownTutorialTriggerEvent::OnViewShown);
    Listen(&ROOT_EventManager::SubViewShown, &MenuShownTutorialTriggerEvent::OnSubViewShown);
}

void Manager::MenuShownTutorialTriggerEvent::OnMenuShown(Menu* menu) {
    const std::string name = GetTriggerEventParam("menu");
    const ROOT_UIManager* ui = Managers::UIManager();
    if (!menu || name.empty() || !ui) return;
    // Compares the instances, not their names. A name the lookup answers with null cannot match,
    // because a null menu has already been turned away; the view and subview handlers follow the
    // same pattern.
    if (ui->GetMenuByName(name) == menu) HandleAction();
}

void Manager::MenuShownTutorialTriggerEvent::OnViewShown(ROOT_View* view) {
    const std::string name = GetTriggerEventParam("menu");
    const ROOT_ViewsManager* views = Managers::ViewsManager();
    if (!view || name.empty() || !views) return;
    if (views->GetView(name) == view) HandleAction();
}

void Manager::MenuShownTutorialTriggerEvent::OnSubViewShown(ROOT_SubView* subView) {
    const std::string name = GetTriggerEventParam("menu");
    const ROOT_ViewsManager* views = Managers::ViewsManager();
    if (!subView || name.empty() || !views) return;
    if (views->GetSubView(name) == subView) HandleAction();
}

void Manager::MenuTransitionEndedTutorialTriggerEvent::Subscribe() { FireOn(&ROOT_EventManager::SceneTransitionEnded); }

void Manager::LocationMarkerShownTutorialTriggerEvent::Subscribe() {
    Listen(&ROOT_EventManager::LocationMarkerStateShown, &LocationMarkerShownTutorialTriggerEvent::OnLocationMarkerShown);
}

// Without an assign action any marker fires the trigger. With one, the marker must bear the name
// of the first listed object, and its button is passed on while HandleAction is not called here.
void Manager::LocationMarkerShownTutorialTriggerEvent::OnLocationMarkerShown(ROOT_LocationMarker* marker) {
    if (!AssignAction()) {
        HandleAction();
        return;
    }
    const std::vector<TutorialObjectToSpotlight>& objects = Data().ObjectsToSpotlight;
    if (!marker || objects.empty() || marker->gameObject().name() != objects.front().ObjectToSelect) return;
    SkinableButton* button = marker->LocationButton();
    if (!button) return;
    // The name sent is the marker's, as listed in the tutorial data, but the object is the
    // button's, so the receiver can find its entry by name and still select the button.
    AssignAction()(AssignableObject{objects.front().ObjectToSelect, &button->gameObject()});
}

void Manager::ObjectiveOpenTutorialTriggerEvent::Subscribe() { FireOn(&ROOT_EventManager::ObjectiveOpened); }

void Manager::MinigameStarted::Init(TriggerAction action, const TutorialData& data, std::string minigameName) {
    Init(std::move(action), data);
    _minigameName = std::move(minigameName);
    // Kept apart from the name so that filtering stays on even for an empty name.
    _filtersByName = true;
}

void Manager::MinigameStarted::Subscribe() {
    Listen(&ROOT_EventManager::MinigameStarted, &MinigameStarted::OnMinigameStarted);
}

void Manager::MinigameStarted::OnMinigameStarted(ROOT_Minigame* minigame) {
    // With the filter on, a null minigame or an unset NameOf means no match, so nothing fires.
    // Without it every started minigame fires.
    if (_filtersByName && !(minigame && NameOf && NameOf(minigame) == _minigameName)) return;
    HandleAction();
}

void Manager::TutorialFinishedTriggerEvent::Init(TriggerAction action, const TutorialData& data) {
    BusTutorialTriggerEvent::Init(std::move(action), data);
    // Read after the base Init, which stores the data this lookup uses. The form below repeats it
    // because neither base form calls the other.
    finishedTutorialId = GetTriggerEventParam("tutr");
}

void Manager::TutorialFinishedTriggerEvent::Init(TriggerAction action, AssignHandler assignAction,
                                                  const TutorialData& data) {
    BusTutorialTriggerEvent::Init(std::move(action), std::move(assignAction), data);
    finishedTutorialId = GetTriggerEventParam("tutr");
}

void Manager::TutorialFinishedTriggerEvent::Subscribe() {
    Listen(&ROOT_EventManager::TutorialEventFinished, &TutorialFinishedTriggerEvent::OnTutorialFinished);
}

void Manager::TutorialFinishedTriggerEvent::OnTutorialFinished(ROOT_Tutorial* tutorial) {
    // Chains tutorials: with "tutr" set to "A", this fires once the tutorial whose ID is "A"
    // reports that it finished.
    if (tutorial && tutorial->ID() == finishedTutorialId) HandleAction();
}

void Manager::PopupHideTutorialTriggerEvent::Subscribe() {
    Listen(&ROOT_EventManager::PopupHide, &PopupHideTutorialTriggerEvent::OnPopupHide);
}

void Manager::PopupHideTutorialTriggerEvent::OnPopupHide(ROOT_Popup* popup) {
    if (!popup) return;
    const std::string& name = popup->gameObject().name();
    // The popup may be named by the cell's "param" or by any listed object. Matches are gathered
    // first, so a popup named in both places still fires once.
    bool matches = name == eventParam;
    for (const TutorialObjectToSpotlight& entry : Data().ObjectsToSpotlight) matches = matches || name == entry.ObjectToSelect;
    if (matches) HandleAction();
}

void Manager::GameplayStartTutorialTriggerEvent::Subscribe() { FireOn(&ROOT_EventManager::GameplayStarted); }

void Manager::NavbarScoreAnimationEndTutorialTriggerEvent::Subscribe() {
    FireOn(&ROOT_EventManager::NavbarScoreAnimationEnd);
}

void Manager::PopupShowTutorialTriggerEvent::Init(TriggerAction action, const TutorialData& data, ROOT_Popup* popup) {
    Init(std::move(action), data);
    _targetPopup = popup;
    // The flag, not the pointer, switches the filter on, so a null popup given here still counts
    // as a target.
    _hasTargetPopup = true;
}

void Manager::PopupShowTutorialTriggerEvent::Subscribe() {
    Listen(&ROOT_EventManager::PopupShow, &PopupShowTutorialTriggerEvent::OnPopupShown);
    // Coming back to a popup counts as showing it, with the same filter.
    Listen(&ROOT_EventManager::ReturnToPopupView, &PopupShowTutorialTriggerEvent::OnPopupShown);
}

// Decides in two steps: first the popup, then, for a briefing popup, the level it shows.
bool Manager::PopupShowTutorialTriggerEvent::Targeted(ROOT_Popup* popup) const {
    // Another popup is refused only if the tutorial lists objects to spotlight; with an empty list
    // it goes on to the level check.
    if (popup != _targetPopup.get() && !Data().ObjectsToSpotlight.empty()) return false;
    const ROOT_UIManager* ui = Managers::UIManager();
    // The level matters only when the data has a Parameter and the target is the UI manager's
    // briefing popup. For example, with Parameter "L3" and that popup showing "L2" the result is
    // false; with an empty Parameter it is true.
    if (Data().Parameter.empty() || !ui || ui->BriefingPopup() != _targetPopup.get()) return true;
    const auto* briefing = dynamic_cast<const ROOT_BriefingPopup*>(_targetPopup.get());
    return !briefing || briefing->CurrentlyShownLevelID() == Data().Parameter;
}

void Manager::PopupShowTutorialTriggerEvent::OnPopupShown(ROOT_Popup* popup) {
    if (!_hasTargetPopup || Targeted(popup)) HandleAction();
}

// Names match exactly, including case, and an unknown name gives null, which the caller must
// handle. Each call makes a new trigger that still needs Init.
std::unique_ptr<ROOT_TutorialTriggerEvent> Manager::GetTutorialTriggerEventByName(const std::string& name) {
    using Factory = std::unique_ptr<ROOT_TutorialTriggerEvent> (*)();
    // Built once, on the first call. These keys are the names used in the tutorial data and often
    // differ from the class names, as "PopupClose" does, so renaming a key breaks the rows that
    // use it.
    static const std::map<std::string, Factory> triggers = {
        {"ContentLoaded", &Make<ContentLoadedTutorialTriggerEvent>},
        {"MapLoaded", &Make<MapContentLoadedTutorialTriggerEvent>},
        {"CollectiblesLoaded", &Make<CollectiblesLoadedTutorialTriggerEvent>},
        {"StoryAchievementsLoaded", &Make<StoryAchievementsLoadedTutorialTriggerEvent>},
        {"TogglableEnabled", &Make<TogglableEnabledTutorialTriggerEvent>},
        {"CollectiblePurchased", &Make<CollectiblePurchasedTutorialTriggerEvent>},
        {"CollectibleUnlocked", &Make<CollectibleUnlockedTutorialTriggerEvent>},
        {"MenuShown", &Make<MenuShownTutorialTriggerEvent>},
        {"MenuTransitionEnded", &Make<MenuTransitionEndedTutorialTriggerEvent>},
        {"LocationMarkerStateShown", &Make<LocationMarkerShownTutorialTriggerEvent>},
        {"ObjectiveOpened", &Make<ObjectiveOpenTutorialTriggerEvent>},
        {"MinigameStarted", &Make<MinigameStarted>},
        {"TutorialFinished", &Make<TutorialFinishedTriggerEvent>},
        {"PopupClose", &Make<PopupHideTutorialTriggerEvent>},
        {"GameplayStarted", &Make<GameplayStartTutorialTriggerEvent>},
        {"NavbarScoreAnimationEnded", &Make<NavbarScoreAnimationEndTutorialTriggerEvent>},
        {"PopupShown", &Make<PopupShowTutorialTriggerEvent>},
    };
    const auto found = triggers.find(name);
    return found == triggers.end() ? nullptr : found->second();
}

}  // namespace Root
