#pragma once

#include <string>

#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "game/levels/hud/ROOT_Objective.h"
#include "game/merge/flow/ui/MRG_HudObjective.h"

namespace Root {
struct ROOT_ObjectiveSheetData;
}

namespace Merge {

class MRG_NodeData;

// Base of the merge objectives: counts the hub's events whose piece matches its item until the goal,
// then flies its crown to its HUD entry; the main one then ends the level. The framework's own start
// and completion (panel, reward, unsubscribing) are not used: a completed objective stays subscribed
// and inert until it is cleared or destroyed.
class MRG_Objective : public Root::ROOT_Objective {
public:
    // MAIN or the side slot; the values are stored.
    enum class ObjectiveOrderEnum { SIDE_1 = 0, SIDE_2 = 1, SIDE_3 = 2, MAIN = 3 };

    static constexpr float FLY_SPEED = 20.f;  // world units per second of the crown set

    std::string itemName;  // piece id or id stem to count, or "anyMergeItems"
    ObjectiveOrderEnum objectiveOrderEnum = ObjectiveOrderEnum::MAIN;
    engine::Ptr<MRG_HudObjective> hudObjective;  // none: nothing is shown

    void Clear() override;
    // Shows the entry; each kind also subscribes its handler.
    void Init() override;
    // Success only: complete, the entry shows the goal, the crown flies. A failure changes nothing.
    void Complete(bool succeeded) override;
    void Score() override;

    void SetObjectiveValues(const Root::ROOT_ObjectiveSheetData& row);
    // Complete at once, showing the goal, without the flight and without ending the level.
    void FinishObjective();
    bool IsMain() const { return objectiveOrderEnum == ObjectiveOrderEnum::MAIN; }

    // The name as matched against the item: unchanged for a blank item or one ending in a digit, else
    // without its first digit and what follows ("flower12" -> "flower").
    std::string GetPieceName(const std::string& name) const;
    static std::string RemoveLastDigits(const std::string& name);
    // True when the piece id counts for this objective.
    bool Matches(const std::string& pieceId) const;
    // Scores when the node's piece matches; kinds call it from their handlers.
    void ScoreIfMatches(const MRG_NodeData* node);

    // Where the crown landed: the main objective ends the level, a side one shows its done mark.
    void CheckCompleteObjective();

protected:
    engine::Routine FlyAnimation();
};

}  // namespace Merge
