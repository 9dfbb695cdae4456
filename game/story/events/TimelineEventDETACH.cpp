/*
 * Undoes an attachment: it takes each slave's transform off the master's list and clears the
 * slave's own link to a master. It uses the attaching event's finders, so names resolve the same
 * way and missing objects give the same prompts.
 */
#include "game/story/events/TimelineEventDETACH.h"

#include <vector>

#include "engine/data/type_registry.h"
#include "game/story/actors/ROOT_Movement.h"
#include "game/story/events/TimelineEventATTACH.h"

namespace Root {

ENGINE_REGISTER(Root, TimelineEventDETACH, Root::TimelineEvent)

void TimelineEventDETACH::Init(const std::string& master, const std::vector<std::string>& slaves) {
    _masterName = master;
    _slaveNames = slaves;
}

bool TimelineEventDETACH::TryPrepareForPlay() {
    _master = TimelineEventATTACH::FindMaster(_masterName);
    return _master != nullptr;
}

void TimelineEventDETACH::Play() {
    for (const std::string& name : _slaveNames) {
        engine::GameObject* slave = TimelineEventATTACH::FindNamed(name);
        if (!slave) {
            Finish();
            continue;
        }
        // Erasing a transform that is not in the list changes nothing.
        std::erase(_master->attachedTransforms, engine::Ptr<engine::Transform>(&slave->transform()));
        if (ROOT_Movement* movement = slave->getComponent<ROOT_Movement>()) movement->masterMovement = nullptr;
    }
    Finish();
}

// Skipping still plays the event, so the slaves do not stay attached afterwards.
void TimelineEventDETACH::Skip() { TryPlaying(); }

}  // namespace Root
