/*
 * Moves a map marker between its states. InitAsActive, InitAsLocked, InitAsUnlocked and
 * InitAsSelected only record a starting state and have an effect until Init has finished; Init
 * connects the clicks. Later changes go through ShowState, which activates the object, fires the
 * state's animator trigger, raises the shown event and sets the button's visibility and skin
 * before it stores the new state. _prevState keeps the state to return to: Unlock changes it,
 * Select does so on a chapter change, and ReturnToPreviousState goes back to it.
 */
#include "game/ui/widgets/ROOT_LocationMarker.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/ptr_field.h"
#include "engine/data/type_registry.h"
#include "game/core/managers/IMainManagerServices.h"
#include "game/core/managers/Managers.h"
#include "game/core/managers/ROOT_EventManager.h"
#include "game/core/util/FUNCTIONS.h"
#include "game/data/profile/ROOT_PlayerProfile.h"
#include "game/ui/controls/Image.h"
#include "game/ui/manager/IMapManager.h"
#include "game/ui/manager/ROOT_UIManager.h"
#include "game/ui/popups/ROOT_NavbarPopup.h"
#include "game/ui/skins/SkinableButton.h"

namespace Root {

ENGINE_REGISTER(Root, ROOT_LocationMarker, engine::Component)

namespace {

using State = ROOT_LocationMarker::LocationMarkerState;

constexpr std::array<const char*, 6> STATE_TRIGGERS{
    ROOT_LocationMarker::SHOW_SMALL, ROOT_LocationMarker::SHOW_BIG,  ROOT_LocationMarker::SHOW_CURRENT,
    ROOT_LocationMarker::SHOW_LOCK,  ROOT_LocationMarker::SHOW_FLAG, ROOT_LocationMarker::SHOW_DISABLED};

bool ContainsIgnoringCase(std::string text, std::string part) {
    const auto lower = [](std::string& s) {
        std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    };
    lower(text);
    lower(part);
    return text.find(part) != std::string::npos;
}

// A marker of the current episode shows as unlocked, one of an earlier episode as visited.
State PreviousStateFor(bool onSameEpisode) { return onSameEpisode ? State::Unlocked : State::Visited; }

// Keeps each button with its listener token, so the next Init can remove exactly these clicks; a
// missing button or callback leaves no entry.
void Connect(engine::Button* button, const ROOT_LocationMarker::Callback& callback,
             std::vector<std::pair<engine::Ptr<engine::Button>, engine::EventToken>>& connected) {
    if (!button || !callback) return;
    connected.emplace_back(button, button->onClick.addListener(callback));
}

}  // namespace

void ROOT_LocationMarker::fields(engine::Fields& f) {
    engine::Component::fields(f);
    f("locations", locations)("locationPreviewSprite", locationPreviewSprite)("lockedImageButton", lockedImageButton)(
        "unlockedImage", unlockedImage)("iconForLevelWithoutGameplay", iconForLevelWithoutGameplay)(
        "unlockPopupOffset", unlockPopupOffset)("hideButton", hideButton)("_levelName", _levelName);
}

void ROOT_LocationMarker::Init(Callback onClickCallback, Callback onLockedClickCallBack,
                               Callback onUnlockedClickCallBack, InitCallback initCallback) {
    _animator = getComponent<engine::Animator>();
    Rebind();
    // The recorded starting state also becomes the one to return to.
    _prevState = _state;
    _locationButton = getComponentInChildren<SkinableButton>(true);
    // A second preparation of the same map replaces the clicks instead of doubling them.
    for (auto& [button, token] : _connectedClicks) {
        if (button) button->onClick.removeListener(token);
    }
    _connectedClicks.clear();
    Connect(_locationButton.get(), onClickCallback, _connectedClicks);
    Connect(lockedImageButton.get(), onLockedClickCallBack, _connectedClicks);
    Connect(unlockedImage ? unlockedImage->getComponent<engine::Button>() : nullptr, onUnlockedClickCallBack,
            _connectedClicks);
    // Called with the clicks connected but, on a first Init, _initialized still false, so the
    // InitAs methods still work from inside the callback.
    if (initCallback) initCallback(this);
    _initialized = true;
}

// ActivateMarker must come first: it clears hideButton, which SetStateAnimation may set again, and
// it makes the object active, on which the clearing of stale triggers depends.
void ROOT_LocationMarker::ShowState(LocationMarkerState newState) {
    ActivateMarker();
    SetStateAnimation(newState);
    DisplayIconForLevelWithoutGameplay(_levelName);
    // During the event _state still holds _prevState; newState is stored further down.
    if (ROOT_EventManager* events = Managers::EventManager()) events->OnLocationMarkerStateShown(this);
    if (_locationButton) {
        // With an animator, SetStateAnimation has by now set hideButton for Locked and Visited, so
        // both lose the location button.
        _locationButton->gameObject().setActive(!hideButton);
        SetButtonSkin("locationMarker" + engine::enumToName(newState));
    }
    _state = newState;
    DisplayIconForLevelWithoutGameplay(_levelName);
}

void ROOT_LocationMarker::InitAsActive() {
    if (_initialized) return;
    DiscoverLocations();
    _state = State::Current;
}

void ROOT_LocationMarker::InitAsLocked() {
    if (!_initialized) _state = State::Locked;
}

void ROOT_LocationMarker::InitAsUnlocked(bool onSameEpisode) {
    if (_initialized) return;
    _state = _prevState = PreviousStateFor(onSameEpisode);
}

void ROOT_LocationMarker::InitAsSelected(bool onChapterChange) {
    if (_initialized || _state == State::Selected) return;
    _state = State::Selected;
    if (onChapterChange) _prevState = State::Unlocked;
}

void ROOT_LocationMarker::Activate() {
    // The profile gets the locations before ShowState raises its event.
    DiscoverLocations();
    ShowState(State::Current);
}

void ROOT_LocationMarker::Unlock(bool onSameEpisode) {
    // Set first: ActivateMarker copies it into _state, so the event already finds the unlocked or
    // visited state there.
    _prevState = PreviousStateFor(onSameEpisode);
    ShowState(_prevState);
}

// Without a chapter change _prevState stays as it was: a Visited marker that is selected and then
// returned shows as Visited again.
void ROOT_LocationMarker::Select(bool onChapterChange) {
    if (_state == State::Selected) return;
    ShowState(State::Selected);
    if (onChapterChange) _prevState = State::Unlocked;
}

void ROOT_LocationMarker::ReturnToPreviousState() {
    if (_state == _prevState) return;
    if (_prevState != State::Locked) {
        ShowState(_prevState);
        return;
    }
    // Locked is not restored: a marker that was locked before stays Current if it is Current and
    // otherwise shows as Unlocked.
    ShowState(_state == State::Current ? State::Current : State::Unlocked);
}

void ROOT_LocationMarker::Rebind() {
    if (_animator) _animator->rebind();
}

void ROOT_LocationMarker::SetButtonSkin(const std::string& state) {
    if (_locationButton) _locationButton->SetSkin(FUNCTIONS::UI::SkinTypes::GetButtonSkinType(state));
}

void ROOT_LocationMarker::ActivateMarker() {
    hideButton = false;
    _state = _prevState;
    gameObject().setActive(true);
}

void ROOT_LocationMarker::DisplayIconForLevelWithoutGameplay(const std::string& levelName) {
    if (!iconForLevelWithoutGameplay) return;
    const IMainManagerServices* main = Managers::MainManagerServices();
    // An empty name or missing services select the normal icon; the two icons take opposite
    // states.
    const bool mystery = !levelName.empty() && main && main->IsLevelML(levelName);
    if (_locationButton && _locationButton->icon) _locationButton->icon->gameObject().setActive(!mystery);
    iconForLevelWithoutGameplay->setActive(mystery);
}

bool ROOT_LocationMarker::Holds(const std::string& location) const {
    return std::find(locations.begin(), locations.end(), location) != locations.end();
}

void ROOT_LocationMarker::SetStateAnimation(LocationMarkerState newState) {
    engine::Animator* animator = _animator.get();
    if (!animator) return;
    const char* trigger = nullptr;
    switch (newState) {
    case State::Locked:
        hideButton = true;
        // Without a lock image no trigger fires, and an active animator has all six reset below.
        if (lockedImageButton) trigger = SHOW_LOCK;
        break;
    case State::Current: trigger = ShowsAsCurrent() ? CurrentTrigger() : SHOW_SMALL; break;
    case State::Unlocked: trigger = SHOW_SMALL; break;
    case State::Selected: trigger = SHOW_BIG; break;
    case State::Disabled: trigger = SHOW_DISABLED; break;
    case State::Visited:
        hideButton = true;
        trigger = SHOW_FLAG;
        break;
    }
    if (trigger) animator->setTrigger(trigger);
    if (animator->gameObject().activeInHierarchy()) {
        // A trigger left over from an earlier state could still fire after the new one, so the
        // others are cleared. The comparison is by text, since equal literals need not share an
        // address.
        for (const char* other : STATE_TRIGGERS) {
            if (!trigger || std::string_view(other) != trigger) animator->resetTrigger(other);
        }
    }
    // Follows the state rather than the trigger: a Current marker shown small still has it set.
    animator->setBool(CURRENT, newState == State::Current);
}

bool ROOT_LocationMarker::ShowsAsCurrent() const {
    const ROOT_UIManager* ui = Managers::UIManager();
    const ROOT_NavbarPopup* navbar = ui ? ui->NavbarPopup() : nullptr;
    // With the navbar closed or absent a Current marker gets its full look; with it open, only the
    // marker selected on the map does, and others fall back to SHOW_SMALL.
    if (!navbar || !navbar->IsOpen()) return true;
    const IMapManager* map = IMapManager::Current();
    return map && map->SelectedLocationMarker() == this;
}

const char* ROOT_LocationMarker::CurrentTrigger() const {
    // Relies on SetStateAnimation having checked _animator. If no clip name contains the text of
    // SHOW_CURRENT, in whatever case, SHOW_BIG takes its place.
    const std::vector<std::string> clips = _animator->clipNames();
    const bool hasCurrentClip = std::any_of(clips.begin(), clips.end(), [](const std::string& clip) {
        return ContainsIgnoringCase(clip, SHOW_CURRENT);
    });
    return hasCurrentClip ? SHOW_CURRENT : SHOW_BIG;
}

void ROOT_LocationMarker::DiscoverLocations() const {
    if (ROOT_PlayerProfile* profile = Managers::PlayerProfile()) profile->DiscoverLocations(locations);
}

}  // namespace Root
