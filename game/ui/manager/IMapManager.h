#pragma once

#include <string>

#include "game/core/util/Difficulty.h"
#include "game/ui/manager/ILevelBriefingOpener.h"

namespace Root {

class ROOT_LocationMarker;

// What the screens below the map (its view, the level bar, the markers) ask of the map's manager. The map
// manager registers with the UI manager and implements it; Current finds it there.
class IMapManager : public ILevelBriefingOpener {
public:
    // The registered map manager; none while the map has none.
    static IMapManager* Current();

    // Prepares the markers and what the level bar opens on; once per map view.
    virtual void Init(bool cameFromGameplay) = 0;
    virtual void ShowNavbar() = 0;
    // Shows every kept marker's state again.
    virtual void RefreshMap() = 0;
    virtual void SelectActiveLocationMarker() = 0;

    virtual ROOT_LocationMarker* SelectedLocationMarker() const = 0;
    virtual ROOT_LocationMarker* GetLocationMarkerByLevelID(const std::string& levelID) const = 0;
    virtual void SelectNewLocationMarker(ROOT_LocationMarker* marker, bool withNavbarUpdate) = 0;
    // The visible numbers of the levels still blocking a clicked level, for the "unlock_by" placeholder.
    virtual void SetRequiredLevelToUnlockBy(const std::string& numbers) = 0;
    virtual const std::string& RequiredLevelToUnlockBy() const = 0;
    virtual void OnPlayClick(const std::string& levelID, Difficulty difficulty, bool onSkipIntro,
                             bool onSkipGameplay) = 0;

protected:
    ~IMapManager() = default;
};

}  // namespace Root
