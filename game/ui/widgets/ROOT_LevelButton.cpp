/*
 * Dresses one level button from its level data and the player profile. awake finds the button and
 * animator; Init then stores the level, resets the scale and, if the level is unlocked, applies a
 * state through SetButton, which picks the skin, enlarges the current level and fires the
 * animator. The unlock and score animations report their end through the two registered methods,
 * which run the stored callbacks. Animator, button, rectangle and managers may each be missing,
 * and the code checks for that before use.
 */
#include "game/ui/widgets/ROOT_LevelButton.h"

#include <algorithm>
#include <cctype>
#include <exception>

#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/ptr_field.h"
#include "engine/core/methods.h"
#include "engine/data/type_registry.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/content/ROOT_AudioManager.h"
#include "game/core/config/ROOT_MainConfig.h"
#include "game/core/config/UISoundMarker.h"
#include "game/core/debug/ROOT_DebugManager.h"
#include "game/core/managers/IMainManagerServices.h"
#include "game/core/managers/Managers.h"
#include "game/core/util/FUNCTIONS.h"
#include "game/data/profile/LevelData.h"
#include "game/data/profile/ROOT_PlayerProfile.h"
#include "game/ui/manager/ROOT_UIConfig.h"
#include "game/ui/manager/ROOT_UIManager.h"
#include "game/ui/skins/SkinableButton.h"
#include "game/ui/skins/SkinableImage.h"
#include "game/ui/skins/UISkins.h"
#include "game/ui/widgets/AwardIcon.h"

namespace Root {

ENGINE_REGISTER(Root, ROOT_LevelButton, engine::Component)
ENGINE_METHOD(ROOT_LevelButton, OnUnlockAnimationEnd)
ENGINE_METHOD(ROOT_LevelButton, OnScoreAnimationEnd)

namespace {

// A level id's last "_" part holding a "d" (any case) marks a debug level.
bool IsDebugLevel(const std::string& levelName) {
    const size_t split = levelName.rfind('_');
    // Only the text after the last underscore counts: "dune_12" gives "12" and is no debug level,
    // "cave_3D" gives "3d" and is one. An id without an underscore is searched whole.
    std::string last = split == std::string::npos ? levelName : levelName.substr(split + 1);
    std::transform(last.begin(), last.end(), last.begin(), [](unsigned char c) { return std::tolower(c); });
    return last.find('d') != std::string::npos;
}

// The callback leaves its slot before it runs, so it may store a successor there without losing
// it, and a nested call finds the slot empty and doesn't run it twice.
void RunAndForget(ROOT_LevelButton::Callback& callback) {
    if (!callback) return;
    ROOT_LevelButton::Callback taken = std::move(callback);
    callback = nullptr;
    taken();
}

}  // namespace

void ROOT_LevelButton::fields(engine::Fields& f) {
    engine::Component::fields(f);
    f("stars", stars)("starsBackgrounds", starsBackgrounds)("levelNumberLabel", levelNumberLabel)(
        "decreaseValue", decreaseValue);
}

void ROOT_LevelButton::awake() {
    _button = getComponent<SkinableButton>();
    animator = getComponent<engine::Animator>();
}

void ROOT_LevelButton::Init(const std::string& levelName, LevelData* levelData, int index, Callback onClickCallback,
                            Callback onScoreAnimationEnd, Callback onScoreAnimation, float increaseValue,
                            float decreaseValue, const std::string& levelNumber, bool /*onEpisodeChanged*/) {
    starsList = levelData ? levelData->RootData().stars : std::vector<int>{};
    starSprites.clear();
    if (const ROOT_UIManager* ui = Managers::UIManager()) {
        // Only the number of entries comes from the stars; the difficulty asked for is Easy each
        // time. If no sprites come back, starSprites stays empty.
        const std::vector<Difficulty> difficulties(starsList.size(), Difficulty::Easy);
        if (auto sprites = ui->GetDifficultyStarSprites(difficulties, true)) starSprites = std::move(*sprites);
    }
    _increaseValue = increaseValue;
    this->decreaseValue = decreaseValue;
    this->onScoreAnimationEnd = std::move(onScoreAnimationEnd);
    this->onScoreAnimation = std::move(onScoreAnimation);
    this->levelName = levelName;
    _index = index;
    SetCurrentLevel(levelName);
    const IMainManagerServices* main = Managers::MainManagerServices();
    isNotMl = !(main && main->IsLevelML(levelName));
    _levelData = levelData;
    if (engine::Text* label = levelNumberLabel.get()) label->setText(levelNumber);
    // An absolute scale, set before SetButton: it undoes the enlargement a current button got from
    // an earlier Init, which would otherwise multiply.
    SetButtonScale(DefaultButtonScale());
    if (onClickCallback) {
        if (SkinableButton* button = _button.get()) button->onClick.addListener(std::move(onClickCallback));
    }
    // A locked level stops here with its label, scale and click set but no skin or animator state.
    if (!IsLevelUnlocked()) return;
    SetButton(isCurrent ? CURRENT_STATE : UNLOCKED_STATE);
}

void ROOT_LevelButton::SetButtonState(const std::string& state) {
    SkinableButton* button = _button.get();
    if (IsDebugLevel(levelName)) {
        if (button) button->SetSkin(ButtonSkinType::DebugLevel);
        return;
    }
    // The skin key joins prefix and state, so "Current" asks for "levelButtonCurrent".
    if (button) button->SetSkin(FUNCTIONS::UI::SkinTypes::GetButtonSkinType("levelButton" + state));
    if (engine::Animator* machine = animator.get()) machine->setBool(CURRENT_BOOL, state == CURRENT_STATE);
}

void ROOT_LevelButton::SetButton(const std::string& buttonState) {
    SetButtonState(buttonState);
    const bool unlocked = IsLevelUnlocked();
    const ROOT_MainConfig* config = IMainManagerServices::Config();
    // With this setting on, an unlocked level that is not the next one counts as already animated,
    // so the check below fires the unlocked trigger.
    if (unlocked && config && config->IsUnlockByOverridesPreviousLevel() && !_isNextLevel && _levelData) {
        _levelData->RootData().unlockAnimationPlayed = true;
    }
    // The growth is relative: calling SetButton again on the current level enlarges it once more
    // unless SetButtonScale has run in between.
    if (isCurrent) ChangeButtonScale(_increaseValue);
    engine::Animator* machine = animator.get();
    if (!machine) return;
    if (_levelData && _levelData->RootData().unlockAnimationPlayed) machine->setTrigger(UNLOCKED_TRIGGER);
    // The first button fires the trigger even without a record of a played animation.
    if (_index == 0 && unlocked) machine->setTrigger(UNLOCKED_TRIGGER);
}

void ROOT_LevelButton::HandleUnlock(Callback onButtonUnlockCallback) {
    if (engine::Animator* machine = animator.get()) machine->setTrigger(UNLOCK_TRIGGER);
    ROOT_AudioManager* audio = Managers::AudioManager();
    if (audio && audio->Initialized) audio->OnPlayUISound(UISoundMarker::LevelButtonUnlock, &gameObject());
    // The level counts as animated from the start of the animation; OnUnlockAnimationEnd only runs
    // callbacks.
    if (ROOT_PlayerProfile* profile = Managers::PlayerProfile()) profile->SetUnlockAnimationPlayed(levelName);
    this->onButtonUnlockCallback = std::move(onButtonUnlockCallback);
}

void ROOT_LevelButton::OnUnlockAnimationEnd() {
    RunAndForget(onButtonUnlockCallback);
    RunAndForget(onUnlockAnimationEnd);
}

void ROOT_LevelButton::PlayScoreTrigger(const char* trigger) {
    engine::Animator* machine = animator.get();
    if (!machine) {
        // The end clears the playing flag it finds set, so the bar takes clicks again.
        SetPlayingScoreAnimation(true);
        OnScoreAnimationEnd();
        return;
    }
    machine->setTrigger(trigger);
    if (onScoreAnimation) onScoreAnimation();
    // Read after the callback has run: a trigger already consumed or reset by then leaves the flag
    // down.
    SetPlayingScoreAnimation(machine->getBool(trigger));
}

void ROOT_LevelButton::OnScoreAnimationEnd() {
    // Lowered first, so the callback sees the animation as over and an exception can't leave the
    // flag set.
    _playingScoreAnimation = false;
    if (!onScoreAnimationEnd) return;
    try {
        onScoreAnimationEnd();
        onScoreAnimationEnd = nullptr;
    } catch (const std::exception& failure) {
        ROOT_DebugManager::ErrorPrompt(std::string("ROOT_LevelButton.OnScoreAnimationEnd: ") + failure.what());
    }
}

void ROOT_LevelButton::ToggleAnimator(bool show) {
    if (engine::Animator* machine = animator.get()) machine->setEnabled(show);
    for (const engine::Ptr<AwardIcon>& star : stars) {
        if (star) star->ToggleAnimator(show);
    }
}

void ROOT_LevelButton::InitStarSprites(const std::vector<engine::Ptr<AwardIcon>>& awardIcons,
                                       const StarSprites& sprites) {
    // Bounded by all three lists. With three sprites present, starsList {0, 2, -1} gives the first
    // icon sprite 0, the second sprite 2 and leaves the third as it is.
    const size_t count = std::min({awardIcons.size(), sprites.size(), starsList.size()});
    for (size_t i = 0; i < count; ++i) {
        const int earnedAt = starsList[i];
        if (earnedAt < 0 || static_cast<size_t>(earnedAt) >= sprites.size() || !sprites[earnedAt]) continue;
        if (AwardIcon* icon = awardIcons[i].get()) icon->Init(*sprites[earnedAt]);
    }
}

void ROOT_LevelButton::SetButtonScale(float scaleValue) {
    engine::RectTransform* rect = Rect();
    if (!rect) return;
    // The old scale is needed for the ratio: going from 1 to 0.5 turns a width of 100 into 50. An
    // old scale of zero would divide by zero, so the width then stays.
    const float old = rect->localScale().x;
    rect->setLocalScale({scaleValue, scaleValue, 0});
    if (old == 0) return;
    const engine::Vector2 size = rect->sizeDelta();
    rect->setSizeDelta({size.x * scaleValue / old, size.y});
}

void ROOT_LevelButton::ChangeButtonScale(float scaleValue) {
    engine::RectTransform* rect = Rect();
    if (!rect) return;
    // From scale 1 and width 100, a factor of 1.2 gives 1.2 and 120; the height stays.
    const engine::Vector3 scale = rect->localScale();
    rect->setLocalScale({scale.x * scaleValue, scale.y * scaleValue, 0});
    const engine::Vector2 size = rect->sizeDelta();
    rect->setSizeDelta({size.x * scaleValue, size.y});
}

void ROOT_LevelButton::SetCurrentLevel(const std::string& levelName) {
    const ROOT_PlayerProfile* profile = Managers::PlayerProfile();
    isCurrent = profile && profile->CurrentLevel() == levelName;
}

void ROOT_LevelButton::SetInteractable(bool interactable) {
    if (SkinableButton* button = _button.get()) button->setInteractable(interactable);
}

// Tells the widget's state, not the profile's: it can be false for an unlocked level whose button
// is inactive or not interactable.
bool ROOT_LevelButton::Unlocked() const {
    const SkinableButton* button = _button.get();
    return gameObject().activeInHierarchy() && button && button->interactable();
}

bool ROOT_LevelButton::IsLevelUnlocked() const {
    const ROOT_PlayerProfile* profile = Managers::PlayerProfile();
    return profile && profile->IsLevelUnlocked(levelName);
}

float ROOT_LevelButton::DefaultButtonScale() const {
    const ROOT_UIConfig* skin = UISkins::GameSkin();
    return skin ? skin->LevelButtonsDefaultScale() : 1.0f;
}

engine::RectTransform* ROOT_LevelButton::Rect() const { return engine::rectTransformOf(*this); }

}  // namespace Root
