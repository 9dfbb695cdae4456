/*
 * Keeps a badge in step with whether one notification path is active. The subscriptions taken in
 * awake lead each added or removed notification to Refresh, which asks the notifications manager
 * about the path and ends in Show. StartNotification and StopNotification enter Show directly, so
 * a badge set by hand lasts only until the next refresh with a non-blank path.
 */
#include "game/ui/widgets/ROOT_NotificationHandler.h"

#include "engine/anim/animator.h"
#include "engine/base/text.h"
#include "engine/core/game_object.h"
#include "engine/core/ptr_field.h"
#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "game/core/managers/Managers.h"
#include "game/core/managers/ROOT_EventManager.h"
#include "game/data/profile/ROOT_NotificationsManager.h"

namespace Root {

ENGINE_REGISTER(Root, ROOT_NotificationHandler, engine::Component)

void ROOT_NotificationHandler::fields(engine::Fields& f) {
    f("notificationObject", notificationObject)("animator", animator)("notifyTriggerName", notifyTriggerName);
    f("stopTriggerName", stopTriggerName)("useSpecificNotification", useSpecificNotification);
    f("notificationPath", notificationPath)("IsVisible", _isVisible);
}

void ROOT_NotificationHandler::awake() {
    ROOT_EventManager* events = Managers::EventManager();
    if (!events) return;
    _added = events->NotificationAdded.subscribe(this, &ROOT_NotificationHandler::OnNotificationChanged);
    _removed = events->NotificationRemoved.subscribe(this, &ROOT_NotificationHandler::OnNotificationChanged);
}

void ROOT_NotificationHandler::onDestroy() {
    _added.reset();
    _removed.reset();
}

// The changed path is ignored: a change to some other path also re-reads the state of the
// handler's own path.
void ROOT_NotificationHandler::OnNotificationChanged(const std::string&) { Refresh(); }

void ROOT_NotificationHandler::Refresh() {
    if (engine::trim(notificationPath).empty()) return;
    const ROOT_NotificationsManager* notifications = Managers::NotificationsManager();
    // Without a notifications manager the path counts as inactive, so the badge is hidden.
    if (notifications && notifications->IsNotificationActive(notificationPath)) StartNotification();
    else StopNotification();
}

void ROOT_NotificationHandler::StartNotification() { Show(true, stopTriggerName, notifyTriggerName); }

void ROOT_NotificationHandler::StopNotification() { Show(false, notifyTriggerName, stopTriggerName); }

void ROOT_NotificationHandler::Show(bool visible, const std::string& resetTrigger, const std::string& setTrigger) {
    if (engine::Animator* stateMachine = animator.get()) {
        // The opposite trigger is cleared first, so that a stop still pending cannot follow the
        // notify set here, or the reverse.
        stateMachine->resetTrigger(resetTrigger);
        stateMachine->setTrigger(setTrigger);
    }
    if (engine::GameObject* badge = notificationObject.get()) badge->setActive(visible);
    _isVisible = visible;
}

}  // namespace Root
