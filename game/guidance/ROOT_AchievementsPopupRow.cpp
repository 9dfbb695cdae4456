#include "game/guidance/ROOT_AchievementsPopupRow.h"

#include "engine/core/ptr_field.h"
#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "engine/ui/text.h"
#include "game/data/services/ITranslations.h"
#include "game/guidance/ROOT_Achievement.h"

namespace Root {

ENGINE_REGISTER(Root, ROOT_AchievementsPopupRow, engine::Component)

void ROOT_AchievementsPopupRow::fields(engine::Fields& f) {
    f("title", title)("description", description)("progressText", progressText);
}

void ROOT_AchievementsPopupRow::Init(ROOT_Achievement* shown, bool currentStageGoalAsTarget) {
    _achievement = shown;
    _showCurrentStageGoalAsTarget = currentStageGoalAsTarget;
    if (!shown) return;
    _currentStage = shown->HighestUnlockedStageByProgress();
    _previousStage = shown->PreviousUnlockedStageByProgress();
    _nextStage = shown->TargetStageByProgress();
    _unlocked = _currentStage >= 0;
    _hasPreviousStage = _previousStage >= 0;
    _isLastStage = _nextStage < 0;
    if (!_unlocked) _currentStage = _nextStage;
    if (!_hasPreviousStage) _previousStage = _currentStage;
    if (_isLastStage) _nextStage = _currentStage;
}

void ROOT_AchievementsPopupRow::InitAchievementUnlockNotification(ROOT_Achievement* shown, const std::string& rowTittle) {
    _achievement = shown;
    if (engine::Text* text = title.get(); text && !rowTittle.empty()) text->setText(rowTittle);
    _showCurrentStageGoalAsTarget = true;
    if (!shown) return;
    _currentStage = shown->HighestUnlockedStageByProgress();
    const int previous = shown->PreviousUnlockedStageByProgress();
    _previousStage = previous >= 0 ? previous : _currentStage;
    _nextStage = shown->TargetStageByProgress();
}

std::string ROOT_AchievementsPopupRow::ProgressText() const {
    const ROOT_Achievement* shown = _achievement.get();
    if (!shown) return "";
    const ROOT_Achievement::AchievementStage* goal =
        shown->Stage(_showCurrentStageGoalAsTarget ? _currentStage : _nextStage);
    return std::to_string(shown->Count()) + " / " + (goal ? std::to_string(goal->goal) : "-");
}

void ROOT_AchievementsPopupRow::UpdateState(bool /*forceUnlocked*/) {
    const ROOT_Achievement* shown = _achievement.get();
    if (!shown) return;
    if (engine::Text* text = description.get()) text->setText(ITranslations::Translate(shown->description));
    if (engine::Text* text = progressText.get()) text->setText(ProgressText());
}

}  // namespace Root
