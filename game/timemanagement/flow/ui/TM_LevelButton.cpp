/*
 * Draws a level's stars, critter and side objective on its button and plays the newly earned ones.
 * Init stores the award difficulties and sprites before the base applies a state. SetButton then
 * fires the "_unlocked" triggers for awards earned earlier and leaves out those still waiting to
 * be animated, which the Animate methods play on their own. Throughout, an award value of 0 or
 * more means earned and a negative one means not. Mystery locations, where isNotMl is false, go
 * without the awards.
 */
#include "game/timemanagement/flow/ui/TM_LevelButton.h"

#include <algorithm>

#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/methods.h"
#include "engine/core/ptr_field.h"
#include "engine/data/type_registry.h"
#include "engine/ui/text.h"
#include "game/content/ROOT_AudioManager.h"
#include "game/core/managers/Managers.h"
#include "game/core/skins/ImageSkinType.h"
#include "game/core/util/Difficulty.h"
#include "game/data/modes/MechanicsConnector.h"
#include "game/data/modes/MechanicsModel.h"
#include "game/data/profile/LevelData.h"
#include "game/data/profile/ROOT_LevelData.h"
#include "game/data/profile/ROOT_PlayerProfile.h"
#include "game/levels/launcher/LevelButtonChecks.h"
#include "game/timemanagement/base/TM_LevelData.h"
#include "game/timemanagement/flow/hub/TM_PlayerProfile.h"
#include "game/timemanagement/flow/level/TM_LevelManager.h"
#include "game/timemanagement/flow/level/TM_UIManager.h"
#include "game/ui/skins/SkinableImage.h"
#include "game/ui/widgets/AwardIcon.h"

namespace TimeManagement {

ENGINE_REGISTER(TimeManagement, TM_LevelButton, Root::ROOT_LevelButton)
ENGINE_METHOD(TM_LevelButton, AnimateStar1)
ENGINE_METHOD(TM_LevelButton, AnimateStar2)
ENGINE_METHOD(TM_LevelButton, AnimateStar3)
ENGINE_METHOD(TM_LevelButton, AnimateDiamond)
ENGINE_METHOD(TM_LevelButton, AnimateCritter)
ENGINE_METHOD(TM_LevelButton, PlayUnlockObjectiveAnimation)
ENGINE_METHOD(TM_LevelButton, PlayUnlockCritterAnimation)
ENGINE_METHOD(TM_LevelButton, BaseOnScoreAnimationEnd)

namespace {

// These flags are static and so shared by all buttons. They say nothing about which level they
// belong to, so the readers below first ask ScoreAnimationPending whether this button's level is
// the one concerned.
const Common::CurrentLevelScoreAnimationData& LevelEndFlags() { return TM_LevelManager::currentLevelScoreAnimationData; }

// The mode's profile, as the mode's model holds it.
TM_PlayerProfile* ModeProfile() {
    const ::Mechanics::MechanicsModel* model =
        ::Mechanics::MechanicsConnector::PeekMechanicsModel(::Mechanics::MechanicsEnum::TIME_MANAGEMENT);
    // Null when the mode has no model or its profile is of another type; AnimateCritter then plays
    // nothing.
    return model ? dynamic_cast<TM_PlayerProfile*>(model->PlayerProfile()) : nullptr;
}

void ShowIcon(Root::AwardIcon* icon, const std::optional<Root::Sprite>& sprite) {
    if (!icon) return;
    // With no sprite the icon keeps its earlier picture, but it is shown all the same.
    if (sprite) icon->Init(*sprite);
    icon->Show();
    icon->gameObject().setActive(true);
}

}  // namespace

void TM_LevelButton::fields(engine::Fields& f) {
    ROOT_LevelButton::fields(f);
    f("_critterIcon", _critterIcon)("_objectiveIcon", _objectiveIcon)("_critterBackground", _critterBackground)(
        "_objectiveBackground", _objectiveBackground)("_MLIcon", _MLIcon);
}

void TM_LevelButton::Init(const std::string& levelName, Root::LevelData* levelData, int index,
                          Callback onClickCallback, Callback onScoreAnimationEnd, Callback onScoreAnimation,
                          float increaseValue, float decreaseValue, const std::string& levelNumber,
                          bool onEpisodeChanged) {
    // The award pictures first: the base's Init applies the state, which shows them.
    _playScoreAnimation = false;
    const auto* modeData = levelData ? dynamic_cast<const TM_LevelData*>(levelData->MechanicData()) : nullptr;
    // The two fallbacks differ: without mode data the critter is 0, which the checks below treat
    // as found, while without level data the objective is -1, not won.
    _critter = modeData ? modeData->critter : 0;
    _objective = levelData ? levelData->RootData().diamond : -1;
    critterSprite = TM_UIManager::CritterSprite(static_cast<Root::Difficulty>(_critter), true);
    objectiveSprite = TM_UIManager::DiamondSprite(static_cast<Root::Difficulty>(_objective), true);
    ROOT_LevelButton::Init(levelName, levelData, index, std::move(onClickCallback), std::move(onScoreAnimationEnd),
                           std::move(onScoreAnimation), increaseValue, decreaseValue, levelNumber, onEpisodeChanged);
    // Level number "7" reads "7" on an ordinary level and "M7" on a mystery location.
    if (engine::Text* label = levelNumberLabel.get()) label->setText(isNotMl ? levelNumber : "M" + levelNumber);
    // Only a level that is unlocked and not the next one keeps the look the base gave it. The next
    // level is drawn locked here even when it is already unlocked.
    if (IsLevelUnlocked() && !IsNextLevel()) return;
    ShowLocked();
}

void TM_LevelButton::SetButton(const std::string& buttonState) {
    ROOT_LevelButton::SetButton(buttonState);
    // A mystery location hides the whole bonuses object and returns, so none of the award triggers
    // below is fired for it.
    if (!isNotMl) {
        if (engine::GameObject* bonuses = gameObject().findDeep(BONUSES_OBJECT)) bonuses->setActive(false);
        return;
    }
    InitStarSprites(stars, starSprites);
    for (int i = 0; i < static_cast<int>(starsList.size()); ++i) {
        // With starsList {0, 2, -1} and the second star newly earned, only "star1_unlocked" is
        // fired: the second is left for AnimateStar2 and the third is not earned. Firing the
        // trigger for a pending star would show it before its animation.
        if (starsList[i] < 0 || StarAnimationPending(i)) continue;
        SetTrigger("star" + std::to_string(i + 1) + UNLOCKED_SUFFIX);
    }
    if (!GetPlayingCritterAnimation() && _critter >= 0) SetTrigger(std::string(CRITTER_TRIGGER) + UNLOCKED_SUFFIX);
    // Both icons are shown whether or not the award was earned; only the triggers depend on the
    // stored difficulty.
    ShowIcon(_objectiveIcon.get(), objectiveSprite);
    ShowIcon(_critterIcon.get(), critterSprite);
    if (!GetPlayingDiamondAnimation() && _objective >= 0) SetTrigger(std::string(DIAMOND_TRIGGER) + UNLOCKED_SUFFIX);
}

void TM_LevelButton::PlayButtonScoreAnimation() { PlayScoreTrigger(SCORE_TRIGGER); }

void TM_LevelButton::OnScoreAnimationEnd() {
    ROOT_LevelButton::OnScoreAnimationEnd();
    // An empty star list counts as the last star not being earned, so the slots still get their
    // backgrounds.
    if (!isNotMl || (!starsList.empty() && starsList.back() >= 0)) return;
    if (Root::SkinableImage* slot = _critterBackground.get()) slot->SetSkin(Root::ImageSkinType::HudCritterSlot);
    if (Root::SkinableImage* slot = _objectiveBackground.get()) slot->SetSkin(Root::ImageSkinType::HudDiamondSlot);
}

bool TM_LevelButton::ScoreAnimationPending() const { return Root::LevelScoreAnimationPending(levelName); }

bool TM_LevelButton::StarAnimationPending(int starIndex) const {
    return ScoreAnimationPending() && LevelEndFlags().AnimatingStar(starIndex);
}

bool TM_LevelButton::GetPlayingCritterAnimation() const {
    return ScoreAnimationPending() && LevelEndFlags().AnimatingCritter;
}

bool TM_LevelButton::GetPlayingDiamondAnimation() const {
    return ScoreAnimationPending() && LevelEndFlags().AnimatingDiamond;
}

void TM_LevelButton::AnimateStar(int starNumber) {
    const Root::ROOT_PlayerProfile* profile = Root::Managers::PlayerProfile();
    // Asks the profile for the level's record at the moment of playing, where SetButton goes by
    // the button's own starsList.
    const Root::ROOT_LevelData* record = profile ? profile->GetLevelData(levelName) : nullptr;
    const int index = starNumber - 1;
    // Star numbers count from 1 and the record from 0, so star 3 reads stars[2]. A missing record,
    // a record too short or an unearned star ends here, with neither trigger nor sound.
    if (!record || index < 0 || index >= static_cast<int>(record->stars.size()) || record->stars[index] < 0) return;
    PlayAward("star" + std::to_string(starNumber), Root::UISoundMarker::NavbarPopupStar);
}

void TM_LevelButton::AnimateDiamond() {
    const Root::ROOT_PlayerProfile* profile = Root::Managers::PlayerProfile();
    const Root::ROOT_LevelData* record = profile ? profile->GetLevelData(levelName) : nullptr;
    if (record && record->diamond >= 0) PlayAward(DIAMOND_TRIGGER, Root::UISoundMarker::NavbarPopupDiamond);
}

void TM_LevelButton::AnimateCritter() {
    // The critter is kept in the mode's own level data, so this goes through the mode's profile,
    // while stars and diamond come from the common one.
    TM_PlayerProfile* profile = ModeProfile();
    const TM_LevelData* data = profile ? profile->GetLevelData(levelName) : nullptr;
    if (data && data->critter >= 0) PlayAward(CRITTER_TRIGGER, Root::UISoundMarker::NavbarPopupCritter);
}

bool TM_LevelButton::AllStarsUnlocked(const std::vector<int>& starsList, int starsAmount) {
    const auto earned = [&starsList](size_t index) { return index < starsList.size() && starsList[index] >= 0; };
    // For {0, 1, -1} amount 2 gives true and amount 3 gives false. The default case looks at the
    // record alone and not at the amount, so an empty record gives true there but false for 1 and
    // 2.
    switch (starsAmount) {
        case 1: return earned(0);
        case 2: return earned(0) && earned(1);
        default: return std::all_of(starsList.begin(), starsList.end(), [](int star) { return star >= 0; });
    }
}

void TM_LevelButton::SetAmountOfStarsOnNavbar(int starsAmount) {
    const auto star = [this](size_t index) { return index < stars.size() ? stars[index].get() : nullptr; };
    // The first icon carries the single star, so it takes over the middle icon's place and size
    // before the middle one is hidden. The values copied are local, which matches the place on
    // screen as long as both icons share a parent. Amounts other than 1 and 2 change nothing, so
    // icons hidden earlier are not brought back here.
    if (starsAmount == 1) {
        Root::AwardIcon* first = star(0);
        const Root::AwardIcon* middle = star(1);
        if (first && middle) {
            first->transform().setLocalPosition(middle->transform().localPosition());
            first->transform().setLocalScale(middle->transform().localScale());
        }
        if (Root::AwardIcon* icon = star(1)) icon->Hide();
        if (Root::AwardIcon* icon = star(2)) icon->Hide();
    } else if (starsAmount == 2) {
        if (Root::AwardIcon* icon = star(2)) icon->Hide();
    }
}

void TM_LevelButton::LockButton() {
    SetIsNextLevel(true);
    // Back to the default scale before ShowLocked, so that the shrinking starts from a known size
    // and not from whatever the button had.
    SetButtonScale(DefaultButtonScale());
    ShowLocked();
}

void TM_LevelButton::ShowLocked() {
    SetButtonState(LOCKED_STATE);
    // The decrease value is the factor a locked button is smaller by; scene data may hold nonsense.
    if (decreaseValue > 0) ChangeButtonScale(1 / decreaseValue);
    // Hiding comes after the state change, so award icons shown while the state was applied do not
    // stay visible on a locked button.
    if (isNotMl) HideAwards();
}

void TM_LevelButton::HideAwards() {
    for (const engine::Ptr<Root::AwardIcon>& star : stars) {
        if (star) star->Hide();
    }
    if (Root::AwardIcon* critter = _critterIcon.get()) critter->Hide();
    if (Root::AwardIcon* objective = _objectiveIcon.get()) objective->Hide();
}

void TM_LevelButton::SetTrigger(const std::string& trigger) {
    if (engine::Animator* machine = animator.get()) machine->setTrigger(trigger);
}

void TM_LevelButton::PlayAward(const std::string& trigger, Root::UISoundMarker sound) {
    SetTrigger(trigger);
    Root::ROOT_AudioManager::PlayUISoundOnManager(sound);
}

void TM_LevelButton::PlayUnlockAnimation(Root::AwardIcon* icon) {
    if (icon) icon->Unlock();
    Root::ROOT_AudioManager* audio = Root::Managers::AudioManager();
    // The sound is played for the button and not for the icon, so it is heard even when the icon
    // is absent. An audio manager that is not yet initialized is skipped.
    if (audio && audio->Initialized) audio->OnPlayUISound(Root::UISoundMarker::LevelButtonUnlock, &gameObject());
}

}  // namespace TimeManagement
