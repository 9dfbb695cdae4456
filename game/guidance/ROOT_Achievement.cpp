/*
 * Keeps a count, compares it with the goals of the stages and unlocks a stage once its goal is
 * reached. Init has to build the key before anything scores, because progress is filed in the
 * profile under _type. Score adds to the count and to the profile; UpdateState then holds the
 * count against the stage aimed at and calls Unlock, which tells the profile, the popup and the
 * event manager. Init and LoadState set the target stage without unlocking anything.
 */
#include "game/guidance/ROOT_Achievement.h"

#include <algorithm>
#include <filesystem>

#include "engine/base/app.h"
#include "game/core/debug/ROOT_DebugManager.h"
#include "game/core/managers/IMainManagerServices.h"
#include "game/core/managers/Managers.h"
#include "game/core/managers/ROOT_EventManager.h"
#include "game/data/profile/ROOT_PlayerProfile.h"
#include "game/data/services/ITranslations.h"
#include "game/guidance/ROOT_AchievementsMessagePopup.h"
#include "game/ui/manager/ROOT_UIManager.h"

namespace Root {

std::string ROOT_Achievement::WithoutBlanks(std::string key) {
    std::erase(key, ' ');
    return key;
}

const std::string& ROOT_Achievement::AchievementsIconsDirectory() {
    static const std::string directory =
        (std::filesystem::path("Art") / "Achievements" / "AchievementsPremium").string();
    return directory;
}

// The goals are part of the key: stages of 5 and 10 end it in "_5_10", so a changed goal or title
// gives another key than the one the progress was saved under.
std::string ROOT_Achievement::AchievementType() const {
    std::string key = engine::app::platform().packageIdentifier + "_" + typeName() + "_" + title;
    for (const AchievementStage& stage : stages) key += "_" + std::to_string(stage.goal);
    return key;
}

std::string ROOT_Achievement::MessageTitle() const { return ITranslations::Translate("ui_achievement_unlocked"); }

void ROOT_Achievement::Init() {
    _type = WithoutBlanks(engine::trim(AchievementType()));
    title = engine::trim(title);
    description = engine::trim(description);
    _currentTargetStage = TargetStageByProgress();
    SubscribeToEvents();
}

// With goals 5, 10 and 20, a count of 10 gives index 2, because a goal equal to the count is
// already reached; a count of 20 gives -1.
int ROOT_Achievement::TargetStageByProgress() const {
    for (size_t i = 0; i < stages.size(); ++i) {
        if (stages[i].goal > count) return static_cast<int>(i);
    }
    return -1;
}

// With goals 5, 10, 10 and a count of 12, a negative `below` gives index 1, as the strict
// comparison keeps the first of equal goals; a `below` of 10 gives index 0.
int ROOT_Achievement::HighestReachedBelow(int below) const {
    int found = -1;
    for (size_t i = 0; i < stages.size(); ++i) {
        const int goal = stages[i].goal;
        if (goal > count || (below >= 0 && goal >= below)) continue;
        if (found < 0 || goal > stages[static_cast<size_t>(found)].goal) found = static_cast<int>(i);
    }
    return found;
}

int ROOT_Achievement::HighestUnlockedStageByProgress() const { return HighestReachedBelow(-1); }

int ROOT_Achievement::PreviousUnlockedStageByProgress() const {
    const int highest = HighestUnlockedStageByProgress();
    return highest < 0 ? -1 : HighestReachedBelow(stages[static_cast<size_t>(highest)].goal);
}

const ROOT_Achievement::AchievementStage* ROOT_Achievement::Stage(int index) const {
    return index >= 0 && index < static_cast<int>(stages.size()) ? &stages[static_cast<size_t>(index)] : nullptr;
}

// Goes by address, so a copy of a stage gives -1 even when its values are equal.
int ROOT_Achievement::GetStageIndex(const AchievementStage* stage) const {
    if (!stage || stages.empty() || stage < stages.data() || stage >= stages.data() + stages.size()) return -1;
    return static_cast<int>(stage - stages.data());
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
    // Without stages the target stays at -1, so such an achievement counts but does not unlock
    // here.
    if (_currentTargetStage < 0) {
        _currentTargetStage = TargetStageByProgress();
        return;
    }
    // The old goal is read before re-aiming, since the new target lies above the count. A jump
    // over several goals unlocks once: from 4 to 11 with goals 5, 10 and 20, the target moves from
    // index 0 to 2 and Unlock runs one time.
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

void ROOT_Achievement::ResetCount() {
    count = 0;
    if (ROOT_PlayerProfile* profile = Managers::PlayerProfile()) profile->SetAchievementScore(_type, 0);
}

void ROOT_Achievement::SendUnlockEvent() {
    if (ROOT_EventManager* events = Managers::EventManager()) events->OnAchievementUnlocked(this);
}

void ROOT_Achievement::ShowMessagePopup() { Announce(MessageTitle(), true); }

void ROOT_Achievement::Announce(const std::string& rowTitle, bool showOnTop) {
    const ROOT_UIManager* ui = Managers::UIManager();
    ROOT_AchievementsMessagePopup* popup = ui ? ui->AchievementsMessagePopup() : nullptr;
    if (!popup) return;
    popup->InitRow(rowTitle, this);
    popup->Open(showOnTop);
}

// Goes through Score, so the added points also reach the profile and a passed stage still unlocks,
// only without a popup. With a count of 9 and 12 expected it scores three times, unless the last
// stage is reached sooner; a count above the expected one is left alone.
void ROOT_Achievement::Fix() {
    const int expected = ExpectedScore();
    while (!Complete() && count < expected) {
        const int before = count;
        Score(1, false);
        if (count == before) break;  // scoring is held off
    }
    title = engine::trim(title);
}

// Without a profile the last claim counts as -1, so stage 0 is tested; once the last stage is
// claimed, Stage gives null and the answer is false.
bool ROOT_Achievement::HasRewardToClaim() const {
    const ROOT_PlayerProfile* profile = Managers::PlayerProfile();
    const int claimed = profile ? profile->GetStageRewardTakenOfAchievement(_type) : -1;
    const AchievementStage* next = Stage(claimed + 1);
    return next && count >= next->goal;
}

int ROOT_Achievement::ValidateStageIndex(int currentStageIndex) const {
    static const std::string prefix = "Achievement current stage is NOT valid! - ";
    ROOT_PlayerProfile* profile = Managers::PlayerProfile();
    const int last = static_cast<int>(stages.size()) - 1;
    if (currentStageIndex > last) {
        if (profile) {
            profile->SetStageRewardTakenOfAchievement(_type, last);
            profile->SaveChanges();
        }
        ROOT_DebugManager::Error(prefix +
                                 "current stage index is outside the bounds of an array. Decreasing to max stage value!");
        return last;
    }
    if (currentStageIndex < 0) {
        if (profile) profile->SetStageRewardTakenOfAchievement(_type, 0);
        ROOT_DebugManager::Error(prefix +
                                 "current stage index is outside the bounds of an array. Increasing to min stage value!");
        return 0;
    }
    return currentStageIndex;
}

}  // namespace Root
