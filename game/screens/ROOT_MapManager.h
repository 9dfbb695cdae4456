#pragma once

#include <functional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "game/core/util/Difficulty.h"
#include "game/ui/manager/IMapManager.h"

namespace Root {

// The map's manager: registers with the UI manager when created, opens the level bar when the map view
// shows it and whenever the map is loaded again, and plays a level chosen on the map through its briefing.
class ROOT_MapManager : public engine::Component, public IMapManager {
public:
    // The one registered with the UI manager; none while there is none.
    static ROOT_MapManager* Instance();

    void Init(bool /*cameFromGameplay*/) override {}
    // Rebuilds and opens the level bar.
    void ShowNavbar() override;
    void RefreshMap() override {}
    void SelectActiveLocationMarker() override {}
    ROOT_LocationMarker* SelectedLocationMarker() const override { return nullptr; }
    ROOT_LocationMarker* GetLocationMarkerByLevelID(const std::string& /*levelID*/) const override { return nullptr; }
    void SelectNewLocationMarker(ROOT_LocationMarker* /*marker*/, bool /*withNavbarUpdate*/) override {}
    void SetRequiredLevelToUnlockBy(const std::string& numbers) override { _requiredLevelToUnlockBy = numbers; }
    const std::string& RequiredLevelToUnlockBy() const override { return _requiredLevelToUnlockBy; }
    // Input off for the transition, the difficulty stored, the launcher's skips set, the level played,
    // and the general input blocker raised.
    void OnPlayClick(const std::string& levelID, Difficulty difficulty, bool onSkipIntro, bool onSkipGameplay) override;
    // What the briefing's play button runs: OnPlayClick with these arguments, while this manager lives.
    std::function<void()> PlayAction(const std::string& levelID, Difficulty difficulty, bool onSkipIntro,
                                     bool onSkipGameplay);
    // The level's briefing, played with PlayAction.
    void OpenLevelBriefing(const std::string& levelId, Difficulty difficulty, bool skipIntro,
                           bool skipGameplay) override;

protected:
    void awake() override;
    // It lives under the map view, which wakes it only when the map shows.
    void onEnable() override { ShowNavbar(); }
    engine::Subscription _mapLoaded;
    std::string _requiredLevelToUnlockBy;
};

}  // namespace Root
