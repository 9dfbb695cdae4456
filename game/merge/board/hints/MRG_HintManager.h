#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "game/levels/modes/MechanicBases.h"
#include "game/merge/board/hints/MRG_HintGroups.h"

namespace Root {
class ROOT_Timer;
}

namespace Merge {

class MRG_NodeData;

// The merge mode's hints: finds the groups of pieces the player could still bring together and shows
// them in turn, one per request, by their pieces' hint animation. The same search tells the soft fail
// whether any move is left.
class MRG_HintManager : public ::Mechanics::BaseHintManager {
public:
    using Groups = MRG_HintGroupList<MRG_NodeData>;

    MRG_HintManager();
    ~MRG_HintManager() override;

    bool isHintPreSpawnTimerRunning = false;
    Groups groupsToHint;  // the last search's groups; their nodes are valid until the board changes
    int actualGroupToHint = 0;  // the group shown last
    bool stopHintTimer = false;  // a piece is held
    std::unique_ptr<Root::ROOT_Timer> hintPreSpawnTimer;

    // Hints come on demand only, from the HUD's hint button.
    void Prepare() override {}
    void OnUpdate() override {}
    void OnHintsToggled() override {}
    void Clear() override {}

    // The HUD's hint button.
    void ShowHintOnDemand() { ShowHint(true); }
    // Searches the groups and shows the one after the last shown.
    void ShowHint(bool onDemand);
    // Every node plays its hint, unless hints are off and the player did not ask.
    void ShowHint(const std::vector<MRG_NodeData*>& nodes, bool onDemand);
    // None until the board exists.
    std::optional<Groups> GetGroupsToHint() const;
    // The next position among the groups of the last search, wrapping to 0.
    int GetActualGroupToHint();

    void EventManager_ItemTouchDown();
    void EventManager_ItemTouchUp();
    // A new pre-hint timer that shows a hint once alertTime seconds have been ticked.
    void SetHintPreSpawnTimerCooldown(float alertTime, bool onDemand);
    void ResetPreSpawnTimer(float alertTime);

private:
    static float HintOffsetTime();
};

}  // namespace Merge
