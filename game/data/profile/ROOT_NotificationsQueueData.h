#pragma once

#include <string>

#include "engine/data/reflected.h"

namespace Root {

// One timed in-game notification: when it is due (slot date text) and its path.
class ROOT_NotificationsQueueData : public engine::Reflected {
public:
    ROOT_NotificationsQueueData() = default;
    ROOT_NotificationsQueueData(std::string fireTimestamp, std::string path);

    const std::string& NotificationFireTimestamp() const { return notificationFireTimestamp; }
    void SetNotificationFireTimestamp(std::string value) { notificationFireTimestamp = std::move(value); }
    const std::string& NotificationPath() const { return notificationPath; }
    void SetNotificationPath(std::string value) { notificationPath = std::move(value); }

    void fields(engine::Fields& f) override;

private:
    std::string notificationFireTimestamp;
    std::string notificationPath;
};

}  // namespace Root
