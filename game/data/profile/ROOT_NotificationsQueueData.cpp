/*
 * Builds a timed notification entry and maps its two texts to saved properties. The due time stays
 * text here; the notifications manager parses it.
 */
#include "game/data/profile/ROOT_NotificationsQueueData.h"

#include "engine/data/fields.h"
#include "engine/data/type_registry.h"

namespace Root {

// Both arguments are strings, so the compiler won't notice them swapped: the time comes first.
ROOT_NotificationsQueueData::ROOT_NotificationsQueueData(std::string fireTimestamp, std::string path)
    : notificationFireTimestamp(std::move(fireTimestamp)), notificationPath(std::move(path)) {}

void ROOT_NotificationsQueueData::fields(engine::Fields& f) {
    f.property("NotificationFireTimestamp", [this] { return notificationFireTimestamp; },
               [this](std::string value) { notificationFireTimestamp = std::move(value); });
    f.property("NotificationPath", [this] { return notificationPath; },
               [this](std::string value) { notificationPath = std::move(value); });
}

ENGINE_REGISTER(Root, ROOT_NotificationsQueueData, engine::Reflected)

}  // namespace Root
