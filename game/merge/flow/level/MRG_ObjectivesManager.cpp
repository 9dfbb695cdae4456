#include "game/merge/flow/level/MRG_ObjectivesManager.h"

#include <array>
#include <utility>

#include "engine/core/destroy.h"
#include "engine/core/game_object.h"
#include "engine/data/type_registry.h"
#include "game/core/debug/ROOT_DebugManager.h"
#include "game/core/managers/Managers.h"
#include "game/data/levels/ROOT_LevelSheetData.h"
#include "game/data/levels/ROOT_LevelsSheet.h"
#include "game/data/levels/ROOT_ObjectiveSheet.h"
#include "game/data/services/IContentScenes.h"
#include "game/levels/launcher/ROOT_LevelLauncher.h"
#include "game/merge/base/MRG_ConfigSpreadsheet.h"
#include "game/merge/base/MRG_Managers.h"
#include "game/merge/flow/level/MRG_LevelManager.h"
#include "game/merge/flow/level/MRG_MainManager.h"
#include "game/merge/flow/level/MRG_ObjectiveFactory.h"
#include "game/merge/flow/level/MRG_ObjectiveHud.h"
#include "game/merge/flow/ui/MRG_HUD.h"

namespace Merge {

ENGINE_REGISTER(Merge, MRG_ObjectivesManager, engine::Component)

MRG_ObjectivesManager* MRG_Managers::ObjectivesManager() { return Find<MRG_ObjectivesManager>(); }

namespace {

struct ObjectiveCells {
    MRG_Objective::ObjectiveOrderEnum order;
    const std::string& name;
    const std::string& parameters;
};

const Root::ROOT_ObjectiveSheet* ObjectivesSheet() {
    const MRG_LevelManager* levelManager = MRG_Managers::LevelManager();
    const MRG_ConfigSpreadsheet* config = levelManager ? levelManager->MRG_ConfigSpreadsheet() : nullptr;
    return config ? config->ObjectiveSheet() : nullptr;
}

// The level's row of its location's Levels sheet; none when the location or the row is unknown.
const Root::ROOT_LevelSheetData* ObjectivesRowOf(std::string levelID) {
    if (levelID.empty()) {
        const Root::ROOT_LevelLauncher* launcher = Root::Managers::LevelLauncher();
        levelID = launcher ? launcher->levelID : "";
    }
    const Root::IContentScenes* scenes = Root::Managers::Lookup<Root::IContentScenes>();
    const MRG_MainManager* main = MRG_Managers::MainManager();
    if (!scenes || !main) return nullptr;
    const auto& levels = main->LocationsLevels();
    const auto location = levels.find(scenes->GetSceneForContent(levelID));
    if (location == levels.end() || !location->second) return nullptr;
    const auto& rows = location->second->Rows();
    const auto row = rows.find(levelID);
    return row == rows.end() ? nullptr : &row->second;
}

}  // namespace

void MRG_ObjectivesManager::LoadObjectives() {
    ClearObjectives();
    AddObjectivesFromSheet("");
    WireToHud(MRG_ObjectiveHud::CurrentHud());
    for (const engine::Ptr<MRG_Objective>& objective : Objectives) {
        if (objective) objective->Init();
    }
}

void MRG_ObjectivesManager::ClearObjectives() {
    for (const engine::Ptr<MRG_Objective>& objective : Objectives) {
        if (!objective) continue;
        // Destruction waits for the frame's end; the old objective must not count until then.
        objective->UnsubscribeFromEvents();
        engine::destroy(*objective);
    }
    Objectives.clear();
}

void MRG_ObjectivesManager::AddObjectivesFromSheet(const std::string& levelID) {
    const Root::ROOT_LevelSheetData* row = ObjectivesRowOf(levelID);
    if (!row) {
        Root::ROOT_DebugManager::Warn("MRG_ObjectivesManager: the level " + levelID +
                                      " has no row in its location's Levels sheet; it has no objectives.");
        return;
    }
    AddObjectivesFromRow(*row, ObjectivesSheet());
}

void MRG_ObjectivesManager::AddObjectivesFromRow(const Root::ROOT_LevelSheetData& row,
                                                 const Root::ROOT_ObjectiveSheet* objectivesSheet) {
    using Order = MRG_Objective::ObjectiveOrderEnum;
    const std::array<ObjectiveCells, 4> cells{{{Order::MAIN, row.goal, row.goalParams},
                                               {Order::SIDE_1, row.sO1, row.so1Params},
                                               {Order::SIDE_2, row.sO2, row.so2Params},
                                               {Order::SIDE_3, row.sO3, row.so3Params}}};
    for (const ObjectiveCells& pair : cells) {
        if (engine::trimBlanks(pair.name).empty()) continue;
        MRG_Objective* objective = MRG_ObjectiveFactory::CreateObjective(gameObject(), pair.name, pair.parameters);
        const Root::ROOT_ObjectiveSheetData* text =
            objectivesSheet ? objectivesSheet->GetObjectiveByName(pair.name) : nullptr;
        if (!objective || !text) continue;
        objective->SetObjectiveValues(*text);
        objective->objectiveOrderEnum = pair.order;
        Objectives.emplace_back(objective);
    }
}

void MRG_ObjectivesManager::WireToHud(const MRG_HUD* hud) {
    size_t side = 0;
    for (const engine::Ptr<MRG_Objective>& objective : Objectives) {
        if (!objective) continue;
        if (objective->IsMain()) {
            objective->hudObjective = hud ? hud->MainHudObjective() : nullptr;
            continue;
        }
        const auto* entries = hud ? &hud->SideObjectives() : nullptr;
        objective->hudObjective = entries && side < entries->size() ? (*entries)[side].get() : nullptr;
        ++side;
    }
}

MRG_Objective* MRG_ObjectivesManager::GetObjective(ObjectiveOrderEnum order) const {
    for (const engine::Ptr<MRG_Objective>& objective : Objectives) {
        if (objective && objective->objectiveOrderEnum == order) return objective.get();
    }
    return nullptr;
}

bool MRG_ObjectivesManager::IsMainObjectiveCompleted() const {
    const MRG_Objective* main = GetObjective(ObjectiveOrderEnum::MAIN);
    if (!main) {
        Root::ROOT_DebugManager::Error("There is no main objective for this level!");
        return false;
    }
    return main->IsComplete();
}

void MRG_ObjectivesManager::ResetObjectives() {
    for (const engine::Ptr<MRG_Objective>& objective : Objectives) {
        if (objective) objective->Clear();
    }
    for (const engine::Ptr<MRG_Objective>& objective : Objectives) {
        if (objective) objective->Init();
    }
}

void MRG_ObjectivesManager::FinishAllObjectives() {
    for (const engine::Ptr<MRG_Objective>& objective : Objectives) {
        if (objective) objective->FinishObjective();
    }
}

void MRG_ObjectivesManager::DebugLoadAndFinishObjectives(const std::string& levelID) {
    const size_t first = Objectives.size();
    AddObjectivesFromSheet(levelID);
    for (size_t i = first; i < Objectives.size(); ++i) {
        if (Objectives[i]) Objectives[i]->DebugSetSuccess();
    }
}

}  // namespace Merge
