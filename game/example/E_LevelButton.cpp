/*
 * Shows one level's state on its button and decides when the score animation plays. SetButton
 * applies the state, triggers the stars and asks ShouldPlayScore whether to go on to PlayScore.
 * PlayButtonScoreAnimation reaches PlayScore by a shorter check of its own.
 */
#include "game/example/E_LevelButton.h"

#include <algorithm>
#include <utility>

#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/data/type_registry.h"
#include "game/core/managers/Managers.h"
#include "game/data/profile/ROOT_LevelData.h"
#include "game/data/profile/ROOT_PlayerProfile.h"
#include "game/example/E_LevelManager.h"
#include "game/levels/launcher/ROOT_LevelLauncher.h"
#include "game/levels/modes/BaseGameplayCore.h"
#include "game/ui/manager/ROOT_UIManager.h"
#include "game/ui/popups/ROOT_NavbarPopup.h"

namespace Example {

ENGINE_REGISTER(Example, E_LevelButton, Root::ROOT_LevelButton)

void E_LevelButton::Init(const std::string& levelName, Root::LevelData* levelData, int index,
                         Callback onClickCallback, Callback onScoreAnimationEnd, Callback onScoreAnimation,
                         float increaseValue, float decreaseValue, const std::string& levelNumber,
                         bool onEpisodeChanged) {
    ROOT_LevelButton::Init(levelName, levelData, index, std::move(onClickCallback), std::move(onScoreAnimationEnd),
                           std::move(onScoreAnimation), increaseValue, decreaseValue, levelNumber, onEpisodeChanged);
    // Comes after the base Init, so the locked state is the last one applied to a locked level.
    if (!IsLevelUnlocked()) SetButtonState(LOCKED_STATE);
}

void E_LevelButton::PlayButtonScoreAnimation() {
    const Root::ROOT_UIManager* ui = Root::Managers::UIManager();
    const Root::ROOT_NavbarPopup* navbar = ui ? ui->NavbarPopup() : nullptr;
    // Keeps a second animation from starting over a running one. A missing navbar doesn't block it
    // here, whereas ShouldPlayScore requires one.
    if (PlayingScoreAnimation() || (navbar && navbar->ScoreAnimated())) return;
    PlayScore();
}

void E_LevelButton::SetButton(const std::string& buttonState) {
    const Root::ROOT_PlayerProfile* profile = Root::Managers::PlayerProfile();
    const Root::ROOT_LevelData* record = profile ? profile->GetLevelData(levelName) : nullptr;
    // Read before the base SetButton runs, so the decision below rests on the flag as it was
    // before this call, even if the base changes the record. Without a record it counts as not
    // played.
    const bool unlockAnimationPlayed = record && record->unlockAnimationPlayed;
    ROOT_LevelButton::SetButton(buttonState);
    // When isNotMl is false the bonuses are hidden, and neither stars nor score are handled.
    if (!isNotMl) {
        if (engine::GameObject* bonuses = gameObject().findDeep(BONUSES_OBJECT)) bonuses->setActive(false);
        return;
    }
    InitStarSprites(stars, starSprites);
    engine::Animator* machine = animator.get();
    for (size_t i = 0; i < starsList.size(); ++i) {
        // Triggers count from 1, so index 0 fires "star1_unlocked". A star value of 0 already
        // counts as unlocked; only negative values are skipped.
        if (machine && starsList[i] >= 0) machine->setTrigger("star" + std::to_string(i + 1) + "_unlocked");
    }
    if (ShouldPlayScore(unlockAnimationPlayed)) PlayScore();
}

// Holds only for the button of the launcher's current level, and only if its unlock animation
// hadn't played, a star was earned, the summary was seen and the navbar hasn't animated the score.
bool E_LevelButton::ShouldPlayScore(bool unlockAnimationPlayed) const {
    const Root::ROOT_LevelLauncher* launcher = Root::Managers::LevelLauncher();
    if (!launcher || launcher->CurrentLevelID() != levelName || unlockAnimationPlayed) return false;
    const Root::ROOT_PlayerProfile* profile = Root::Managers::PlayerProfile();
    const Root::ROOT_LevelData* record = profile ? profile->GetLevelData(levelName) : nullptr;
    // none_of is true for an empty list, so a record without stars is refused as well. Stars of
    // -1, -1, -1 are refused, while 0, -1, -1 pass.
    if (!record || std::none_of(record->stars.begin(), record->stars.end(), [](int star) { return star >= 0; })) {
        return false;
    }
    const E_LevelManager* levelManager = Root::Managers::Lookup<E_LevelManager>();
    // The cast gives null for a missing gameplay or one of another type, and both end in false
    // below.
    const auto* gameplay = levelManager ? dynamic_cast<const Mechanics::BaseGameplayCore*>(levelManager->MainGameplay())
                                        : nullptr;
    if (!gameplay || !gameplay->SeenSummary) return false;
    const Root::ROOT_UIManager* ui = Root::Managers::UIManager();
    const Root::ROOT_NavbarPopup* navbar = ui ? ui->NavbarPopup() : nullptr;
    return navbar && !navbar->ScoreAnimated();
}

void E_LevelButton::PlayScore() {
    engine::Animator* machine = animator.get();
    if (!machine) {
        // Marked playing first: the end clears it, so the bar takes clicks again.
        SetPlayingScoreAnimation(true);
        OnScoreAnimationEnd();
        return;
    }
    machine->setTrigger(SCORE_TRIGGER);
    if (onScoreAnimationEnd) onScoreAnimationEnd();
    // Read after the trigger is set, so the flag follows what the animator reports instead of
    // being assumed true.
    SetPlayingScoreAnimation(machine->getBool(SCORE_TRIGGER));
}

}  // namespace Example
