#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"

namespace engine {
class Animator;
class GameObject;
}  // namespace engine

namespace Root {

// Shows a badge while its notification path is active: follows the notifications on every enabling
// and on every notification added or removed.
class ROOT_NotificationHandler : public engine::Component {
public:
    engine::Ptr<engine::GameObject> notificationObject;  // the badge
    engine::Ptr<engine::Animator> animator;
    std::string notifyTriggerName = "notify";
    std::string stopTriggerName = "stop";
    bool useSpecificNotification = false;  // kept for the scene files; nothing reads it
    std::string notificationPath;

    void fields(engine::Fields& f) override;

    // Stores the path only; the badge follows on the next refresh.
    void SetNotificationPath(std::string newPath) { notificationPath = std::move(newPath); }
    // Nothing for a blank path; otherwise shows or hides the badge by whether the path is active.
    void Refresh();
    // Other screens call these to show or hide the badge by hand.
    void StartNotification();
    void StopNotification();
    bool IsVisible() const { return _isVisible; }

protected:
    void awake() override;
    void onEnable() override { Refresh(); }
    void onDestroy() override;

private:
    void OnNotificationChanged(const std::string& path);
    // Resets one trigger and sets the other, shows or hides the badge, and records it.
    void Show(bool visible, const std::string& resetTrigger, const std::string& setTrigger);

    bool _isVisible = false;
    engine::Subscription _added;
    engine::Subscription _removed;
};

}  // namespace Root
