/*
 * Acts as the parent run of a mode's nested minigames. When a nested run ends, the core makes
 * itself current, pays the reward if one is earned and resumes the level. Score and premium
 * currency are read from nestedGameplay, so adding them does nothing while there is none.
 */
#include "game/levels/modes/BaseGameplayCore.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/data/type_registry.h"
#include "engine/ui/slider.h"
#include "game/core/debug/ROOT_DebugManager.h"
#include "game/core/managers/Managers.h"
#include "game/data/economy/ROOT_ResourcesManager.h"
#include "game/data/modes/MechanicsConnector.h"
#include "game/levels/modes/ROOT_MinigameReward.h"

namespace Mechanics {

ENGINE_REGISTER_ABSTRACT(Mechanics, BaseGameplayCore, Root::ROOT_Minigame)

namespace {

// Finds the manager by the core's runtime class rather than through mechanicObject, so it does not
// depend on Init having run.
ILevelManager* levelManagerOf(const std::type_info& coreClass) {
    const MechanicsModel* model =
        MechanicsConnector::GetMechanicsModel(MechanicsConnector::GetMechanicTypeFromClass(coreClass));
    return model ? model->LevelManager() : nullptr;
}

}  // namespace

void BaseGameplayCore::Init(const MinigameParameters& /*parameters*/) {
    mechanicObject = std::make_unique<MechanicObject>(typeid(*this));
    minigameWithoutPopup = true;
    InputView::Init();
}

void BaseGameplayCore::HandleNestedGameplayFinish() {
    // Taken first: the base may let go of the nested run.
    const engine::Ptr<Root::ROOT_Minigame> nested = nestedGameplay;
    ROOT_Minigame::HandleNestedGameplayFinish();
    ILevelManager* levelManager = levelManagerOf(typeid(*this));
    // Comes before Resume, since BaseLevelManager resumes whichever gameplay is current.
    if (levelManager) levelManager->SetCurrentGameplay(this);
    Root::ROOT_DebugManager::Info("HandleNestedGameplayFinish: " + (nested ? nested->Name() : std::string()));
    if (nested && EarnsNestedReward(*nested)) nested->Reward->Apply();
    if (levelManager) levelManager->Resume();
}

bool BaseGameplayCore::EarnsNestedReward(const Root::ROOT_Minigame& nested) const {
    // An uninterrupted run with a time-based reward pays at a progress of 0.4 but not at 0.
    return nested.Reward && !nested.Interrupted() && nested.Reward->BasedOnTime() && NestedProgress(nested) > 0;
}

void BaseGameplayCore::AddNestedScore() {
    if (nestedGameplay) AddScore(nestedGameplay->score, &nestedGameplay->gameObject(), true, false);
}

void BaseGameplayCore::AddNestedPremiumResource() {
    if (nestedGameplay) AddPremiumResource(nestedGameplay->score, nestedGameplay->starsReached);
}

void BaseGameplayCore::AddPremiumResource(uint32_t score, uint32_t starsReached) {
    Root::ROOT_ResourcesManager* resources = Root::Managers::ResourcesManager();
    if (!resources) return;
    // A score of 30 with 2 stars earns 30 of the currency under "Stars_Reached_2"; the stars
    // change the label, not the amount.
    resources->EarnResource("premium_currency", score, "MinigameReward",
                            "Stars_Reached_" + std::to_string(starsReached));
}

float BaseGameplayCore::NestedProgress(const Root::ROOT_Minigame& nested) const {
    // A run without its time slider counts as having time left.
    return nested.minigameSlider ? nested.minigameSlider->value() : 1.f;
}

}  // namespace Mechanics
