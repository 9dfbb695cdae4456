#include "game/timemanagement/simulation/targets/OrderTargetSlot.h"

#include "engine/core/ptr_field.h"
#include "engine/data/type_registry.h"

namespace TimeManagement {

ENGINE_REGISTER(TimeManagement, OrderTargetSlot, engine::Component)

bool OrderTargetSlot::Enabled() const { return !orderTarget && gameObject().activeInHierarchy(); }

void OrderTargetSlot::OnSpawnAnimationEnd() {}

void OrderTargetSlot::fields(engine::Fields& f) {
    Component::fields(f);
    f("orderTarget", orderTarget)("spawnPoint", spawnPoint)("despawnPoint", despawnPoint)("queueTargets", queueTargets)(
        "node", node)("factorySlot", factorySlot)("actionObjects", actionObjects)("queueSpot", queueSpot)(
        "releaseBeforeConsume", releaseBeforeConsume);
}

}  // namespace TimeManagement
