#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "game/core/util/Difficulty.h"
#include "game/core/util/Sprite.h"
#include "game/ui/manager/IMapManager.h"
#include "game/ui/navigation/CurrentLocationMarkerSelectableSlotSelector.h"
#include "game/ui/widgets/ROOT_LocationMarker.h"

namespace engine {
class Image;
}

namespace Root {

class Button;
class ROOT_Level;
class ROOT_LevelData;
class ROOT_NavbarPopup;

// The map's manager: checks the markers against the level hierarchy, decides from the player's progress
// and from where the player came which marker is current, selected, unlocked or locked and what the level
// bar opens on; then answers marker clicks and the bar's page changes and discovers newly reached
// locations. Registers with the UI manager when created.
class ROOT_MapManager : public engine::Component, public IMapManager, public IMapLocationMarkers {
public:
    using MarkerState = ROOT_LocationMarker::LocationMarkerState;

    // What the level bar opens on.
    struct DataForCameFromGameplay {
        std::string lastLocation;
        std::string lastLevelID;
        std::string nextLevelID;
        std::string firstLevel;
        friend bool operator==(const DataForCameFromGameplay&, const DataForCameFromGameplay&) = default;
    };

    // A marker of a location reached but not yet discovered; none otherwise.
    engine::Ptr<ROOT_LocationMarker> nextLocationMarker;
    engine::Ptr<engine::Image> mapBackground;
    engine::Ptr<Button> chapterTitlePanelButton;  // set on the object, not used here
    // The location the map moves to or stays on.
    std::string nextLocation;
    // The map was entered from a level.
    bool CameFromGameplay = false;
    DataForCameFromGameplay DataCameFromGameplay;

    void fields(engine::Fields& f) override;

    // The one registered with the UI manager; none while there is none.
    static ROOT_MapManager* Instance();

    // Prepares the markers and what the level bar opens on; the map view's init step calls it.
    void Init(bool cameFromGameplay) override;
    DataForCameFromGameplay GetDataForCameFromGameplay() const;
    // Opens the level bar on the map's location.
    void ShowNavbar() override;
    bool ShouldMoveToNextLocation(const std::string& lastLocation, const std::string& lastLevelID) const;
    void PrepareNavbarPopup(const std::string& lastLocation, const std::string& lastLevelID,
                            const std::string& nextLevelID, const std::string& firstLevel);
    void PrepareNavbarPopup(const DataForCameFromGameplay& data);
    void SetDataForCameFromGameplay(const std::string& nextLevelID, const std::string& firstLevel,
                                    const std::string& lastLocation, const std::string& lastLevelID);
    void SetDataForCameFromGameplay(const DataForCameFromGameplay& data);
    // Decides one marker's starting state; the marker's init callback.
    void LocationMarkerInitAction(ROOT_LocationMarker* marker, const std::string& lastLocation,
                                  const std::string& nextLocation, bool moveToNextLocation);
    void RefreshMap() override;

    // A marker without an unlocked level unlocks its first level and opens that level's briefing.
    void OnMarkerClick(ROOT_LocationMarker* marker);
    // A marker without an unlocked level tells that it is locked.
    void OnLockedMarkerClicked(ROOT_LocationMarker* marker);
    void OnConfirmationInfoDelivered() {}
    // Input off for the transition, the difficulty stored, the launcher's skips set, the level played,
    // and the general input blocker raised.
    void OnPlayClick(const std::string& levelID, Difficulty difficulty, bool onSkipIntro, bool onSkipGameplay) override;
    // What the briefing's play button runs: OnPlayClick with these arguments, while this manager lives.
    std::function<void()> PlayAction(const std::string& levelID, Difficulty difficulty, bool onSkipIntro,
                                     bool onSkipGameplay);
    // The level's briefing, played with PlayAction.
    void OpenLevelBriefing(const std::string& levelId, Difficulty difficulty, bool skipIntro,
                           bool skipGameplay) override;

    // Listeners of the level bar's page scroll.
    void OnNavBarPageStartChanging(int page);
    void OnNavBarPageChanged(int curPage);

    void SelectNewLocationMarker(ROOT_LocationMarker* marker, bool withNavbarUpdate) override;
    void SelectActiveLocationMarker() override;
    void ClearSelectedLocationMarker() { _selectedLocationMarker = nullptr; }
    ROOT_LocationMarker* SelectedLocationMarker() const override { return _selectedLocationMarker.get(); }
    ROOT_LocationMarker* ActiveLocationMarker() const { return _activeLocationMarker.get(); }
    bool MoveToNextLocation() const { return _moveToNextLocation; }
    // The markers kept by the check, in scene order.
    std::vector<ROOT_LocationMarker*> LocationMarkers() const;

    ROOT_LocationMarker* GetLocationMarkerByLocationName(const std::string& name) const;
    ROOT_LocationMarker* GetLocationMarkerByLevelID(const std::string& levelID) const override;
    // None when the story has no level offset levels from it; else the marker of the level's own location.
    ROOT_LocationMarker* GetLocationByLevelBySheet(const std::string& levelName, int offset) const override;
    // The marker's levels with their data, in hierarchy order.
    using LevelsOnLocation = std::vector<std::pair<std::string, ROOT_LevelData*>>;
    LevelsOnLocation GetAllLevelsOnLocation(const ROOT_LocationMarker* marker) const;
    bool HasAnyLevelUnlockedOnLocation(const ROOT_LocationMarker* marker) const;
    // The current level when it lies on the marker, else the marker's last unlocked level.
    ROOT_Level* GetLastLevelForMarker(const ROOT_LocationMarker* marker) const;
    std::string GetLastLocationMarker(const std::string& lastLevelID, const std::string& defaultLocation) const;
    std::string GetLastLocation() const;

    // Every kept marker shown Locked.
    void DisableActiveLocationMarkers();
    // Current markers shown again, Selected ones turned Unlocked.
    void DeactivateActiveLocationMarker();
    void OnChapterChanged(const std::string& chapterName, const std::optional<Sprite>& sprite);

    // Discovers the undiscovered next location once the bar reaches the current level's page.
    void DiscoverNewLocation();
    // The "new location" label over the marker, its locations discovered and the others re-shown.
    void DiscoverLocation(ROOT_LocationMarker* marker);

    void SetRequiredLevelToUnlockBy(const std::string& numbers) override { _requiredLevelToUnlockBy = numbers; }
    const std::string& RequiredLevelToUnlockBy() const override { return _requiredLevelToUnlockBy; }

protected:
    void awake() override;
    void onDestroy() override;

private:
    // Reports marker and hierarchy mismatches and keeps the markers of used locations.
    void InitLocationsMarkers();
    void SetLocationMarkers(const std::string& lastLocation, const std::string& nextLocation, bool moveToNextLocation);
    // The active markers under this object.
    std::vector<ROOT_LocationMarker*> CollectMarkers() const;
    std::vector<ROOT_Level*> LevelsOf(const ROOT_LocationMarker* marker) const;
    bool HasAvailableLevel(const ROOT_LocationMarker* marker) const;
    // The bar's Open; the page it opens on is reached whether or not the page changed.
    void OpenNavbar(ROOT_NavbarPopup& navbar, const std::string& location, const std::optional<Sprite>& sprite,
                    const std::string& next, const std::string& levelID, const std::string& nextLevelID);
    // The marker becomes the selected and the active one and starts Current.
    void SelectAtInit(ROOT_LocationMarker* marker);
    std::string LocationOf(const std::string& levelID) const;

    std::vector<engine::Ptr<ROOT_LocationMarker>> _locationMarkers;
    bool _markersChecked = false;
    engine::Ptr<ROOT_LocationMarker> _activeLocationMarker;
    engine::Ptr<ROOT_LocationMarker> _selectedLocationMarker;
    bool _moveToNextLocation = false;
    std::string _requiredLevelToUnlockBy;
    engine::Subscription _pageChanged;
    engine::Subscription _pageChangeEnd;
};

}  // namespace Root
