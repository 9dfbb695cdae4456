#pragma once

#include <set>
#include <string>
#include <vector>

#include "engine/data/reflected.h"
#include "game/data/profile/ROOT_NotificationsQueueData.h"

namespace Root {

// The in-game notifications kept in a slot: the active paths and the timed queue. A stored object that
// lacks either member reads it as empty.
class ROOT_NotificationsSlotData : public engine::Reflected {
public:
    std::set<std::string>& Notifications() { return notifications; }
    const std::set<std::string>& Notifications() const { return notifications; }
    void SetNotifications(std::set<std::string> value) { notifications = std::move(value); }
    std::vector<ROOT_NotificationsQueueData>& NotificationsQueue() { return notificationsQueue; }
    const std::vector<ROOT_NotificationsQueueData>& NotificationsQueue() const { return notificationsQueue; }
    void SetNotificationsQueue(std::vector<ROOT_NotificationsQueueData> value) {
        notificationsQueue = std::move(value);
    }

    void fields(engine::Fields& f) override;

private:
    std::set<std::string> notifications;
    std::vector<ROOT_NotificationsQueueData> notificationsQueue;
};

}  // namespace Root
