#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "game/merge/board/grid/MRG_ObjectivesReset.h"
#include "game/merge/flow/level/MRG_Objective.h"

namespace Root {
class ROOT_ObjectiveSheet;
struct ROOT_LevelSheetData;
}  // namespace Root

namespace Merge {

class MRG_HUD;
class MRG_PiecesSheet;

// The objectives of the running merge level: made from the level's row of its location's Levels sheet
// (a main one and up to three side ones), shown on the current HUD, and asked whether the level is won.
class MRG_ObjectivesManager : public engine::Component, public MRG_ObjectivesReset {
public:
    using ObjectiveOrderEnum = MRG_Objective::ObjectiveOrderEnum;

    std::vector<engine::Ptr<MRG_Objective>> Objectives;

    // The old objectives stop counting at once and go; the current level's are made, wired to the
    // current HUD and initialised.
    void LoadObjectives();
    void Init() { LoadObjectives(); }
    // The first objective of that order, or none.
    MRG_Objective* GetObjective(ObjectiveOrderEnum order) const;
    // False, with an error, for a level without a main objective.
    bool IsMainObjectiveCompleted() const;
    // Clear, then Init, of every objective (a board reset).
    void ResetObjectives() override;
    void FinishAllObjectives();
    // Adds the level's objectives, neither wired nor initialised, each complete and successful.
    void DebugLoadAndFinishObjectives(const std::string& levelID);

    // The objectives of a level row, in the order MAIN, SIDE_1, SIDE_2, SIDE_3, each kept only when its
    // kind is known and the objectives sheet has a row of exactly its name. With the row's sheet name and
    // the pieces, an objective that no piece counts for is a sheet error: it could never be reached.
    void AddObjectivesFromRow(const Root::ROOT_LevelSheetData& row, const Root::ROOT_ObjectiveSheet* objectivesSheet,
                              const std::string& levelsSheetName = "", const MRG_PiecesSheet* pieces = nullptr);
    // The main objective takes the HUD's main entry, the side ones its side entries in list order.
    void WireToHud(const MRG_HUD* hud);

private:
    void ClearObjectives();
    void AddObjectivesFromSheet(const std::string& levelID);
};

}  // namespace Merge
