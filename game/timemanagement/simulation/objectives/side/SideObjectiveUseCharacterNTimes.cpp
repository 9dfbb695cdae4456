/*
 * Scores successful uses of one character as the event hub reports them, identifying the character
 * through its actor. After the scoring step, each report goes to the base class's closing check
 * with its own result.
 */
#include "game/timemanagement/simulation/objectives/side/SideObjectiveUseCharacterNTimes.h"

#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "game/story/actors/ROOT_Actor.h"
#include "game/timemanagement/simulation/operatives/ActionOperative.h"

namespace TimeManagement {

ENGINE_REGISTER(TimeManagement, SideObjectiveUseCharacterNTimes, TimeManagement::SideObjectiveBase)

namespace {
// The character is named by its actor; a walker without one answers with its own object.
std::string ActorName(const ActionOperative& actionOperative) {
    const Root::ROOT_Actor* actor = actionOperative.Actor();
    return actor ? actor->name() : actionOperative.name();
}
}  // namespace

void SideObjectiveUseCharacterNTimes::fields(engine::Fields& f) {
    ROOT_Objective::fields(f);
    f("characterName", characterName);
}

void SideObjectiveUseCharacterNTimes::Init() {
    OpenObjective();
    OnHub(&TM_EventManager::UseCharacterComplete, &SideObjectiveUseCharacterNTimes::OnUseCharacterComplete);
}

void SideObjectiveUseCharacterNTimes::OnUseCharacterComplete(ActionOperative* actionOperative, bool success) {
    // The name is compared exactly, so an empty characterName does not stand for any character.
    // The null test has to precede ActorName, which takes a reference.
    if (success && actionOperative && ActorName(*actionOperative) == characterName) ScoreAndCheck();
    // Failed uses and uses of other characters reach this check as well, although they do not
    // score.
    CompleteWhenGoalReached(success);
}

}  // namespace TimeManagement
