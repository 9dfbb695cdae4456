#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/base/datetime.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/data/fields.h"
#include "game/core/managers/IManager.h"

namespace Root {

class ROOT_NotificationsQueueData;

// The in-game notification marks (badges telling the player that something new waits behind a button):
// active paths kept in the selected slot, and a queue of timed marks that turn active once the game's
// date reaches their time. Initialised through the main manager's queue, which it joins when created.
class ROOT_NotificationsManager : public engine::Component, public IManager {
public:
    bool Initialised = false;

    void fields(engine::Fields& f) override;

    // Fires the due queue entries once the game's date is settled (now, or when TimeRefreshed comes).
    void Init() override;

    // Adds the path, raising NotificationAdded when it was new, and saves the profile.
    void AddNotification(const std::string& path);
    // The same without saving.
    void InternalAddNotification(const std::string& path);
    // Removes the active paths and queue entries ending with the path (at a "/" boundary, any case),
    // raises NotificationRemoved whatever was removed, and saves.
    void RemoveNotification(const std::string& path);
    // Removes the name when it is active or waiting; false (nothing raised) otherwise.
    bool TryRemovingNotification(const std::string& name);
    // Whether an active path holds the name as whole "/"-separated parts, any letter case.
    bool IsNotificationActive(const std::string& name) const;
    // Whether a queued path contains the name as plain, case-sensitive text.
    bool IsNotificationWaiting(const std::string& name) const;
    // Queues the path to turn active the time span after the game's current date.
    void FireNotificationAfter(const std::string& notification, engine::TimeSpan timeSpan);
    // Queues the path to turn active at the date, and saves.
    void FireNotificationAt(const std::string& path, const engine::DateTime& dateTime);

    // Queue entries still to check; 0 when nothing waits.
    int NotificationsWaitingCount() const { return _notificationsWaitingCount; }

protected:
    void awake() override;
    // Checks the queue again while entries wait.
    void update() override;
    void onDestroy() override;

private:
    void OnTimeRefreshed();
    void FireWaitingNotifications();
    bool IsNotificationReadyToFire(const ROOT_NotificationsQueueData& entry, const engine::DateTime& now);
    // The fire date of a queue text, parsed once; none for a text that is no date (ready at once).
    const std::optional<engine::DateTime>& FireDate(const std::string& fireTimestamp);

    int _notificationsWaitingCount = 0;
    engine::Subscription _timeRefreshed;
    std::map<std::string, std::optional<engine::DateTime>> _fireDates;
};

}  // namespace Root
