/*
 * Links slave objects to a master's movement component. TryPrepareForPlay resolves the master by
 * name, and Play then adds each slave's transform to the master's attachedTransforms and points
 * the slave's own movement, if it has one, at the master. Objects are looked up when the event
 * plays, not in Init, so they may be spawned in between. The two static finders prompt about what
 * is missing and also serve the detaching event.
 */
#include "game/story/events/TimelineEventATTACH.h"

#include <algorithm>

#include "engine/core/find.h"
#include "engine/data/type_registry.h"
#include "game/core/debug/ROOT_DebugManager.h"
#include "game/story/actors/ROOT_Movement.h"

namespace Root {

ENGINE_REGISTER(Root, TimelineEventATTACH, Root::TimelineEvent)

engine::GameObject* TimelineEventATTACH::FindNamed(const std::string& name) {
    engine::GameObject* found = engine::findObject(name);
    if (!found) ROOT_DebugManager::WarningPrompt("Could not find object with name: " + name);
    return found;
}

ROOT_Movement* TimelineEventATTACH::FindMaster(const std::string& name) {
    const engine::GameObject* master = FindNamed(name);
    if (!master) return nullptr;
    ROOT_Movement* movement = master->getComponent<ROOT_Movement>();
    if (!movement) ROOT_DebugManager::WarningPrompt("Could not find Movement Component in: " + name);
    return movement;
}

void TimelineEventATTACH::Init(const std::string& master, const std::vector<std::string>& slaves) {
    _masterName = master;
    _slaveNames = slaves;
}

bool TimelineEventATTACH::TryPrepareForPlay() {
    _master = FindMaster(_masterName);
    if (_master) return true;
    // NotPlay is empty here, so a missing master has to finish the event at this point or nothing
    // in this class would.
    Finish();
    return false;
}

void TimelineEventATTACH::Play() {
    for (const std::string& name : _slaveNames) {
        engine::GameObject* slave = FindNamed(name);
        if (!slave) {
            Finish();
            continue;
        }
        // Attached twice, a slave would move twice as far as its master.
        std::vector<engine::Ptr<engine::Transform>>& attached = _master->attachedTransforms;
        if (std::ranges::find(attached, engine::Ptr<engine::Transform>(&slave->transform())) == attached.end()) {
            attached.emplace_back(&slave->transform());
        }
        // A slave without a movement component is still attached through its transform; only one
        // that has its own is told who its master is.
        if (ROOT_Movement* movement = slave->getComponent<ROOT_Movement>()) movement->masterMovement = _master;
    }
    Finish();
}

// Skipping still goes through playing, so that the attachment exists for whatever follows.
void TimelineEventATTACH::Skip() { TryPlaying(); }

}  // namespace Root
