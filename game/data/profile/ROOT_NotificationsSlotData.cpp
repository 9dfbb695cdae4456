/*
 * Maps the active paths and the timed queue to saved properties. Getters hand out copies of the
 * whole container, and setters replace the old content instead of merging into it.
 */
#include "game/data/profile/ROOT_NotificationsSlotData.h"

#include "engine/data/fields.h"
#include "engine/data/type_registry.h"

namespace Root {

void ROOT_NotificationsSlotData::fields(engine::Fields& f) {
    f.property("Notifications", [this] { return notifications; },
               [this](std::set<std::string> value) { notifications = std::move(value); });
    f.property("NotificationsQueue", [this] { return notificationsQueue; },
               [this](std::vector<ROOT_NotificationsQueueData> value) { notificationsQueue = std::move(value); });
}

ENGINE_REGISTER(Root, ROOT_NotificationsSlotData, engine::Reflected)

}  // namespace Root
