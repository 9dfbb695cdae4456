/*
 * Passes the diary-wide notification flag to one HUD button's marker and remembers it. The diary
 * manager pushes changes through HandleNotification, and onEnable pulls the manager's current
 * flag, so a button enabled after a change still catches up.
 */
#include "game/merge/flow/diary/MRG_DiaryButton.h"

#include "engine/core/game_object.h"
#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "engine/ui/button.h"
#include "game/merge/flow/diary/MRG_DiaryManager.h"
#include "game/ui/skins/SkinableButton.h"
#include "game/ui/widgets/ROOT_NotificationHandler.h"

namespace Merge {

ENGINE_REGISTER(Merge, MRG_DiaryButton, engine::Component)

void MRG_DiaryButton::fields(engine::Fields& f) {
    f("DiaryButton", DiaryButton)("DiaryButtonNotification", DiaryButtonNotification);
}

engine::Button* MRG_DiaryButton::Button() const {
    const Root::SkinableButton* skinable = DiaryButton.get();
    return skinable ? skinable->gameObject().getComponent<engine::Button>() : nullptr;
}

void MRG_DiaryButton::HandleNotification(bool on) {
    // Recorded before the marker check, so NotificationShown gives the right answer even when no
    // marker is set.
    _shown = on;
    Root::ROOT_NotificationHandler* marker = DiaryButtonNotification.get();
    if (!marker) return;
    if (on) marker->StartNotification();
    else marker->StopNotification();
}

void MRG_DiaryButton::onEnable() {
    if (const MRG_DiaryManager* diary = MRG_DiaryManager::Find()) HandleNotification(diary->DiaryButtonNotification());
}

}  // namespace Merge
