/*
 * Builds an objective component from two texts of a level row, the kind's name and its parameters.
 * CreateObjective resolves the name, adds the component of that kind to the owner and passes it on
 * to have its item and goal filled in. The result is not ready to count yet: the caller still has
 * to set its order, display name and HUD entry and then call Init.
 */
#include "game/merge/flow/level/MRG_ObjectiveFactory.h"

#include <vector>

#include "engine/base/numbers.h"
#include "engine/base/text.h"
#include "engine/core/game_object.h"
#include "game/core/debug/ROOT_DebugManager.h"
#include "game/merge/base/MRG_CONSTANTS.h"
#include "game/merge/flow/level/MRG_ObjectiveKinds.h"

namespace Merge {

namespace {

bool IsKind(MRG_ObjectiveTypeEnum type) {
    const int value = static_cast<int>(type);
    // Parsing also takes numbers, so a value such as 42 has to be turned away here. The test
    // relies on the kinds being numbered without gaps from NONE to COLLECT; a kind added after
    // COLLECT must move the upper bound.
    return value >= static_cast<int>(MRG_ObjectiveTypeEnum::NONE) &&
           value <= static_cast<int>(MRG_ObjectiveTypeEnum::COLLECT);
}

std::vector<std::string> SplitAll(const std::string& text, char separator) {
    // Starts with one part and keeps empty ones, so a text with one separator gives two parts:
    // "3*" becomes "3" and "".
    std::vector<std::string> parts(1);
    for (const char c : text) {
        if (c == separator) parts.emplace_back();
        else parts.back() += c;
    }
    return parts;
}

}  // namespace

MRG_ObjectiveTypeEnum MRG_ObjectiveFactory::GetObjectiveTypeEnum(const std::string& type) {
    const std::optional<MRG_ObjectiveTypeEnum> parsed = engine::parseEnumIgnoreCase<MRG_ObjectiveTypeEnum>(type);
    // NONE written out in the sheet passes here without an error; only an unknown name or number
    // is logged.
    if (parsed && IsKind(*parsed)) return *parsed;
    Root::ROOT_DebugManager::Error("Error on parsing enum objective type: Objective type not found! Type:" + type +
                                   "\nRequested value '" + type + "' was not found.");
    return MRG_ObjectiveTypeEnum::NONE;
}

MRG_Objective* MRG_ObjectiveFactory::CreateObjective(engine::GameObject& owner, const std::string& name,
                                                     const std::string& parameters) {
    MRG_Objective* objective = nullptr;
    // Needs no default, because GetObjectiveTypeEnum lets through only the kinds listed; a new
    // kind needs its own case here.
    switch (GetObjectiveTypeEnum(name)) {
        case MRG_ObjectiveTypeEnum::NONE: return nullptr;
        case MRG_ObjectiveTypeEnum::CREATE: objective = owner.addComponent<MRG_ObjectiveProduce>(); break;
        case MRG_ObjectiveTypeEnum::MERGE: objective = owner.addComponent<MRG_ObjectiveMerge>(); break;
        case MRG_ObjectiveTypeEnum::MERGE_5: objective = owner.addComponent<MRG_ObjectiveMerge_5>(); break;
        case MRG_ObjectiveTypeEnum::UNLOCK: objective = owner.addComponent<MRG_ObjectiveUnlock>(); break;
        case MRG_ObjectiveTypeEnum::DESTROY_ROCK: objective = owner.addComponent<MRG_ObjectiveDestroyRock>(); break;
        case MRG_ObjectiveTypeEnum::OPEN_CRATE: objective = owner.addComponent<MRG_ObjectiveOpenCrate>(); break;
        case MRG_ObjectiveTypeEnum::HARVEST: objective = owner.addComponent<MRG_ObjectiveHarvest>(); break;
        case MRG_ObjectiveTypeEnum::CATCH_FLYING_OBJECTS:
            objective = owner.addComponent<MRG_ObjectiveCatchFlyingObjects>();
            break;
        case MRG_ObjectiveTypeEnum::COLLECT: objective = owner.addComponent<MRG_ObjectiveCollect>(); break;
    }
    SetObjectiveParameters(parameters, objective);
    return objective;
}

void MRG_ObjectiveFactory::SetObjectiveParameters(const std::string& parameters, MRG_Objective* objective) {
    if (!objective) return;
    int goal = 1;
    std::string item = parameters;
    if (parameters.find(CHAR_TO_SPLIT) != std::string::npos) {
        const std::vector<std::string> parts = SplitAll(parameters, CHAR_TO_SPLIT);
        // Index 1 exists because the separator was found. Further parts are ignored: "3*flower*x"
        // gives goal 3 and item "flower".
        item = parts[1];
        goal = engine::parseInt(parts[0]).value_or(1);
    }
    // Matches compares with ANY_MERGE_ITEMS exactly, so each spelling of "Any" is turned into that
    // constant here.
    if (engine::equalsIgnoreCase(item, ANY_ITEM)) item = MRG_CONSTANTS::ANY_MERGE_ITEMS;
    objective->itemName = item;
    objective->goal = goal;
}

}  // namespace Merge
