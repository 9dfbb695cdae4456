/*
 * Creates, wires, resets and finishes the objectives of a level, all held in the Objectives list.
 * LoadObjectives drops the old ones, finds the level's row, makes one component for each filled
 * cell, gives it a HUD entry and runs its Init last. That order matters, as Init shows the entry
 * and subscribes to the hub, after which events start to count. Missing sheets, rows or HUD
 * entries are tolerated: the level then has fewer objectives, or ones that count without being
 * shown.
 */
#include "game/merge/flow/level/MRG_ObjectivesManager.h"

#include <algorithm>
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
#include "game/merge/base/MRG_ConfigSheets.h"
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

// Holds references into the level row, so it may not outlive that row; the column title serves
// only the error message.
struct ObjectiveCells {
    MRG_Objective::ObjectiveOrderEnum order;
    const std::string& name;
    const std::string& parameters;
    const char* parametersColumn;
};

// Some piece of the sheet counts for the objective; a blank item or "Any" counts every piece.
bool SomePieceCounts(const MRG_Objective& objective, const MRG_PiecesSheet& pieces) {
    if (engine::trimBlanks(objective.itemName).empty()) return true;
    return std::ranges::any_of(pieces.Rows(),
                               [&objective](const MRG_PiecesSheetData& piece) { return objective.Matches(piece.id); });
}

const Root::ROOT_ObjectiveSheet* ObjectivesSheet() {
    const MRG_LevelManager* levelManager = MRG_Managers::LevelManager();
    const MRG_ConfigSpreadsheet* config = levelManager ? levelManager->MRG_ConfigSpreadsheet() : nullptr;
    // Without this sheet no objective gets its text, and AddObjectivesFromRow then adds none to
    // the list.
    return config ? config->ObjectiveSheet() : nullptr;
}

// The level's row of its location's Levels sheet, and that sheet's name; none when the location or the row is
// unknown.
std::pair<const Root::ROOT_LevelSheetData*, std::string> ObjectivesRowOf(std::string levelID) {
    // An empty id stands for the level the launcher is on, which is how LoadObjectives asks for
    // the current one.
    if (levelID.empty()) {
        const Root::ROOT_LevelLauncher* launcher = Root::Managers::LevelLauncher();
        levelID = launcher ? launcher->levelID : "";
    }
    const Root::IContentScenes* scenes = Root::Managers::Lookup<Root::IContentScenes>();
    const MRG_MainManager* main = MRG_Managers::MainManager();
    if (!scenes || !main) return {};
    const auto& levels = main->LocationsLevels();
    // The level id leads to its scene, and the scene is the key of the location's Levels sheet; an
    // entry may exist with no sheet behind it.
    const auto location = levels.find(scenes->GetSceneForContent(levelID));
    if (location == levels.end() || !location->second) return {};
    const auto& rows = location->second->Rows();
    const auto row = rows.find(levelID);
    if (row == rows.end()) return {};
    // The pointer refers to the row inside the loaded sheet, so it is for use at once and not for
    // keeping.
    return {&row->second, Mechanics::LevelsSheetName(MRG_ConfigSpreadsheet::Current(), location->first)};
}

}  // namespace

void MRG_ObjectivesManager::LoadObjectives() {
    ClearObjectives();
    AddObjectivesFromSheet("");
    // Must come before Init, which writes the item, name and goal into the entry assigned here.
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
    // Emptied at once, so GetObjective cannot find an objective that is still waiting for its
    // destruction.
    Objectives.clear();
}

void MRG_ObjectivesManager::AddObjectivesFromSheet(const std::string& levelID) {
    const auto [row, sheet] = ObjectivesRowOf(levelID);
    if (!row) {
        Root::ROOT_DebugManager::Warn("MRG_ObjectivesManager: the level " + levelID +
                                      " has no row in its location's Levels sheet; it has no objectives.");
        return;
    }
    const MRG_ConfigSpreadsheet* config = MRG_ConfigSpreadsheet::Current();
    // Without the pieces sheet only the check of item names is left out; the objectives are still
    // made.
    AddObjectivesFromRow(*row, ObjectivesSheet(), sheet, config ? config->PiecesSheet() : nullptr);
}

void MRG_ObjectivesManager::AddObjectivesFromRow(const Root::ROOT_LevelSheetData& row,
                                                 const Root::ROOT_ObjectiveSheet* objectivesSheet,
                                                 const std::string& levelsSheetName, const MRG_PiecesSheet* pieces) {
    using Order = MRG_Objective::ObjectiveOrderEnum;
    // The order here becomes the order of the list, and WireToHud hands out the side entries in
    // that order.
    const std::array<ObjectiveCells, 4> cells{{{Order::MAIN, row.goal, row.goalParams, "#Goal_params"},
                                               {Order::SIDE_1, row.sO1, row.so1Params, "#so1_params"},
                                               {Order::SIDE_2, row.sO2, row.so2Params, "#so2_params"},
                                               {Order::SIDE_3, row.sO3, row.so3Params, "#so3_params"}}};
    for (const ObjectiveCells& pair : cells) {
        // A blank cell leaves no gap on the HUD: with only SO1 and SO3 filled, SIDE_3 takes the
        // second side entry.
        if (engine::trimBlanks(pair.name).empty()) continue;
        MRG_Objective* objective = MRG_ObjectiveFactory::CreateObjective(gameObject(), pair.name, pair.parameters);
        // This only reports the bad name; the objective can still enter the list below.
        if (objective && pieces && !SomePieceCounts(*objective, *pieces)) {
            Root::ROOT_DebugManager::SheetError(levelsSheetName,
                                                "row " + row.level + ", column " + pair.parametersColumn +
                                                    ": no piece of that name, the objective can never be reached",
                                                pair.parameters);
        }
        const Root::ROOT_ObjectiveSheetData* text =
            objectivesSheet ? objectivesSheet->GetObjectiveByName(pair.name) : nullptr;
        // Both a known kind and a text row are needed to enter the list, through which wiring,
        // Init and the later calls reach an objective.
        if (!objective || !text) continue;
        objective->SetObjectiveValues(*text);
        objective->objectiveOrderEnum = pair.order;
        Objectives.emplace_back(objective);
    }
}

void MRG_ObjectivesManager::WireToHud(const MRG_HUD* hud) {
    // Counts side objectives only, so the main one uses up no side entry wherever it stands in the
    // list.
    size_t side = 0;
    for (const engine::Ptr<MRG_Objective>& objective : Objectives) {
        if (!objective) continue;
        if (objective->IsMain()) {
            objective->hudObjective = hud ? hud->MainHudObjective() : nullptr;
            continue;
        }
        const auto* entries = hud ? &hud->SideObjectives() : nullptr;
        // Sides beyond the HUD's entries get none: with three sides and two entries, the third
        // counts unseen.
        objective->hudObjective = entries && side < entries->size() ? (*entries)[side].get() : nullptr;
        ++side;
    }
}

MRG_Objective* MRG_ObjectivesManager::GetObjective(ObjectiveOrderEnum order) const {
    for (const engine::Ptr<MRG_Objective>& objective : Objectives) {
        // Entries whose object is gone are skipped, and the first one with the wanted order is
        // returned.
        if (objective && objective->objectiveOrderEnum == order) return objective.get();
    }
    return nullptr;
}

bool MRG_ObjectivesManager::IsMainObjectiveCompleted() const {
    const MRG_Objective* main = GetObjective(ObjectiveOrderEnum::MAIN);
    // A level without a main objective never reads as completed, and each query logs the error.
    if (!main) {
        Root::ROOT_DebugManager::Error("There is no main objective for this level!");
        return false;
    }
    return main->IsComplete();
}

void MRG_ObjectivesManager::ResetObjectives() {
    // All are cleared before the first Init. The components and their HUD entries are kept, and
    // Init replaces each hub subscription, so a reset does not make an event count twice.
    for (const engine::Ptr<MRG_Objective>& objective : Objectives) {
        if (objective) objective->Clear();
    }
    for (const engine::Ptr<MRG_Objective>& objective : Objectives) {
        if (objective) objective->Init();
    }
}

void MRG_ObjectivesManager::FinishAllObjectives() {
    for (const engine::Ptr<MRG_Objective>& objective : Objectives) {
        // FinishObjective flies no crown and does not call EndLevel, so the level goes on even
        // though its main objective now reads as complete.
        if (objective) objective->FinishObjective();
    }
}

void MRG_ObjectivesManager::DebugLoadAndFinishObjectives(const std::string& levelID) {
    // Marks where the new objectives begin, so those already held keep their state: with 4 held
    // and 2 added, the loop visits indices 4 and 5. An index stays valid when the list grows,
    // which an iterator might not.
    const size_t first = Objectives.size();
    AddObjectivesFromSheet(levelID);
    for (size_t i = first; i < Objectives.size(); ++i) {
        // The added objectives get neither a HUD entry nor Init here, so they are not shown and
        // not subscribed to the hub.
        if (Objectives[i]) Objectives[i]->DebugSetSuccess();
    }
}

}  // namespace Merge
