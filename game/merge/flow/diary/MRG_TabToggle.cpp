/*
 * Switches a tab's marker on and off and tells whether it is showing, with the notification
 * handler as the only holder of that state.
 */
#include "game/merge/flow/diary/MRG_TabToggle.h"

#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/merge/flow/diary/MRG_TabContent.h"
#include "game/ui/skins/SkinableButton.h"
#include "game/ui/widgets/ROOT_NotificationHandler.h"

namespace Merge {

ENGINE_REGISTER(Merge, MRG_TabToggle, engine::Component)

void MRG_TabToggle::fields(engine::Fields& f) {
    f("tabContent", tabContent)("skinableButton", skinableButton)("labelText", labelText);
    f("rectTransform", rectTransform)("notification", notification)("rectTransformNotification", rectTransformNotification);
    f("color", color)("hierarchy", hierarchy);
}

// The popup asks this when it counts markers for the arrows; a tab without a marker answers false
// and so never lights one.
bool MRG_TabToggle::IsNotificationActive() const {
    const Root::ROOT_NotificationHandler* marker = notification.get();
    return marker && marker->IsVisible();
}

// A tab without a marker ignores the call, so callers need not check for one.
void MRG_TabToggle::HandleNotification(bool on) {
    Root::ROOT_NotificationHandler* marker = notification.get();
    if (!marker) return;
    if (on) marker->StartNotification();
    else marker->StopNotification();
}

}  // namespace Merge
