/*
 * Scores a finished level and handles the back action for the example mode. HandleScore takes the
 * score, difficulty and star count from the mode's level manager through the local helpers, writes
 * the earned stars into the profile's level data and returns the matching rewards for the summary.
 * Both classes are registered with the mechanics connector under the key "E" during static
 * initialisation.
 */
#include "game/example/E_PlayerBases.h"

#include <optional>

#include "game/core/managers/Managers.h"
#include "game/core/util/FUNCTIONS.h"
#include "game/data/economy/LevelRewardData.h"
#include "game/data/modes/MechanicsConnector.h"
#include "game/data/profile/ROOT_LevelData.h"
#include "game/data/profile/ROOT_PlayerProfile.h"
#include "game/example/E_LevelManager.h"
#include "game/example/E_Unsupported.h"
#include "game/levels/modes/ROOT_Minigame.h"
#include "game/ui/input/ROOT_InputData.h"

namespace Example {

namespace {

constexpr const char* STAR_REWARD_ID = "SummaryStar";

const Mechanics::ILevelManager* modeLevelManager() {
    const Mechanics::MechanicsModel* model =
        Mechanics::MechanicsConnector::PeekMechanicsModel(Mechanics::MechanicsEnum::EXAMPLE);
    return model ? model->LevelManager() : nullptr;
}

// 0 while the mode has no main gameplay.
uint32_t mainGameplayScore() {
    const Mechanics::ILevelManager* levelManager = modeLevelManager();
    // With the example's own level manager this call is more than a query: it searches the scenes
    // on first use and activates the gameplay's object.
    const Root::ROOT_Minigame* gameplay = levelManager ? levelManager->MainGameplay() : nullptr;
    return gameplay ? gameplay->score : 0;
}

// Easy while the mode has no main gameplay.
Root::Difficulty mainGameplayDifficulty() {
    const Mechanics::ILevelManager* levelManager = modeLevelManager();
    const Root::ROOT_Minigame* gameplay = levelManager ? levelManager->MainGameplay() : nullptr;
    return gameplay ? gameplay->CurrentDifficulty : Root::Difficulty::Easy;
}

// All three stars, or for a level whose goal is a minigame the minigame's.
size_t earnedStarCount() {
    const auto* levelManager = dynamic_cast<const E_LevelManager*>(modeLevelManager());
    const std::optional<E_MinigameGoal>* goal = levelManager ? &levelManager->MinigameGoal() : nullptr;
    // Two things can be missing: the pointer is null without an E_LevelManager, and the optional
    // behind it is empty for a level without a minigame goal. Both give 3. A minigame lost or not
    // yet recorded gives 0.
    return goal && *goal ? (*goal)->Stars() : 3;
}

std::shared_ptr<Root::LevelRewardEntity> star(bool earned) {
    auto star = std::make_shared<Root::LevelRewardEntity>(STAR_REWARD_ID, 0, false, false);
    // A star not earned is still made, with the amount 1, so that the summary gets an entry for
    // each slot.
    if (earned) star->EntityEarned();
    star->SetAmount(1);
    return star;
}

}  // namespace

std::shared_ptr<Root::LevelRewardData> E_PlayerProfile::HandleScore(const std::string& levelName) {
    auto rewards = std::make_shared<Root::LevelRewardData>();
    Root::ROOT_PlayerProfile* profile = Root::Managers::PlayerProfile();
    Root::ROOT_LevelData* levelData = profile ? profile->GetLevelData(levelName) : nullptr;
    // Without a profile or a record of the level the rewards stay empty and nothing is written.
    if (!levelData) return rewards;
    // The summary shows the level's score beside its stars.
    rewards->SetScore(mainGameplayScore());
    const int difficulty = static_cast<int>(mainGameplayDifficulty());
    const size_t earned = earnedStarCount();
    // Stars not reached keep what an earlier run earned.
    for (size_t index = 0; index < levelData->stars.size(); ++index) {
        // A Hard run (2) that earned 2 of three stars sets slots 0 and 1 to 2, whatever they held,
        // and leaves slot 2 alone, whose reward is added as not earned.
        if (index < earned) levelData->stars[index] = difficulty;
        rewards->AddMainReward(star(index < earned));
    }
    return rewards;
}

void E_PlayerController::InterpretInput(Root::ROOT_InputData& inputData) {
    if (inputData.Escape) Root::FUNCTIONS::EscapeContent();
}

void E_PlayerController::OnTutorialClickForced(engine::GameObject* /*target*/, engine::ControllerPlayer* /*player*/) {
    ReportNotSupported("E_PlayerController.OnTutorialClickForced");
}

void E_PlayerController::OnAutoplayTargetFound(engine::GameObject* /*target*/, engine::ControllerPlayer* /*player*/) {
    ReportNotSupported("E_PlayerController.OnAutoplayTargetFound");
}

namespace {
// These constants exist for the side effect of their initialisers; nothing reads them.
[[maybe_unused]] const bool registeredAsProfile =
    Mechanics::MechanicsConnector::RegisterPlayerProfileType<E_PlayerProfile>("E");
[[maybe_unused]] const bool registeredAsController =
    Mechanics::MechanicsConnector::RegisterPlayerControllerType<E_PlayerController>("E");
}  // namespace

}  // namespace Example
