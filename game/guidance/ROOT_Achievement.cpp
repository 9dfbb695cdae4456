#include "game/guidance/ROOT_Achievement.h"

#include <algorithm>

#include "engine/base/app.h"
#include "game/core/managers/IMainManagerServices.h"
#include "game/core/managers/Managers.h"
#include "game/core/managers/ROOT_EventManager.h"
#include "game/data/profile/ROOT_PlayerProfile.h"
#include "game/guidance/ROOT_AchievementsMessagePopup.h"
#include "game/ui/manager/ROOT_UIManager.h"

namespace Root {

std::string ROOT_Achievement::AchievementType() const {
    std::string key = engine::app::platform().packageIdentifier + "_" + typeName() + "_" + title;
    for (const AchievementStage& stage : stages) key += "_" + std::to_string(stage.goal);
    return key;
}

void ROOT_Achievement::RemoveWhiteSpaces() {
    _type = engine::trim(_type);
    std::erase(_type, ' ');
    title = engine::trim(title);
    description = engine::trim(description);
}

void ROOT_Achievement::Init() {
    _type = AchievementType();
    RemoveWhiteSpaces();
    _currentTargetStage = TargetStageByProgress();
    SubscribeToEvents();
}

int ROOT_Achievement::TargetStageByProgress() const {
    for (size_t i = 0; i < stages.size(); ++i) {
        if (stages[i].goal > count) return static_cast<int>(i);
    }
    return -1;
}

void ROOT_Achievement::LoadState(int savedCount, bool seen) {
    count = savedCount;
    _seen = seen;
    _currentTargetStage = TargetStageByProgress();
}

void ROOT_Achievement::Score(int score, bool showPopup) {
    if (Complete()) return;
    const IMainManagerServices* main = Managers::MainManagerServices();
    if (main && main->IsCutsceneStandaloneOutsideMainMenu()) return;
    count += score;
    if (ROOT_PlayerProfile* profile = Managers::PlayerProfile()) profile->AddAchievementScore(_type, score);
    UpdateState(showPopup);
}

void ROOT_Achievement::UpdateState(bool showPopup) {
    if (_currentTargetStage < 0) {
        _currentTargetStage = TargetStageByProgress();
        return;
    }
    const int oldGoal = stages[static_cast<size_t>(_currentTargetStage)].goal;
    _currentTargetStage = TargetStageByProgress();
    if (count >= oldGoal) Unlock(showPopup);
}

void ROOT_Achievement::Unlock(bool showPopup) {
    _unlocked = true;
    if (ROOT_PlayerProfile* profile = Managers::PlayerProfile()) profile->UnlockAchievement(_type);
    if (showPopup) ShowMessagePopup();
    _seen = false;
    SendUnlockEvent();
}

void ROOT_Achievement::SendUnlockEvent() {
    if (ROOT_EventManager* events = Managers::EventManager()) events->OnAchievementUnlocked(this);
}

void ROOT_Achievement::ShowMessagePopup() {
    const ROOT_UIManager* ui = Managers::UIManager();
    if (ROOT_AchievementsMessagePopup* popup = ui ? ui->AchievementsMessagePopup() : nullptr) popup->Open();
}

void ROOT_Achievement::Fix() {
    const int expected = ExpectedScore();
    while (!Complete() && count < expected) {
        const int before = count;
        Score(1, false);
        if (count == before) break;  // scoring is held off
    }
    title = engine::trim(title);
}

}  // namespace Root
