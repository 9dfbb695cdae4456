/*
 * Fills a map button from the level's saved data and its worksheet row, then plays the star, side
 * objective and score animations. Init decides what is visible: an unlocked level shows its side
 * objective icons, a locked one shows no icons. The saved data found there is kept and later tells
 * AnimateSide whether a trigger may fire. Unlocking is recorded in the profile once the score
 * animation has ended.
 */
#include "game/merge/flow/ui/MRG_LevelButton.h"

#include <array>

#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/methods.h"
#include "engine/core/ptr_field.h"
#include "engine/data/type_registry.h"
#include "engine/ui/text.h"
#include "game/core/managers/Managers.h"
#include "game/core/util/Difficulty.h"
#include "game/data/levels/ROOT_LevelSheetData.h"
#include "game/data/profile/LevelData.h"
#include "game/data/profile/ROOT_LevelData.h"
#include "game/merge/base/MRG_LevelData.h"
#include "game/levels/launcher/LevelButtonChecks.h"
#include "game/ui/manager/ROOT_UIManager.h"
#include "game/ui/widgets/AwardIcon.h"

namespace Merge {

ENGINE_REGISTER(Merge, MRG_LevelButton, Root::ROOT_LevelButton)
ENGINE_METHOD(MRG_LevelButton, AnimateStar)
ENGINE_METHOD(MRG_LevelButton, AnimateSide1)
ENGINE_METHOD(MRG_LevelButton, AnimateSide2)
ENGINE_METHOD(MRG_LevelButton, AnimateSide3)

namespace {

void Hide(Root::AwardIcon* icon) {
    if (icon) icon->Hide();
}

}  // namespace

void MRG_LevelButton::fields(engine::Fields& f) {
    ROOT_LevelButton::fields(f);
    f("bonuses", bonuses);
}

// The data pointer is null without level data or when the data belongs to another mode;
// AnimateSide then does nothing. The callbacks are moved into the framework's Init, so they must
// not be used after that call.
void MRG_LevelButton::Init(const std::string& levelName, Root::LevelData* levelData, int index,
                           Callback onClickCallback, Callback onScoreAnimationEnd, Callback onScoreAnimation,
                           float increaseValue, float decreaseValue, const std::string& levelNumber,
                           bool onEpisodeChanged) {
    mechanicLevelData = levelData ? dynamic_cast<MRG_LevelData*>(levelData->MechanicData()) : nullptr;
    const Root::ROOT_UIManager* ui = Root::Managers::UIManager();
    objectiveSprite = ui ? ui->GetDifficultyDiamondSprite(Root::Difficulty::Easy, false) : std::nullopt;
    ROOT_LevelButton::Init(levelName, levelData, index, std::move(onClickCallback), std::move(onScoreAnimationEnd),
                           std::move(onScoreAnimation), increaseValue, decreaseValue, levelNumber, onEpisodeChanged);
    if (engine::Text* label = levelNumberLabel.get()) label->setText(levelNumber);
    InitStarSprites(stars, starSprites);
    const bool unlocked = levelData && levelData->RootData().unlocked;
    if (unlocked) {
        ShowProperAmountOfBonuses(levelName);
    } else {
        HideIcons();
    }
    // An unlocked level that is not the next one is finished here. The next level goes on with the
    // locked ones to the locked state and scale, even when it is unlocked, and in that case keeps
    // the icons set above. With a decreaseValue of 1.25 the scale becomes 1 / 1.25 = 0.8.
    if (unlocked && !IsNextLevel()) return;
    SetButtonState(LOCKED_STATE);
    // The navbar hands the factor a locked button is smaller by; a nonsense one leaves the scale.
    if (decreaseValue > 0) ChangeButtonScale(1 / decreaseValue);
}

void MRG_LevelButton::HideIcons() {
    for (const engine::Ptr<Root::AwardIcon>& star : stars) Hide(star.get());
    for (const engine::Ptr<Root::AwardIcon>& bonus : bonuses) Hide(bonus.get());
}

// All icons are hidden first, so a level without a row ends with none. Icons keep their own place
// instead of closing up: with sO1 and sO3 filled and sO2 holding just spaces, icons 1 and 3 show
// and 2 stays hidden.
void MRG_LevelButton::ShowProperAmountOfBonuses(const std::string& levelName) {
    for (const engine::Ptr<Root::AwardIcon>& bonus : bonuses) Hide(bonus.get());
    const Root::ROOT_LevelSheetData* row = Root::LocationLevelRow(::Mechanics::MechanicsEnum::MERGE, levelName);
    if (!row) return;
    const std::array<const std::string*, 3> sideObjectives{&row->sO1, &row->sO2, &row->sO3};
    for (size_t i = 0; i < sideObjectives.size() && i < bonuses.size(); ++i) {
        Root::AwardIcon* bonus = bonuses[i].get();
        if (!bonus || sideObjectives[i]->find_first_not_of(" \t\r\n") == std::string::npos) continue;
        bonus->gameObject().setActive(true);
        bonus->Show();
    }
}

void MRG_LevelButton::AnimateStar() { SetTrigger(STAR_TRIGGER); }

// The number counts from 1: 2 reads index 1 and fires "side2_unlocked". A number of 0 gives -1,
// which turns into a huge unsigned index and fails the size check. A negative saved entry also
// stops the trigger.
void MRG_LevelButton::AnimateSide(int number) {
    const MRG_LevelData* data = mechanicLevelData;
    const auto index = static_cast<size_t>(number - 1);
    if (!data || index >= data->sideObjectives.size() || data->sideObjectives[index] < 0) return;
    SetTrigger("side" + std::to_string(number) + "_unlocked");
}

void MRG_LevelButton::PlayButtonScoreAnimation() { PlayScoreTrigger(SCORE_TRIGGER); }

// The framework's handling runs first; the mark is then set on the profile's data, which can be
// missing.
void MRG_LevelButton::OnScoreAnimationEnd() {
    ROOT_LevelButton::OnScoreAnimationEnd();
    if (Root::LevelData* data = GetLevelData()) data->RootData().unlockAnimationPlayed = true;
}

void MRG_LevelButton::SetTrigger(const std::string& trigger) {
    if (engine::Animator* machine = animator.get()) machine->setTrigger(trigger);
}

}  // namespace Merge
