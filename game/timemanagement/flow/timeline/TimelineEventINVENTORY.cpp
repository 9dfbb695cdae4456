/*
 * Changes the inventory size of an operative found by its object name. The change is made in
 * TryPrepareForPlay, so Play only has to finish the row, and Skip applies it through TryPlaying.
 */
#include "game/timemanagement/flow/timeline/TimelineEventINVENTORY.h"

#include "engine/core/find.h"
#include "engine/core/game_object.h"
#include "engine/data/type_registry.h"
#include "game/core/debug/ROOT_DebugManager.h"
#include "game/timemanagement/simulation/operatives/TM_Operative.h"

namespace TimeManagement {

ENGINE_REGISTER(TimeManagement, TimelineEventINVENTORY, Root::TimelineEvent)

void TimelineEventINVENTORY::Init(const std::string& actor, int size) {
    // An empty name leaves both fields unset, and the preparation later fails on the empty name.
    if (actor.empty()) {
        Root::ROOT_DebugManager::TimelineError("INVENTORY Actor cannot be empty", "", this);
        return;
    }
    _actor = actor;
    _size = size;
}

void TimelineEventINVENTORY::Skip() {
    TryPlaying();
    TimelineEvent::Skip();
}

bool TimelineEventINVENTORY::TryPrepareForPlay() {
    // The object is looked up when the row plays, not in Init, so it may enter the scene in
    // between.
    engine::GameObject* object = _actor.empty() ? nullptr : engine::findObject(_actor);
    if (!object) {
        Root::ROOT_DebugManager::TimelineError("INVENTORY Actor is not in the scene", _actor, this);
        return false;
    }
    _actorOperative = object->getComponent<TM_Operative>();
    if (!_actorOperative) {
        Root::ROOT_DebugManager::TimelineError("INVENTORY Actor doesn't have inventory", _actor, this);
        return false;
    }
    _actorOperative->SetInventorySize(_size);
    return true;
}

void TimelineEventINVENTORY::Play() { Finish(); }

}  // namespace TimeManagement
