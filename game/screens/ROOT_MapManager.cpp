/*
 * Drives the map screen from the player's progress. Init matches the location markers in the scene
 * to the level hierarchy, works out which location the player left and which one comes next, gives
 * the markers their starting states and stores what the level bar will open on; ShowNavbar then
 * opens the bar from that stored data, so it belongs after Init. From there, marker clicks and the
 * bar's page events meet in SelectNewLocationMarker, which keeps the selected and active markers
 * in step with the page. A next location that is not yet discovered waits in nextLocationMarker
 * until the bar reaches the current level's page. Progress is read from the player profile at the
 * time of each decision, while the marker list is fixed by the check in Init.
 */
#include "game/screens/ROOT_MapManager.h"

#include <algorithm>
#include <cctype>
#include <set>

#include "engine/core/game_object.h"
#include "engine/core/instantiate.h"
#include "engine/core/ptr_field.h"
#include "engine/core/transform.h"
#include "engine/data/type_registry.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/content/ROOT_LangManager.h"
#include "game/core/debug/ROOT_DebugManager.h"
#include "game/core/managers/IMainManagerServices.h"
#include "game/core/managers/Managers.h"
#include "game/data/levels/ROOT_LevelsHierarchy.h"
#include "game/data/profile/ROOT_LevelData.h"
#include "game/data/profile/ROOT_PlayerProfile.h"
#include "game/data/services/ITranslations.h"
#include "game/levels/launcher/ROOT_BriefingManager.h"
#include "game/levels/launcher/ROOT_LevelLauncher.h"
#include "game/ui/controls/Button.h"
#include "game/ui/input/ROOT_InputBlocker.h"
#include "game/ui/input/ROOT_InputManager.h"
#include "game/ui/manager/ROOT_UIManager.h"
#include "game/ui/menus/ROOT_MapMenu.h"
#include "game/ui/navigation/SelectableObject.h"
#include "game/ui/popups/ROOT_ConfirmationPopup.h"
#include "game/ui/popups/ROOT_NavbarPopup.h"
#include "game/ui/skins/SkinParts.h"
#include "game/ui/skins/SkinableButton.h"

namespace Root {

ENGINE_REGISTER(Root, ROOT_MapManager, engine::Component)

namespace {

using State = ROOT_LocationMarker::LocationMarkerState;

// Null while no hierarchy is loaded, so the lookups below test it and fall back to an empty list,
// an empty string or no marker.
const ROOT_LevelsHierarchy* Hierarchy() { return ROOT_PlayerProfile::LevelsHierarchy(); }

ROOT_NavbarPopup* Navbar() {
    const ROOT_UIManager* ui = Managers::UIManager();
    return ui ? ui->NavbarPopup() : nullptr;
}

void PromptError(const std::string& message) { ROOT_DebugManager::ErrorPrompt(message, false); }

// An empty string counts as blank, since all_of holds on an empty range. The lambda takes unsigned
// char because isspace is undefined for negative char values, which non-ASCII text can produce.
bool IsBlank(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c); });
}

// The locations of the levels of every episode in order, up to the first level not available.
std::vector<std::string> UsedLocations(const ROOT_LevelsHierarchy& hierarchy, const ROOT_PlayerProfile& profile) {
    std::vector<std::string> used;
    for (const auto& episode : hierarchy.Episodes()) {
        for (const ROOT_Level* level : episode->levels) {
            // The return leaves both loops, so later episodes are not looked at either. With
            // available levels at A, A and B followed by an unavailable one at C, the result is A,
            // B, even if a level after C is available.
            if (!profile.IsLevelAvailableInGame(level->id)) return used;
            if (std::find(used.begin(), used.end(), level->location) == used.end()) used.push_back(level->location);
        }
    }
    return used;
}

bool HoldsAny(const ROOT_LocationMarker& marker, const std::vector<std::string>& locations) {
    return std::any_of(locations.begin(), locations.end(),
                       [&marker](const std::string& location) { return marker.Holds(location); });
}

// The separator goes in front of a part once there is text before it: "A" and "B" give "A, B", one
// part stays as it is and an empty list gives an empty string.
std::string Joined(const std::vector<std::string>& parts) {
    std::string joined;
    for (const std::string& part : parts) joined += (joined.empty() ? "" : ", ") + part;
    return joined;
}

}  // namespace

void ROOT_MapManager::fields(engine::Fields& f) {
    engine::Component::fields(f);
    f("nextLocationMarker", nextLocationMarker)("mapBackground", mapBackground)(
        "chapterTitlePanelButton", chapterTitlePanelButton);
}

// The UI manager hands out the map manager through its interface, so the cast yields null when
// another implementation, or none, is registered there.
ROOT_MapManager* ROOT_MapManager::Instance() {
    const ROOT_UIManager* ui = Managers::UIManager();
    return ui ? dynamic_cast<ROOT_MapManager*>(ui->MapManager()) : nullptr;
}

void ROOT_MapManager::awake() {
    // Registration has to come before anything calls Instance, which finds this object through the
    // UI manager.
    if (ROOT_UIManager* ui = Managers::UIManager()) ui->SetMapManager(this);
    // Locked-level messages name the levels still in the way.
    ROOT_LangManager::SetReplacementSource(ROOT_LangManager::MARKER_LEVEL_UNLOCK_BY, [self = engine::Ptr(this)] {
        return self ? self->RequiredLevelToUnlockBy() : std::string();
    });
}

void ROOT_MapManager::onDestroy() {
    ROOT_LangManager::SetReplacementSource(ROOT_LangManager::MARKER_LEVEL_UNLOCK_BY, nullptr);
}

// ---- preparing the map ----

void ROOT_MapManager::Init(bool cameFromGameplay) {
    // The order of steps matters. The marker check comes first because later lookups use the kept
    // markers; CameFromGameplay must be set before GetDataForCameFromGameplay, which reads it to
    // pick the last level; nextLocation must be set before ShouldMoveToNextLocation, which
    // compares that member with the last location.
    InitLocationsMarkers();
    if (ROOT_NavbarPopup* navbar = Navbar()) {
        _pageChanged = navbar->PageChanged.subscribe(this, &ROOT_MapManager::OnNavBarPageStartChanging);
        _pageChangeEnd = navbar->PageChangeEnd.subscribe(this, &ROOT_MapManager::OnNavBarPageChanged);
    }
    const ROOT_LevelLauncher* launcher = Managers::LevelLauncher();
    // Returning from a cutscene that was played on its own does not count as coming from a level,
    // so the map then opens as it does from elsewhere in the game.
    CameFromGameplay = cameFromGameplay && !(launcher && launcher->IsCutsceneStandalone());
    const DataForCameFromGameplay data = GetDataForCameFromGameplay();
    // Offset 0 asks whether the profile knows the next level itself, and the lookup also needs a
    // marker for its location. If the last level is on A and the next on B, nextLocation becomes
    // B; if no marker holds B it stays A, and ShouldMoveToNextLocation then answers false.
    const bool nextElsewhere = data.nextLevelID != data.lastLevelID && GetLocationByLevelBySheet(data.nextLevelID, 0);
    nextLocation = nextElsewhere ? LocationOf(data.nextLevelID) : data.lastLocation;
    _moveToNextLocation = ShouldMoveToNextLocation(data.lastLocation, data.lastLevelID);
    SetLocationMarkers(data.lastLocation, nextLocation, _moveToNextLocation);
    const ROOT_PlayerProfile* profile = Managers::PlayerProfile();
    // An undiscovered nextLocationMarker, set by LocationMarkerInitAction, holds the selection
    // back: DiscoverNewLocation selects it later, when the bar gets to the right page. The bar is
    // not opened here, hence the false.
    if (!nextLocationMarker || (profile && profile->IsAnyLocationDiscovered(nextLocationMarker->locations))) {
        SelectNewLocationMarker(GetLocationMarkerByLocationName(nextLocation), false);
    }
    PrepareNavbarPopup(data);
}

void ROOT_MapManager::InitLocationsMarkers() {
    std::vector<ROOT_LocationMarker*> markers = CollectMarkers();
    const ROOT_LevelsHierarchy* hierarchy = Hierarchy();
    const ROOT_PlayerProfile* profile = Managers::PlayerProfile();
    std::set<std::string> allLocations;
    if (hierarchy) {
        for (const auto& level : hierarchy->Levels()) allLocations.insert(level->location);
    }
    for (const ROOT_LocationMarker* marker : markers) {
        const std::string& name = marker->gameObject().name();
        if (marker->locations.empty()) PromptError("Location marker: " + name + " has no locations attached!");
        if (std::any_of(marker->locations.begin(), marker->locations.end(), IsBlank)) {
            PromptError("Location marker: " + name + " has locations with empty names attached!");
        }
    }
    // Without a hierarchy or a profile no location counts as used, so every marker is switched off
    // below and the coverage error is raised.
    const std::vector<std::string> used =
        hierarchy && profile ? UsedLocations(*hierarchy, *profile) : std::vector<std::string>{};
    _locationMarkers.clear();
    for (ROOT_LocationMarker* marker : markers) {
        const bool kept = HoldsAny(*marker, used);
        // CollectMarkers returns active markers only, so one switched off here is not found by a
        // later scan unless something activates it again.
        if (!kept) marker->gameObject().setActive(false);
        for (const std::string& location : marker->locations) {
            // Blank names were reported in the loop above, so they are left out here to avoid a
            // second message for the same entry.
            if (!IsBlank(location) && !allLocations.contains(location)) {
                PromptError("Unknown location: " + location + " in: " + marker->gameObject().name() +
                            " location marker!");
            }
        }
        if (kept) _locationMarkers.emplace_back(marker);
    }
    // From here on LocationMarkers returns the kept list instead of scanning the scene. The flag
    // is set after the list is filled and before the coverage test below, which must judge the
    // kept markers.
    _markersChecked = true;
    std::vector<std::string> missing;
    for (const std::string& location : used) {
        const std::vector<ROOT_LocationMarker*> kept = LocationMarkers();
        if (std::none_of(kept.begin(), kept.end(), [&](const ROOT_LocationMarker* m) { return m->Holds(location); })) {
            missing.push_back(location);
        }
    }
    if (_locationMarkers.empty() || !missing.empty()) {
        PromptError("Locations markers don't cover all levels' locations!");
        PromptError("Missing locations: " + Joined(missing));
    }
}

void ROOT_MapManager::SetLocationMarkers(const std::string& lastLocation, const std::string& nextLocation,
                                         bool moveToNextLocation) {
    // Forgets the selection of an earlier set-up, so the first SelectNewLocationMarker after this
    // sees no previous marker unless SelectAtInit has chosen one.
    _selectedLocationMarker = nullptr;
    for (ROOT_LocationMarker* marker : LocationMarkers()) {
        const engine::Ptr<ROOT_MapManager> self(this);
        const engine::Ptr<ROOT_LocationMarker> target(marker);
        // The same handler serves both locked click callbacks. The callbacks stay with the marker,
        // so they hold engine::Ptr values and check the manager before use; the click handlers
        // themselves accept a null marker.
        const auto lockedClick = [self, target] {
            if (self) self->OnLockedMarkerClicked(target.get());
        };
        marker->Init(
            [self, target] {
                if (self) self->OnMarkerClick(target.get());
            },
            lockedClick, lockedClick,
            [self, lastLocation, nextLocation, moveToNextLocation](ROOT_LocationMarker* initialised) {
                if (self) self->LocationMarkerInitAction(initialised, lastLocation, nextLocation, moveToNextLocation);
            });
    }
}

ROOT_MapManager::DataForCameFromGameplay ROOT_MapManager::GetDataForCameFromGameplay() const {
    DataForCameFromGameplay data;
    const ROOT_PlayerProfile* profile = Managers::PlayerProfile();
    if (!profile) return data;
    const ROOT_LevelLauncher* launcher = Managers::LevelLauncher();
    // The launcher's level wins when it has one. Otherwise a player coming from a level gets the
    // last played level and anyone else the current one; in that last case the last and next level
    // are the same, so Init finds no other location to move to.
    if (launcher && !launcher->levelID.empty()) {
        data.lastLevelID = launcher->levelID;
    } else {
        data.lastLevelID = CameFromGameplay ? profile->LastPlayedLevel() : profile->CurrentLevel();
    }
    data.nextLevelID = profile->CurrentLevel();
    // The location of the first episode's first level is the fallback when the hierarchy does not
    // know the last level. It stays empty if there is no hierarchy or that episode has no levels.
    std::string firstLocation;
    if (const ROOT_LevelsHierarchy* hierarchy = Hierarchy()) {
        const std::vector<std::string> firstLevels = profile->GetEpisodeLevels(hierarchy->FirstEpisodeName());
        if (!firstLevels.empty()) firstLocation = LocationOf(firstLevels.front());
    }
    data.lastLocation = GetLastLocationMarker(data.lastLevelID, firstLocation);
    data.firstLevel = profile->GetLevelByNumber(1);
    return data;
}

bool ROOT_MapManager::ShouldMoveToNextLocation(const std::string& lastLocation, const std::string& lastLevelID) const {
    // Reads the nextLocation member, so it has to be set beforehand. The move also needs the last
    // level to be completed: a player who leaves a level on A unfinished stays on A even when the
    // next location is B.
    if (nextLocation.empty() || nextLocation == lastLocation) return false;
    const ROOT_PlayerProfile* profile = Managers::PlayerProfile();
    const ROOT_LevelData* data = profile ? profile->GetLevelData(lastLevelID) : nullptr;
    return data && data->completed;
}

void ROOT_MapManager::LocationMarkerInitAction(ROOT_LocationMarker* marker, const std::string& lastLocation,
                                               const std::string& nextLocation, bool moveToNextLocation) {
    // A marker set up before keeps its state: the InitAs steps do nothing for it.
    if (!marker) return;
    const ROOT_PlayerProfile* profile = Managers::PlayerProfile();
    const bool anyUnlocked = HasAnyLevelUnlockedOnLocation(marker);
    // The target of a move has four outcomes. Unlocked and discovered, it starts as the current
    // marker; unlocked but undiscovered, it looks locked and waits for discovery; merely
    // available, it waits for discovery without being given a starting state here; otherwise it is
    // locked. On a move from A to B, the marker of A skips this and the next branch and ends as
    // plain unlocked or locked.
    if (moveToNextLocation && marker->Holds(nextLocation)) {
        const bool discovered = profile && profile->IsAnyLocationDiscovered(marker->locations);
        if (anyUnlocked && discovered) {
            SelectAtInit(marker);
        } else if (anyUnlocked) {
            nextLocationMarker = marker;
            marker->InitAsLocked();
        } else if (HasAvailableLevel(marker)) {
            nextLocationMarker = marker;
        } else {
            marker->InitAsLocked();
        }
        return;
    }
    // Without a move the last location becomes current. An available level is enough for that,
    // even if none on the marker is unlocked yet.
    if (!moveToNextLocation && marker->Holds(lastLocation)) {
        if (HasAvailableLevel(marker)) {
            SelectAtInit(marker);
        } else {
            marker->InitAsLocked();
        }
        return;
    }
    if (anyUnlocked) {
        marker->InitAsUnlocked(true);
    } else {
        marker->InitAsLocked();
    }
}

void ROOT_MapManager::SelectAtInit(ROOT_LocationMarker* marker) {
    _selectedLocationMarker = marker;
    _activeLocationMarker = marker;
    marker->InitAsActive();
}

void ROOT_MapManager::PrepareNavbarPopup(const std::string& lastLocation, const std::string& lastLevelID,
                                         const std::string& nextLevelID, const std::string& firstLevel) {
    std::string last = lastLevelID;
    std::string next = nextLevelID;
    // Outside gameplay there is no step from one level to another to show, so both ids end up
    // equal. With last L3 and next L4, if L4 follows L3, both become L4; with last L3 and next L7,
    // where L7 does not follow L3, both become L3. Coming from gameplay, the pair is stored
    // unchanged.
    if (!CameFromGameplay) {
        const ROOT_PlayerProfile* profile = Managers::PlayerProfile();
        if (profile && profile->GetNextLevel(last) != next) next = last;
        if (ROOT_NavbarPopup* navbar = Navbar()) navbar->Refresh(false);
        last = next;
    }
    DataCameFromGameplay = {lastLocation, last, next, firstLevel};
}

void ROOT_MapManager::PrepareNavbarPopup(const DataForCameFromGameplay& data) {
    PrepareNavbarPopup(data.lastLocation, data.lastLevelID, data.nextLevelID, data.firstLevel);
}

// The parameters are in a different order from the struct's members: next level first here, last
// location first there. All four are strings, so the compiler does not notice a swap.
void ROOT_MapManager::SetDataForCameFromGameplay(const std::string& nextLevelID, const std::string& firstLevel,
                                                 const std::string& lastLocation, const std::string& lastLevelID) {
    DataCameFromGameplay = {lastLocation, lastLevelID, nextLevelID, firstLevel};
}

void ROOT_MapManager::SetDataForCameFromGameplay(const DataForCameFromGameplay& data) {
    SetDataForCameFromGameplay(data.nextLevelID, data.firstLevel, data.lastLocation, data.lastLevelID);
}

void ROOT_MapManager::ShowNavbar() {
    ROOT_NavbarPopup* navbar = Navbar();
    if (!navbar) return;
    // After gameplay the bar opens on the location just left and gets nextLocation as the place to
    // go on to; otherwise it opens on nextLocation directly. Without a matching marker it opens
    // with no preview sprite.
    const std::string location = CameFromGameplay ? DataCameFromGameplay.lastLocation : nextLocation;
    const ROOT_LocationMarker* marker = GetLocationMarkerByLocationName(location);
    OpenNavbar(*navbar, location, marker ? marker->LocationPreviewSprite() : std::nullopt, nextLocation,
               DataCameFromGameplay.lastLevelID, DataCameFromGameplay.nextLevelID);
}

void ROOT_MapManager::OpenNavbar(ROOT_NavbarPopup& navbar, const std::string& location,
                                 const std::optional<Sprite>& sprite, const std::string& next,
                                 const std::string& levelID, const std::string& nextLevelID) {
    bool paged = false;
    // Subscribed before Open so that a page change raised during it is seen. The handler writes to
    // a local variable, so the subscription must not outlast this call.
    const engine::Subscription watch = navbar.PageChanged.subscribe([&paged](int) { paged = true; });
    navbar.Open(location, sprite, next, levelID, nextLevelID, true);
    // A bar that opens on the page it already showed raises no page change, yet it has reached that page:
    // the next location is discovered there as it is after a page change.
    if (!paged) OnNavBarPageChanged(navbar.CurrentPage());
}

void ROOT_MapManager::RefreshMap() {
    for (ROOT_LocationMarker* marker : LocationMarkers()) marker->RefreshMarker();
}

// ---- clicks ----

void ROOT_MapManager::OnMarkerClick(ROOT_LocationMarker* marker) {
    if (!marker) return;
    if (HasAnyLevelUnlockedOnLocation(marker)) {
        SelectNewLocationMarker(marker, true);
        return;
    }
    const std::vector<ROOT_Level*> levels = LevelsOf(marker);
    ROOT_PlayerProfile* profile = Managers::PlayerProfile();
    if (levels.empty() || !profile) return;
    // LevelsOf keeps hierarchy order, so the front is the marker's earliest level. This point is
    // reached only when no level on the marker is unlocked.
    const std::string& first = levels.front()->id;
    ROOT_NavbarPopup* navbar = Navbar();
    // The bar is closed before the profile changes and refreshed afterwards, so the refresh works
    // from the new unlock.
    if (navbar) navbar->Close();
    profile->UnlockLevel(first);
    if (navbar) navbar->Refresh(false);
    OpenLevelBriefing(first, profile->CurrentDifficulty(), false, false);
}

void ROOT_MapManager::OnLockedMarkerClicked(ROOT_LocationMarker* marker) {
    if (!marker) return;
    // Progress is tested again at click time because the handler was bound when the marker was set
    // up. A marker whose level has been unlocked since then is selected instead of reported as
    // locked.
    if (HasAnyLevelUnlockedOnLocation(marker)) {
        SelectNewLocationMarker(marker, true);
        return;
    }
    const ROOT_UIManager* ui = Managers::UIManager();
    ROOT_ConfirmationPopup* popup = ui ? ui->ConfirmationPopup() : nullptr;
    if (!popup) return;
    popup->Open(
        [self = engine::Ptr(this)] {
            if (self) self->OnConfirmationInfoDelivered();
        },
        ITranslations::Translate("ui_locationMarker_locked_header"), ITranslations::Translate("ui_navbar_locked"),
        ITranslations::Translate("ui_ok"), std::nullopt, true, false, false);
}

void ROOT_MapManager::OnPlayClick(const std::string& levelID, Difficulty difficulty, bool onSkipIntro,
                                  bool onSkipGameplay) {
    // The difficulty and the launcher's settings are put in place before TryPlayLevel, so the
    // level starts with them. A service that is missing is skipped and the remaining steps still
    // run.
    if (ROOT_InputManager* input = Managers::InputManager()) input->StartTransition();
    if (ROOT_PlayerProfile* profile = Managers::PlayerProfile()) profile->SetCurrentDifficulty(difficulty);
    if (ROOT_LevelLauncher* launcher = Managers::LevelLauncher()) {
        launcher->SetSkipIntro(onSkipIntro);
        launcher->SetSkipGameplay(onSkipGameplay);
        launcher->ResetStandaloneCutscene();
    }
    if (IMainManagerServices* main = Managers::MainManagerServices()) main->TryPlayLevel(levelID);
    if (ROOT_InputBlocker* blocker = ROOT_InputManager::GeneralInputBlocker()) blocker->Show();
}

void ROOT_MapManager::OpenLevelBriefing(const std::string& levelId, Difficulty difficulty, bool skipIntro,
                                        bool skipGameplay) {
    ROOT_BriefingManager* briefing = Managers::BriefingManager();
    if (!briefing) {
        ROOT_DebugManager::Error("ROOT_MapManager: no briefing manager to open the briefing of " + levelId + ".");
        return;
    }
    briefing->OpenBriefingForLevel(levelId, difficulty, PlayAction(levelId, difficulty, skipIntro, skipGameplay),
                                   nullptr);
}

std::function<void()> ROOT_MapManager::PlayAction(const std::string& levelID, Difficulty difficulty,
                                                  bool onSkipIntro, bool onSkipGameplay) {
    // The level id is copied because the returned function is kept by the briefing and runs later,
    // when the caller's string may be gone.
    return [self = engine::Ptr<ROOT_MapManager>(this), levelID, difficulty, onSkipIntro, onSkipGameplay] {
        if (ROOT_MapManager* map = self.get()) map->OnPlayClick(levelID, difficulty, onSkipIntro, onSkipGameplay);
    };
}

// ---- the level bar's pages ----

void ROOT_MapManager::OnNavBarPageStartChanging(int page) {
    ROOT_NavbarPopup* navbar = Navbar();
    if (!navbar) return;
    navbar->DisableAllSelectableButtons();
    ROOT_LocationMarker* marker = GetLocationMarkerByLocationName(navbar->GetLocationNameFromPage(page));
    // A locked marker is not selected while its page scrolls in, but the info panel is still given
    // it, or null when the page has no marker. The bar is not reopened, since this call comes from
    // the bar itself.
    if (marker && !marker->IsLocked()) SelectNewLocationMarker(marker, false);
    navbar->SetLocationInfoPanel(marker);
    navbar->SetIsAnyButtonUnlockedOnNextPage();
}

void ROOT_MapManager::OnNavBarPageChanged(int curPage) {
    ROOT_NavbarPopup* navbar = Navbar();
    if (!navbar) return;
    navbar->RefreshLevelsSelectableButtons(curPage);
    const ROOT_PlayerProfile* profile = Managers::PlayerProfile();
    if (!profile) return;
    const std::string& current = profile->CurrentLevel();
    // The rest is for the page of the current level. If that level is on page 2 and the bar stops
    // on page 1, only the buttons are refreshed; reaching page 2 discovers the waiting location
    // first and then plays the level's unlock, provided it is unlocked and its animation has not
    // been played.
    if (!profile->IsLevelAvailableInGame(current) || navbar->GetPageFromLevelID(current) != curPage) return;
    DiscoverNewLocation();
    const ROOT_LevelData* data = profile->GetLevelData(current);
    if (data && data->unlocked && !data->unlockAnimationPlayed) navbar->UnlockLevel(current);
}

// ---- selection ----

void ROOT_MapManager::SelectNewLocationMarker(ROOT_LocationMarker* marker, bool withNavbarUpdate) {
    // Markers that have not been through Init have no callbacks or starting state yet, so
    // selecting one does nothing.
    if (!marker || !marker->Initialized()) return;
    if (withNavbarUpdate) {
        if (ROOT_NavbarPopup* navbar = Navbar()) {
            const ROOT_Level* level = GetLastLevelForMarker(marker);
            // Opening the bar can come back into this method through the page handlers. They pass
            // false, so the nested call does not open the bar again.
            OpenNavbar(*navbar, "", marker->LocationPreviewSprite(), "", level ? level->id : "", "");
            navbar->SetLocationInfoPanel(marker);
        }
    }
    _moveToNextLocation = false;
    // Read after the bar has opened, because a nested call may already have changed the selection.
    // If it chose this same marker, previous equals marker and is not sent back to its earlier
    // state.
    ROOT_LocationMarker* previous = _selectedLocationMarker.get();
    _selectedLocationMarker = marker;
    _activeLocationMarker = marker;
    if (previous && previous != marker) previous->ReturnToPreviousState();
    State shown = marker->State();
    // Both states are read after the previous marker has been restored. Going from one unlocked
    // marker to another shows the new one as Selected; a marker that is Current keeps that look,
    // and so does the new marker's own state when the previous one is Current or there was none.
    // One already Selected is not shown again.
    if (previous && marker->State() != State::Current && previous->State() != State::Current) {
        if (marker->State() == State::Selected) return;
        shown = State::Selected;
    }
    marker->ShowState(shown);
}

void ROOT_MapManager::SelectActiveLocationMarker() {
    ROOT_LocationMarker* marker = _activeLocationMarker.get();
    SkinableButton* button = marker ? marker->LocationButton() : nullptr;
    // The search for a focus target stops quietly if there is no active marker, button or
    // selectable. Otherwise the target receives both the input focus now and the map menu's start
    // slot.
    SelectableObject* selectable = button ? button->getComponent<SelectableObject>() : nullptr;
    if (!selectable) return;
    if (ROOT_InputManager* input = Managers::InputManager()) input->SetSelectableObject(selectable);
    const ROOT_UIManager* ui = Managers::UIManager();
    if (ROOT_MapMenu* menu = ui ? ui->MapMenu() : nullptr) menu->OverrideStartSlot(selectable);
}

// ---- discovering ----

void ROOT_MapManager::DiscoverNewLocation() {
    ROOT_LocationMarker* marker = nextLocationMarker.get();
    const ROOT_PlayerProfile* profile = Managers::PlayerProfile();
    // Without a profile nothing can be known as discovered, so a waiting marker is still revealed.
    if (!marker || (profile && profile->IsAnyLocationDiscovered(marker->locations))) return;
    DiscoverLocation(marker);
    SelectNewLocationMarker(marker, false);
    // Cleared last, so that the same location is not announced again the next time the bar reaches
    // this page.
    nextLocationMarker = nullptr;
}

void ROOT_MapManager::DiscoverLocation(ROOT_LocationMarker* marker) {
    if (!marker) return;
    const ROOT_UIManager* ui = Managers::UIManager();
    if (const engine::GameObject* label = ui ? ui->NewItemPopupTemplate() : nullptr) {
        // The copy becomes a sibling of the marker, not its child, so its place is worked out from
        // the marker's position. The small z step keeps it off the marker's own plane.
        engine::GameObject* copy = engine::instantiate(*label, marker->gameObject().parent());
        if (engine::Text* text = copy->getComponentInChildren<engine::Text>(true)) {
            text->setText(ITranslations::Translate("ui_new_location"));
        }
        engine::Vector3 position = marker->gameObject().transform().position();
        position.y += marker->UnlockPopupOffset();
        position.z -= 0.01f;
        copy->transform().setPosition(position);
    }
    for (ROOT_LocationMarker* other : LocationMarkers()) {
        // True for the discovered marker itself and for another one holding all its locations: for
        // a marker with A, one with A and B is activated too, while one with only B is shown by
        // its own progress.
        const bool covers = std::all_of(marker->locations.begin(), marker->locations.end(),
                                        [other](const std::string& location) { return other->Holds(location); });
        if (covers) {
            other->Activate();
        } else if (HasAnyLevelUnlockedOnLocation(other)) {
            // The remembered state is changed together with the shown one, so a selection made
            // earlier does not leave an older state behind.
            other->SetPrevState(State::Unlocked);
            other->ShowState(State::Unlocked);
        } else {
            other->ShowState(State::Locked);
        }
    }
}

void ROOT_MapManager::DisableActiveLocationMarkers() {
    // Changes the look only. Clicks still go by the profile, so a marker with an unlocked level
    // can be selected even while shown as Locked.
    for (ROOT_LocationMarker* marker : LocationMarkers()) marker->ShowState(State::Locked);
}

void ROOT_MapManager::DeactivateActiveLocationMarker() {
    for (ROOT_LocationMarker* marker : LocationMarkers()) {
        if (marker->State() == State::Current) {
            marker->ShowState(State::Current);
        } else if (marker->State() == State::Selected) {
            // The stored selection is left alone here; ClearSelectedLocationMarker is the separate
            // step that drops it.
            marker->SetPrevState(State::Unlocked);
            marker->ShowState(State::Unlocked);
        }
    }
}

void ROOT_MapManager::OnChapterChanged(const std::string& /*chapterName*/, const std::optional<Sprite>& sprite) {
    if (mapBackground) mapBackground->setSprite(SkinParts::EngineSprite(sprite));
}

// ---- lookups ----

std::vector<ROOT_LocationMarker*> ROOT_MapManager::CollectMarkers() const {
    return gameObject().getComponentsInChildren<ROOT_LocationMarker>(false);
}

std::vector<ROOT_LocationMarker*> ROOT_MapManager::LocationMarkers() const {
    if (!_markersChecked) return CollectMarkers();
    std::vector<ROOT_LocationMarker*> markers;
    for (const engine::Ptr<ROOT_LocationMarker>& marker : _locationMarkers) {
        // Markers destroyed since the check are skipped. The result is a fresh list, so callers
        // can loop over it while their work changes marker states.
        if (marker) markers.push_back(marker.get());
    }
    return markers;
}

std::string ROOT_MapManager::LocationOf(const std::string& levelID) const {
    const ROOT_LevelsHierarchy* hierarchy = Hierarchy();
    // An unknown level gives an empty string, which the rest of the class treats as no location:
    // the marker lookup returns null and no move takes place.
    return hierarchy ? hierarchy->GetLevelLocation(levelID).value_or("") : "";
}

ROOT_LocationMarker* ROOT_MapManager::GetLocationMarkerByLocationName(const std::string& name) const {
    if (name.empty()) return nullptr;
    for (ROOT_LocationMarker* marker : LocationMarkers()) {
        // If two markers hold the same location, the first in scene order is taken.
        if (marker->Holds(name)) return marker;
    }
    return nullptr;
}

ROOT_LocationMarker* ROOT_MapManager::GetLocationMarkerByLevelID(const std::string& levelID) const {
    if (levelID.empty()) return nullptr;
    const ROOT_LevelsHierarchy* hierarchy = Hierarchy();
    const std::optional<std::string> location = hierarchy ? hierarchy->GetLevelLocation(levelID) : std::nullopt;
    return location ? GetLocationMarkerByLocationName(*location) : nullptr;
}

ROOT_LocationMarker* ROOT_MapManager::GetLocationByLevelBySheet(const std::string& levelName, int offset) const {
    const ROOT_PlayerProfile* profile = Managers::PlayerProfile();
    // The offset serves as a test only; the marker returned belongs to levelName, not to the level
    // that many steps away.
    if (!profile || profile->GetOffsetLevel(levelName, offset).empty()) return nullptr;
    return GetLocationMarkerByLevelID(levelName);
}

std::vector<ROOT_Level*> ROOT_MapManager::LevelsOf(const ROOT_LocationMarker* marker) const {
    std::vector<ROOT_Level*> levels;
    const ROOT_LevelsHierarchy* hierarchy = Hierarchy();
    if (!marker || !hierarchy) return levels;
    for (const auto& level : hierarchy->Levels()) {
        // The pointers are borrowed from the hierarchy, which keeps ownership, so they should not
        // be stored beyond its lifetime.
        if (marker->Holds(level->location)) levels.push_back(level.get());
    }
    return levels;
}

ROOT_MapManager::LevelsOnLocation ROOT_MapManager::GetAllLevelsOnLocation(const ROOT_LocationMarker* marker) const {
    LevelsOnLocation levels;
    const ROOT_PlayerProfile* profile = Managers::PlayerProfile();
    for (const ROOT_Level* level : LevelsOf(marker)) {
        // Without a profile the levels are still listed, each with null data, so callers need to
        // check the second member.
        levels.emplace_back(level->id, profile ? profile->GetLevelData(level->id) : nullptr);
    }
    return levels;
}

bool ROOT_MapManager::HasAnyLevelUnlockedOnLocation(const ROOT_LocationMarker* marker) const {
    const ROOT_PlayerProfile* profile = Managers::PlayerProfile();
    const std::vector<ROOT_Level*> levels = LevelsOf(marker);
    // False for a null marker, for one without levels and when there is no profile, so callers
    // then treat the marker as locked.
    return profile && std::any_of(levels.begin(), levels.end(),
                                  [profile](const ROOT_Level* level) { return profile->IsLevelUnlocked(level->id); });
}

bool ROOT_MapManager::HasAvailableLevel(const ROOT_LocationMarker* marker) const {
    const ROOT_PlayerProfile* profile = Managers::PlayerProfile();
    const std::vector<ROOT_Level*> levels = LevelsOf(marker);
    return profile && std::any_of(levels.begin(), levels.end(), [profile](const ROOT_Level* level) {
               return profile->IsLevelAvailableInGame(level->id);
           });
}

ROOT_Level* ROOT_MapManager::GetLastLevelForMarker(const ROOT_LocationMarker* marker) const {
    const ROOT_LevelsHierarchy* hierarchy = Hierarchy();
    const ROOT_PlayerProfile* profile = Managers::PlayerProfile();
    if (!marker || !hierarchy || !profile) return nullptr;
    ROOT_Level* current = hierarchy->GetLevelFromId(profile->CurrentLevel());
    if (current && marker->Holds(current->location)) return current;
    // Can be null when nothing on the marker is unlocked; SelectNewLocationMarker then opens the
    // bar with an empty level id.
    return hierarchy->GetLastUnlockedLevelOnLocations(marker->locations);
}

std::string ROOT_MapManager::GetLastLocationMarker(const std::string& lastLevelID,
                                                   const std::string& defaultLocation) const {
    const ROOT_LevelsHierarchy* hierarchy = Hierarchy();
    const std::optional<std::string> location = hierarchy ? hierarchy->GetLevelLocation(lastLevelID) : std::nullopt;
    // Returns the name of a location, not a marker. The default applies only when the hierarchy
    // has no entry for the level.
    return location ? *location : defaultLocation;
}

std::string ROOT_MapManager::GetLastLocation() const {
    const ROOT_PlayerProfile* profile = Managers::PlayerProfile();
    // Taken from the profile's current level at the time of the call, not from the last location
    // stored for the bar.
    return profile ? LocationOf(profile->CurrentLevel()) : "";
}

}  // namespace Root
