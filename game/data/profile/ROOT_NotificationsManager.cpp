/*
 * Turns timed notification entries of the player profile into active notifications once the game's
 * date reaches them. Init runs the first check when the date is settled, or subscribes to
 * TimeRefreshed and leaves it to that event. Later checks come from update, which works only while
 * the waiting count is not zero. The paths and the queue belong to the profile; the manager itself
 * holds the count, the subscription and a cache of parsed dates. Adding and removing go through
 * the profile, then raise an event, then save.
 */
#include "game/data/profile/ROOT_NotificationsManager.h"

#include <algorithm>
#include <vector>

#include "engine/data/type_registry.h"
#include "game/core/managers/Managers.h"
#include "game/core/debug/ROOT_DebugManager.h"
#include "game/core/managers/ROOT_EventManager.h"
#include "game/core/managers/ROOT_TimeManager.h"
#include "game/data/profile/ROOT_NotificationsQueueData.h"
#include "game/data/profile/ROOT_PlayerProfile.h"
#include "game/data/sheets/StringExtension.h"
#include "game/core/managers/IMainManagerServices.h"

namespace Root {

ENGINE_REGISTER(Root, ROOT_NotificationsManager, engine::Component)

namespace {

// The game's date; with no time manager no date is known, so every queued entry is due.
engine::DateTime CurrentDate() {
    if (ROOT_TimeManager* time = Managers::TimeManager()) return time->CurrentDateTime();
    return ROOT_TimeManager::NoConnectionDate;
}

// The date fetch has ended: with a date, or for good without one (no network, no answer).
bool IsDateSettled() {
    const ROOT_TimeManager* time = Managers::TimeManager();
    return !time || time->IsTimeLoaded() || time->dateTimeOnAwake == ROOT_TimeManager::NoConnectionDate;
}

// Gives the changing operations a warning that names them when no profile exists. The queries and
// the regular queue check ask Managers directly instead, so they stay silent.
ROOT_PlayerProfile* ProfileFor(const char* operation) {
    ROOT_PlayerProfile* profile = Managers::PlayerProfile();
    if (!profile) {
        ROOT_DebugManager::Warn(std::string("ROOT_NotificationsManager.") + operation +
                                ": there is no player profile yet; ignored");
    }
    return profile;
}

}  // namespace

void ROOT_NotificationsManager::fields(engine::Fields& f) { f("Initialised", Initialised); }

void ROOT_NotificationsManager::awake() {
    if (IMainManagerServices* main = Managers::MainManagerServices()) main->AddManagerToInit(this);
}

void ROOT_NotificationsManager::Init() {
    // A fetch that failed before Init raised TimeRefreshed already: waiting for it would never fire.
    if (IsDateSettled()) {
        FireWaitingNotifications();
    } else if (auto* events = Managers::EventManager(); events && !_timeRefreshed) {
        // The subscription is tested first so that a second Init does not subscribe twice and
        // handle each refresh twice.
        _timeRefreshed = events->TimeRefreshed.subscribe(this, &ROOT_NotificationsManager::OnTimeRefreshed);
    }
    // Set even when the date is still awaited: it means that setup ran, not that due entries have
    // fired.
    Initialised = true;
}

void ROOT_NotificationsManager::onDestroy() { _timeRefreshed.reset(); }

void ROOT_NotificationsManager::OnTimeRefreshed() { FireWaitingNotifications(); }

void ROOT_NotificationsManager::update() {
    if (_notificationsWaitingCount != 0) FireWaitingNotifications();
}

void ROOT_NotificationsManager::AddNotification(const std::string& path) {
    ROOT_PlayerProfile* profile = ProfileFor("AddNotification");
    if (!profile) return;
    InternalAddNotification(path);
    // Saves even when the path was already active and no event was raised.
    profile->SaveChanges();
}

void ROOT_NotificationsManager::InternalAddNotification(const std::string& path) {
    ROOT_PlayerProfile* profile = ProfileFor("InternalAddNotification");
    if (!profile || !profile->TryToAddNotification(path)) return;
    if (auto* events = Managers::EventManager()) events->OnNotificationAdded(path);
}

void ROOT_NotificationsManager::RemoveNotification(const std::string& path) {
    ROOT_PlayerProfile* profile = ProfileFor("RemoveNotification");
    if (!profile) return;
    profile->RemoveNotification(path);
    // The queue is cleared of the path too, otherwise a timed entry would bring the mark back
    // later. The waiting count is left alone, as the next queue check takes it from the queue's
    // size.
    std::erase_if(profile->NotificationsQueue(), [&](const ROOT_NotificationsQueueData& entry) {
        return ROOT_PlayerProfile::IsNotificationPath(entry.NotificationPath(), path);
    });
    if (auto* events = Managers::EventManager()) events->OnNotificationRemoved(path);
    profile->SaveChanges();
}

bool ROOT_NotificationsManager::TryRemovingNotification(const std::string& name) {
    if (!IsNotificationActive(name) && !IsNotificationWaiting(name)) return false;
    RemoveNotification(name);
    return true;
}

bool ROOT_NotificationsManager::IsNotificationActive(const std::string& name) const {
    const ROOT_PlayerProfile* profile = Managers::PlayerProfile();
    return profile && profile->IsNotificationActive(name);
}

bool ROOT_NotificationsManager::IsNotificationWaiting(const std::string& name) const {
    ROOT_PlayerProfile* profile = Managers::PlayerProfile();
    if (!profile) return false;
    const auto& queue = profile->NotificationsQueue();
    // A plain substring test, looser than the one for active paths: "op/n" is found in "shop/new".
    return std::any_of(queue.begin(), queue.end(), [&](const ROOT_NotificationsQueueData& entry) {
        return entry.NotificationPath().find(name) != std::string::npos;
    });
}

void ROOT_NotificationsManager::FireNotificationAfter(const std::string& notification, engine::TimeSpan timeSpan) {
    FireNotificationAt(notification, CurrentDate() + timeSpan);
}

void ROOT_NotificationsManager::FireNotificationAt(const std::string& path, const engine::DateTime& dateTime) {
    ROOT_PlayerProfile* profile = ProfileFor("FireNotificationAt");
    if (!profile) return;
    // The date is stored as text, the form the slot keeps. Nothing looks for duplicates, so
    // queueing a path twice makes two entries.
    profile->NotificationsQueue().emplace_back(StringExtension::ConvertToSlotString(dateTime), path);
    profile->SaveChanges();
    // A count above zero makes update look at the queue; a date already past therefore fires on a
    // later check, not inside this call.
    ++_notificationsWaitingCount;
}

void ROOT_NotificationsManager::FireWaitingNotifications() {
    ROOT_PlayerProfile* profile = Managers::PlayerProfile();
    if (!profile) {
        // Zero stops update from coming back here until something is queued or the date is
        // refreshed.
        _notificationsWaitingCount = 0;
        return;
    }
    auto& queue = profile->NotificationsQueue();
    // One date serves the whole pass, so all entries are judged against the same moment.
    const engine::DateTime now = CurrentDate();
    // Due entries leave the queue before anyone hears of them: a NotificationAdded handler may change
    // the queue or select another slot.
    std::vector<std::string> firedPaths;
    // With entries due at 10:00, 12:00 and 9:00 and a current time of 11:00, the first and third
    // move to firedPaths in queue order and one entry remains, making the count 1.
    std::erase_if(queue, [&](const ROOT_NotificationsQueueData& entry) {
        if (!IsNotificationReadyToFire(entry, now)) return false;
        firedPaths.push_back(entry.NotificationPath());
        return true;
    });
    _notificationsWaitingCount = static_cast<int>(queue.size());
    // Texts are parsed again only after the queue changed, so fired ones are not kept.
    if (!firedPaths.empty() || queue.empty()) _fireDates.clear();
    if (firedPaths.empty()) return;
    // Uses the variant without saving, so a batch of fired entries costs one save at the end.
    for (const std::string& path : firedPaths) InternalAddNotification(path);
    // The profile is looked up again because a handler called in the loop may have replaced it.
    if (ROOT_PlayerProfile* current = Managers::PlayerProfile()) current->SaveChanges();
}

bool ROOT_NotificationsManager::IsNotificationReadyToFire(const ROOT_NotificationsQueueData& entry,
                                                          const engine::DateTime& now) {
    const std::optional<engine::DateTime>& fireDate = FireDate(entry.NotificationFireTimestamp());
    // An entry due exactly now fires. One without a readable date fires as well, so it cannot sit
    // in the queue forever.
    return !fireDate || now >= *fireDate;
}

const std::optional<engine::DateTime>& ROOT_NotificationsManager::FireDate(const std::string& fireTimestamp) {
    auto found = _fireDates.find(fireTimestamp);
    if (found != _fireDates.end()) return found->second;
    // The slot date form, read as the slot date parser reads it.
    std::optional<engine::DateTime> parsed = engine::DateTime::parse(fireTimestamp);
    if (!parsed) {
        ROOT_DebugManager::Warn("ROOT_NotificationsManager: the fire time \"" + fireTimestamp +
                                "\" of a queued notification is no date; it fires now");
    }
    // A failed parse is cached too, so entries sharing one bad text warn once per pass. The
    // returned reference survives later insertions, since map nodes do not move, but not the
    // clearing of the cache, which happens after the pass over the queue.
    return _fireDates.emplace(fireTimestamp, parsed).first->second;
}

ROOT_NotificationsManager* Managers::NotificationsManager() {
    return Managers::Lookup<ROOT_NotificationsManager>();
}

}  // namespace Root
