/*
 * Plays queued achievement announcements one after another. InitRow adds to the queue, Open takes
 * the front entry and fills the row, the end of the opening animation closes the banner, and
 * OnAnimationFinish calls Open again until the queue is empty.
 */
#include "game/guidance/ROOT_AchievementsMessagePopup.h"

#include "engine/anim/animator.h"
#include "engine/core/ptr_field.h"
#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "game/core/managers/Managers.h"
#include "game/core/managers/ROOT_EventManager.h"
#include "game/guidance/ROOT_Achievement.h"
#include "game/guidance/ROOT_AchievementsPopupRow.h"
#include "game/ui/manager/ROOT_UIManager.h"

namespace Root {

ENGINE_REGISTER(Root, ROOT_AchievementsMessagePopup, Root::ROOT_Popup)

ROOT_AchievementsMessagePopup* ROOT_UIManager::AchievementsMessagePopup() const {
    return dynamic_cast<ROOT_AchievementsMessagePopup*>(achievementsMessagePopup.get());
}

void ROOT_AchievementsMessagePopup::fields(engine::Fields& f) {
    ROOT_Popup::fields(f);
    f("achievementRow", achievementRow);
}

void ROOT_AchievementsMessagePopup::InitRow(const std::string& rowTitle, ROOT_Achievement* achievement) {
    _currentRowPopupTitle = rowTitle;
    if (achievement) _achievements.emplace_back(achievement);
}

void ROOT_AchievementsMessagePopup::Open(bool showOnTop) {
    _showOnTop = showOnTop;
    Open();
}

void ROOT_AchievementsMessagePopup::SetTrigger(const char* trigger) {
    if (auto* animator = getComponent<engine::Animator>()) {
        // The trigger is set last, on an animator that is already enabled and rebound, so the
        // rebind cannot discard it.
        animator->setEnabled(true);
        animator->rebind();
        animator->setTrigger(engine::Animator::stringToHash(trigger));
    }
}

void ROOT_AchievementsMessagePopup::Open() {
    // Destroyed achievements (a reloaded configuration) are dropped, not shown.
    while (!_achievements.empty() && !_achievements.front()) _achievements.pop_front();
    // A call while a banner is up leaves the entry queued; OnAnimationFinish picks it up later.
    if (IsOpen() || _achievements.empty()) return;
    Show();
    SetIsOpen(true);
    SetTrigger(_showOnTop ? IN_GAMEPLAY_STATE_TRIGGER : IN_STATE_TRIGGER);
    if (ROOT_EventManager* events = Managers::EventManager()) events->OnPopupShow(this);
    if (ROOT_UIManager* ui = Managers::UIManager()) ui->RegisterPopupOpen(this);
    _shown = _achievements.front();
    // The entry on show has left the queue, so QueuedCount counts only those still waiting.
    _achievements.pop_front();
    if (ROOT_AchievementsPopupRow* row = achievementRow.get()) {
        row->InitAchievementUnlockNotification(_shown.get(), _currentRowPopupTitle);
        // Forced, because the row would otherwise stay locked until the achievement has been seen.
        row->UpdateState(true);
    }
}

void ROOT_AchievementsMessagePopup::OnOpenAnimationFinish() {
    ROOT_Popup::OnOpenAnimationFinish();
    Close();
}

void ROOT_AchievementsMessagePopup::Close() {
    ROOT_Popup::Close();
    SetTrigger(RESET_TRIGGER);
}

void ROOT_AchievementsMessagePopup::OnAnimationFinish() {
    ROOT_Popup::OnAnimationFinish();
    // Must come before Open, which may already put the next achievement into _shown; clearing
    // afterwards would wipe it.
    _shown = nullptr;
    Open();
}

}  // namespace Root
