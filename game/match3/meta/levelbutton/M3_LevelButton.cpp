/*
 * Drives a match-3 level button: its stars, bonus icons, locked look and the animator triggers
 * that reveal them. Init stores the level's match-3 data and the objective sprite, lets the
 * framework's Init do the common work and then shows either the bonuses or the locked state.
 * SetButton fires the star and side triggers, except those that a pending score animation covers.
 * AnimateStar and AnimateSide fire the same triggers singly.
 */
#include "game/match3/meta/levelbutton/M3_LevelButton.h"

#include <array>

#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/methods.h"
#include "engine/core/ptr_field.h"
#include "engine/data/type_registry.h"
#include "game/core/managers/Managers.h"
#include "game/core/util/Difficulty.h"
#include "game/data/levels/ROOT_LevelSheetData.h"
#include "game/data/profile/LevelData.h"
#include "game/data/profile/ROOT_LevelData.h"
#include "game/data/profile/ROOT_PlayerProfile.h"
#include "game/levels/hud/ScoreAnimationData.h"
#include "game/match3/base/M3_LevelData.h"
#include "game/match3/duel/level/M3_LevelManager.h"
#include "game/levels/launcher/LevelButtonChecks.h"
#include "game/ui/manager/ROOT_UIManager.h"
#include "game/ui/widgets/AwardIcon.h"

namespace Match3 {

ENGINE_REGISTER(Match3, M3_LevelButton, Root::ROOT_LevelButton)
ENGINE_METHOD(M3_LevelButton, AnimateStar)
ENGINE_METHOD(M3_LevelButton, AnimateSide1)
ENGINE_METHOD(M3_LevelButton, AnimateSide2)
ENGINE_METHOD(M3_LevelButton, AnimateSide3)

namespace {

// An empty text is blank too, since find_first_not_of returns npos when it finds no other
// character; " a" is not blank.
bool M3_LevelButtonIsBlank(const std::string& text) { return text.find_first_not_of(" \t\r\n") == std::string::npos; }

// These flags are static and shared by all buttons, so they do not tell which level they belong
// to. SetButton reads them only together with ScoreAnimationPending, which asks about its own
// level.
const Common::CurrentGrindingLevelScoreAnimationData& M3_LevelButtonEndFlags() {
    return M3_LevelManager::CurrentGrindingLevelScoreAnimationData;
}

}  // namespace

void M3_LevelButton::fields(engine::Fields& f) {
    ROOT_LevelButton::fields(f);
    f("bonuses", bonuses);
}

void M3_LevelButton::Init(const std::string& levelName, Root::LevelData* levelData, int index,
                          Callback onClickCallback, Callback onScoreAnimationEnd, Callback onScoreAnimation,
                          float increaseValue, float decreaseValue, const std::string& levelNumber,
                          bool /*onEpisodeChanged*/) {
    // Both first: the framework's Init applies the state, which reads them.
    const Root::ROOT_UIManager* ui = Root::Managers::UIManager();
    objectiveSprite = ui ? ui->GetDifficultyDiamondSprite(Root::Difficulty::Easy, true) : std::nullopt;
    // Null when there is no level data or when it belongs to another mode; AnimateSide then fires
    // nothing.
    mechanicLevelData = levelData ? dynamic_cast<M3_LevelData*>(levelData->MechanicData()) : nullptr;
    ROOT_LevelButton::Init(levelName, levelData, index, std::move(onClickCallback), std::move(onScoreAnimationEnd),
                           std::move(onScoreAnimation), increaseValue, decreaseValue, levelNumber, false);
    // The next level takes the locked look below even when it is unlocked.
    if (IsLevelUnlocked() && !IsNextLevel()) {
        ShowProperAmountOfBonuses(levelName);
        return;
    }
    HideAll();
    SetButtonState(LOCKED_STATE);
    // The navbar hands the factor a locked button is smaller by; a nonsense one leaves the scale.
    if (decreaseValue > 0) ChangeButtonScale(1 / decreaseValue);
}

void M3_LevelButton::HideAll() {
    for (const engine::Ptr<Root::AwardIcon>& star : stars) {
        if (star) star->Hide();
    }
    for (const engine::Ptr<Root::AwardIcon>& bonus : bonuses) {
        if (bonus) bonus->Hide();
    }
}

// Icons match objectives by position and are not packed: with text in sO1 and sO3 and a blank sO2,
// icons 0 and 2 show and icon 1 stays hidden. A story level, or one without a sheet row, shows
// none, so the hiding has to come before those checks.
void M3_LevelButton::ShowProperAmountOfBonuses(const std::string& levelName) {
    for (const engine::Ptr<Root::AwardIcon>& bonus : bonuses) {
        if (bonus) bonus->Hide();
    }
    const Root::ROOT_PlayerProfile* profile = Root::Managers::PlayerProfile();
    if (profile && profile->IsLevelStory(levelName)) return;
    const Root::ROOT_LevelSheetData* row = Root::LocationLevelRow(::Mechanics::MechanicsEnum::MATCH_3, levelName);
    if (!row) return;
    const std::array<const std::string*, 3> sideObjectives{&row->sO1, &row->sO2, &row->sO3};
    // Bounded by both sizes, so a button with fewer than three icons ignores the remaining
    // objectives.
    for (size_t i = 0; i < sideObjectives.size() && i < bonuses.size(); ++i) {
        Root::AwardIcon* bonus = bonuses[i].get();
        if (!bonus || M3_LevelButtonIsBlank(*sideObjectives[i])) continue;
        bonus->gameObject().setActive(true);
        bonus->Show();
    }
}

void M3_LevelButton::SetButton(const std::string& buttonState) {
    ROOT_LevelButton::SetButton(buttonState);
    const bool pending = ScoreAnimationPending();
    const Common::CurrentGrindingLevelScoreAnimationData& flags = M3_LevelButtonEndFlags();
    // Held back only when this level's pending animation includes the star. The empty test must
    // stand before front(), and a negative first entry fires nothing.
    if (!(pending && flags.AnimatingStar) && !starsList.empty() && starsList.front() >= 0) SetTrigger(STAR_TRIGGER);
    InitStarSprites(stars, starSprites);
    InitBonuses();
    // Sides count from 1 in the trigger names but from 0 in the flags: side 2 checks
    // AnimatingSide(1) and fires side2_unlocked.
    for (int side = 1; side <= 3; ++side) {
        if (pending && flags.AnimatingSide(side - 1)) continue;
        AnimateSide(side);
    }
}

void M3_LevelButton::InitBonuses() {
    if (!objectiveSprite) return;
    for (const engine::Ptr<Root::AwardIcon>& bonus : bonuses) {
        // Bonuses that are not active in the hierarchy are passed over and keep the sprite they
        // have.
        if (bonus && bonus->gameObject().activeInHierarchy()) bonus->Init(*objectiveSprite);
    }
}

void M3_LevelButton::HandleUnlock(Callback onButtonUnlockCallback) {
    // On a locked level this returns before the framework's unlock, and the callback is not run.
    if (!IsLevelUnlocked()) return;
    ROOT_LevelButton::HandleUnlock(std::move(onButtonUnlockCallback));
}

void M3_LevelButton::PlayButtonScoreAnimation() { PlayScoreTrigger(SCORE_TRIGGER); }

void M3_LevelButton::OnScoreAnimationEnd() {
    ROOT_LevelButton::OnScoreAnimationEnd();
    // Written to the level's data, not to the button, so the mark does not depend on this button
    // staying alive.
    if (Root::LevelData* data = GetLevelData()) data->RootData().unlockAnimationPlayed = true;
}

void M3_LevelButton::AnimateStar() { SetTrigger(STAR_TRIGGER); }

void M3_LevelButton::AnimateSide(int number) {
    const M3_LevelData* data = mechanicLevelData;
    const auto index = static_cast<size_t>(number - 1);
    // Number 0 gives -1, which as size_t becomes the largest value and fails the bounds check, so
    // small numbers need no test of their own. A negative entry fires nothing, while 0 and above
    // do.
    if (!data || index >= data->sideObjectives.size() || data->sideObjectives[index] < 0) return;
    SetTrigger("side" + std::to_string(number) + "_unlocked");
}

bool M3_LevelButton::ScoreAnimationPending() const { return Root::LevelScoreAnimationPending(levelName); }

void M3_LevelButton::SetTrigger(const std::string& trigger) {
    if (engine::Animator* machine = animator.get()) machine->setTrigger(trigger);
}

}  // namespace Match3
