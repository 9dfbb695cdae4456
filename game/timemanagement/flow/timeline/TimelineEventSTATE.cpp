/*
 * Resolves the row's name to a list of actors in Init and records the attachment suffix for each
 * of them during preparation, not in Play. Play only has the camera apply its new local config and
 * finishes.
 */
#include "game/timemanagement/flow/timeline/TimelineEventSTATE.h"

#include "engine/data/type_registry.h"
#include "game/content/ROOT_CameraManager.h"
#include "game/core/managers/Managers.h"
#include "game/story/actors/ROOT_ActorStateManager.h"
#include "game/timemanagement/flow/level/TM_CustomerSheet.h"
#include "game/timemanagement/flow/level/TM_LevelManager.h"
#include "game/timemanagement/base/TM_Managers.h"

namespace TimeManagement {

ENGINE_REGISTER(TimeManagement, TimelineEventSTATE, Root::TimelineEvent)

void TimelineEventSTATE::Init(const std::string& actor, const std::string& status) {
    const TM_LevelManager* levelManager = TM_Managers::LevelManager();
    const TM_CustomerSheet* customers = levelManager ? levelManager->CustomerSheet.get() : nullptr;
    // Without a level manager or customer sheet, the given name becomes the single entry.
    _actorNames = customers ? customers->GetAll(actor) : std::vector<std::string>{actor};
    _statusSufix = status;
}

void TimelineEventSTATE::Skip() { TryPlaying(); }

bool TimelineEventSTATE::TryPrepareForPlay() {
    Root::ROOT_ActorStateManager* states = Root::Managers::ActorStateManager();
    // A missing state manager still counts as prepared; the states are then simply not recorded.
    if (!states) return true;
    for (const std::string& name : _actorNames) {
        if (!name.empty()) states->AddActorsAttachment(name, _statusSufix);
    }
    return true;
}

void TimelineEventSTATE::Play() {
    if (Root::ROOT_CameraManager* camera = Root::Managers::CameraManager()) camera->ApplyNewLocalConfig(false);
    Finish();
}

}  // namespace TimeManagement
