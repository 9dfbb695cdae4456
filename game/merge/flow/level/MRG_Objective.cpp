/*
 * Takes one objective from counting pieces to the landing of its crown. A hub event passes through
 * ScoreIfMatches to Score, which updates the count and the HUD. Complete sets the result flags and
 * starts FlyAnimation, whose landing callback calls CheckCompleteObjective. There the main
 * objective ends the level and a side one gets its mark, so the level ends after the flight and
 * not at the last point.
 */
#include "game/merge/flow/level/MRG_Objective.h"

#include <cctype>

#include "engine/anim/animator.h"
#include "engine/base/text.h"
#include "engine/core/game_object.h"
#include "engine/data/type_registry.h"
#include "game/core/debug/ROOT_DebugManager.h"
#include "game/merge/base/MRG_CONSTANTS.h"
#include "game/data/levels/ROOT_ObjectiveSheetData.h"
#include "game/levels/hud/ObjectiveSet.h"
#include "game/merge/base/MRG_Managers.h"
#include "game/merge/flow/level/MRG_LevelManager.h"
#include "game/merge/flow/level/MRG_ObjectiveHud.h"

namespace Merge {

ENGINE_REGISTER(Merge, MRG_Objective, Root::ROOT_Objective)

namespace {

bool IsDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

}  // namespace

void MRG_Objective::Clear() {
    ROOT_Objective::Clear();
    MRG_ObjectiveHud::SetScore(hudObjective.get(), 0);
}

void MRG_Objective::Init() { MRG_ObjectiveHud::ShowEntry(hudObjective.get(), itemName, displayName, goal); }

void MRG_Objective::Score() {
    // The base call goes first, since the count shown and logged below is read after it.
    ROOT_Objective::Score();
    MRG_ObjectiveHud::SetScore(hudObjective.get(), count);
    Root::ROOT_DebugManager::Info("<color=green>" + Name() + ": " + std::to_string(count) + "/" + std::to_string(goal) +
                                 " " + (engine::trimBlanks(itemName).empty() ? MRG_CONSTANTS::ANY_MERGE_ITEMS : itemName) +
                                 "</color>");
}

void MRG_Objective::Complete(bool succeeded) {
    if (!succeeded) return;
    // Set before the flight, so the objective already reads as complete while its crown is in the
    // air.
    complete = true;
    success = true;
    MRG_ObjectiveHud::SetScore(hudObjective.get(), goal);
    startRoutine(FlyAnimation());
}

void MRG_Objective::FinishObjective() {
    complete = true;
    MRG_ObjectiveHud::SetScore(hudObjective.get(), goal);
}

void MRG_Objective::SetObjectiveValues(const Root::ROOT_ObjectiveSheetData& row) { displayName = row.displayName; }

engine::Routine MRG_Objective::FlyAnimation() {
    Root::ObjectiveSet* set = MRG_ObjectiveHud::CrownSet(hudObjective.get());
    float x = 0, y = 0, z = 0;
    // Nothing to fly: the crown counts as landed.
    if (!set || !MRG_ObjectiveHud::FlightTarget(hudObjective.get(), x, y, z)) {
        CheckCompleteObjective();
        co_return;
    }
    const engine::Animator* animator = set->gameObject().getComponent<engine::Animator>();
    const float showSeconds = animator ? animator->firstClipLength() : 0.f;
    // The landing comes later, when the objective may be gone, so the callback tests this pointer
    // before using it.
    const engine::Ptr<MRG_Objective> self(this);
    set->Init(engine::Vector3{x, y, z}, FLY_SPEED, [self] {
        if (self) self->CheckCompleteObjective();
    });
    set->Show();
    // Real time, so the wait also runs out while game time is stopped; without an animator it is 0
    // seconds.
    co_await engine::WaitRealSeconds{showSeconds};
    // Looked up again, because the HUD entry may have been replaced or removed during the wait.
    if (Root::ObjectiveSet* flying = MRG_ObjectiveHud::CrownSet(hudObjective.get())) {
        flying->StartMoving = true;
        flying->Rotate();
    }
}

void MRG_Objective::CheckCompleteObjective() {
    if (IsMain()) {
        MRG_ObjectiveHud::ShowMainCrown();
        if (MRG_LevelManager* levelManager = MRG_Managers::LevelManager()) levelManager->EndLevel();
    } else {
        MRG_ObjectiveHud::ShowDoneMark(hudObjective.get());
    }
    MRG_ObjectiveHud::Pulse(hudObjective.get());
}

std::string MRG_Objective::RemoveLastDigits(const std::string& name) {
    // Cuts at the first digit wherever it stands: "a1b2" gives "a", and a name that starts with a
    // digit gives an empty one.
    for (size_t i = 0; i < name.size(); ++i) {
        if (IsDigit(name[i])) return name.substr(0, i);
    }
    return name;
}

std::string MRG_Objective::GetPieceName(const std::string& name) const {
    // The blank test must come first, as back() on an empty string is undefined.
    if (engine::trimBlanks(itemName).empty() || IsDigit(itemName.back())) return name;
    return RemoveLastDigits(name);
}

bool MRG_Objective::Matches(const std::string& pieceId) const {
    // Item "flower" counts "Flower12", since the id is cut to its stem, while item "flower1"
    // counts "flower1" but not "flower12".
    return itemName == MRG_CONSTANTS::ANY_MERGE_ITEMS || engine::equalsIgnoreCase(itemName, GetPieceName(pieceId));
}

void MRG_Objective::ScoreIfMatches(const MRG_NodeData* node) {
    if (Matches(MRG_ObjectiveHud::PieceIdOf(node))) Score();
}

}  // namespace Merge
