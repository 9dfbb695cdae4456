/*
 * Holds what the match-3 objectives share: their data fields, the test for a target kind, and the
 * checks whether a character or the current turn is the player's. A fields override lists the
 * base's fields before its own. Both player checks answer false when the character or the gameplay
 * core is absent, so event handlers need no null test.
 */
#include "game/match3/meta/result/M3_Objective.h"

#include <algorithm>

#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "game/data/levels/ROOT_ObjectiveSheetData.h"
#include "game/match3/base/M3_Managers.h"
#include "game/match3/duel/characters/M3_Character.h"
#include "game/match3/duel/turns/M3_GameplayCore.h"

namespace Match3 {

ENGINE_REGISTER_ABSTRACT(Match3, M3_Objective, Root::ROOT_Objective)
ENGINE_REGISTER_ABSTRACT(Match3, M3_HubObjective, Root::ROOT_Objective)
ENGINE_REGISTER_ABSTRACT(Match3, M3_NodeObjective, Match3::M3_HubObjective)

void M3_Objective::fields(engine::Fields& f) {
    ROOT_Objective::fields(f);
    f("goalAmount", goalAmount)("score", score);
}

void M3_Objective::SetObjectiveValues(const Root::ROOT_ObjectiveSheetData& row) { displayName = row.displayName; }

void M3_NodeObjective::fields(engine::Fields& f) {
    M3_HubObjective::fields(f);
    f("targetNodes", targetNodes);
}

// An empty list matches no kind, so an objective that takes empty to mean any kind has to test for
// that itself.
bool M3_NodeObjective::IsTarget(M3_NodeTypeEnum kind) const {
    return std::ranges::find(targetNodes, kind) != targetNodes.end();
}

bool IsPlayerOne(const M3_Character* character) { return character && character->Type == M3_CharacterType::PlayerOne; }

bool IsPlayerOneTurn() {
    const M3_GameplayCore* core = M3_Managers::GameplayCore();
    return core && IsPlayerOne(core->CurrentCharacter());
}

}  // namespace Match3
