/*
 * Hooks OnClick to the button-up event of the click component found in awake and unhooks it in
 * onDestroy.
 */
#include "game/guidance/StoryAchievementsButton.h"

#include "engine/data/type_registry.h"
#include "game/core/managers/IMainManagerServices.h"
#include "game/core/managers/Managers.h"

namespace Root {

ENGINE_REGISTER(Root, StoryAchievementsButton, engine::Component)

void StoryAchievementsButton::awake() {
    _clickCallback = getComponent<ROOT_ClickCallback>();
    if (!_clickCallback) return;
    // Kept in a member because RemoveAction in onDestroy needs the same action; the lambda
    // captures this, so it must not stay registered after the component is gone.
    _clickAction = ClickAction([this] { OnClick(); });
    _clickCallback->AddAction(ActionButtonEventType::ButtonUp, _clickAction);
}

void StoryAchievementsButton::onDestroy() {
    if (ROOT_ClickCallback* callback = _clickCallback.get()) callback->RemoveAction(ActionButtonEventType::ButtonUp, _clickAction);
}

void StoryAchievementsButton::OnClick() {
    ButtonClicked.raise();
    if (IMainManagerServices* main = Managers::MainManagerServices()) main->LoadStoryAchievements();
}

}  // namespace Root
