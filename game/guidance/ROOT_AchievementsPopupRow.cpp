/*
 * Presents one achievement, either as a row of the list or inside the announcement banner. Init or
 * InitAchievementUnlockNotification picks the stages to show, UpdateState writes the texts, the
 * bar and the locked or unlocked look, and UpdateIcons loads the images. For a newly reached stage
 * the list calls HandleUnlock, which lets the star finish before the row's own unlock. The end of
 * that unlock marks the achievement seen in both the component and the profile, so it is not
 * played again.
 */
#include "game/guidance/ROOT_AchievementsPopupRow.h"

#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/methods.h"
#include "engine/core/ptr_field.h"
#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/content/ROOT_StreamingAssetsManager.h"
#include "game/core/managers/Managers.h"
#include "game/data/profile/ROOT_PlayerProfile.h"
#include "game/data/services/ITranslations.h"
#include "game/guidance/ROOT_Achievement.h"
#include "game/guidance/ROOT_AchievementStar.h"
#include "game/ui/popups/PopupParts.h"

namespace Root {

ENGINE_REGISTER(Root, ROOT_AchievementsPopupRow, engine::Component)
ENGINE_METHOD(ROOT_AchievementsPopupRow, OnUnlockAnimationEnd)
ENGINE_METHOD(ROOT_AchievementsPopupRow, OnReceiveAnimationWhenInvisible)

namespace {

constexpr engine::Color ICON_OPAQUE_WHITE{1, 1, 1, 1};
// Tinting with black leaves only the icon's silhouette; UpdateIcons uses it when no earlier stage
// has been reached.
constexpr engine::Color ICON_OPAQUE_BLACK{0, 0, 0, 1};
// Zero alpha hides an icon while its object stays active.
constexpr engine::Color ICON_TRANSPARENT{1, 1, 1, 0};

void SetIconColor(engine::Image* image, engine::Color color) {
    if (!image) return;
    image->color = color;
    image->setDirty();
}

}  // namespace

void ROOT_AchievementsPopupRow::fields(engine::Fields& f) {
    f("previousStageIcon", previousStageIcon)("currentStageIcon", currentStageIcon)("title", title)(
        "description", description)("progressText", progressText)("progressSlider", progressSlider);
    f("star1", star1)("star2", star2)("star3", star3)("claimButton", claimButton)("rewardText", rewardText)(
        "rewardCurrencyImage", rewardCurrencyImage);
}

// Both ways of initialising a row call this, since a banner row never goes through Init.
void ROOT_AchievementsPopupRow::FetchParts() {
    _animator = getComponent<engine::Animator>();
    _rowRect = dynamic_cast<engine::RectTransform*>(&transform());
}

// Turns the three stage lookups, where a negative result means none, into indices that can be
// shown. Results of 0, -1 and 1 become current 0, previous 0 and next 1.
void ROOT_AchievementsPopupRow::Init(ROOT_Achievement* shown, bool currentStageGoalAsTarget) {
    FetchParts();
    _achievement = shown;
    _showCurrentStageGoalAsTarget = currentStageGoalAsTarget;
    if (!shown) return;
    _currentStage = shown->HighestUnlockedStageByProgress();
    _previousStage = shown->PreviousUnlockedStageByProgress();
    _nextStage = shown->TargetStageByProgress();
    // The flags record what the lookups really said, so they have to be taken before the fallbacks
    // below replace the negative values.
    _unlocked = _currentStage >= 0;
    _hasPreviousStage = _previousStage >= 0;
    _isLastStage = _nextStage < 0;
    // This fallback comes first because the other two copy from the current stage. With nothing
    // reached, -1, -1 and 0 become 0 throughout while _unlocked stays false. With all three
    // reached, 2, 1 and -1 make the next stage 2, so the bar keeps measuring against the last
    // goal.
    if (!_unlocked) _currentStage = _nextStage;
    if (!_hasPreviousStage) _previousStage = _currentStage;
    if (_isLastStage) _nextStage = _currentStage;
    _currentStageIndex = _currentStage;

    _stars = {star1, star2, star3};
    // A single-stage achievement shows no stars.
    const bool withStars = shown->stages.size() > 1;
    for (const engine::Ptr<ROOT_AchievementStar>& star : _stars) {
        if (!star) continue;
        star->gameObject().setActive(withStars);
        if (withStars) star->Init(this);
    }
    InitializeAchievementAwardUI();
}

void ROOT_AchievementsPopupRow::InitializeAchievementAwardUI() {
    PopupParts::SetShown(rewardText, false);
    PopupParts::SetShown(rewardCurrencyImage, false);
    PopupParts::SetShown(claimButton, false);
}

// Sets up the banner: the goal shown is that of the stage just reached, not of the next one. The
// unlocked flag is not set here, so the caller has to pass true to UpdateState.
void ROOT_AchievementsPopupRow::InitAchievementUnlockNotification(ROOT_Achievement* shown, const std::string& rowTittle) {
    FetchParts();
    _achievement = shown;
    if (engine::Text* text = title.get(); text && !rowTittle.empty()) text->setText(rowTittle);
    _showCurrentStageGoalAsTarget = true;
    if (!shown) return;
    _currentStage = shown->HighestUnlockedStageByProgress();
    const int previous = shown->PreviousUnlockedStageByProgress();
    _previousStage = previous >= 0 ? previous : _currentStage;
    _nextStage = shown->TargetStageByProgress();
}

bool ROOT_AchievementsPopupRow::Seen() const { return _achievement && _achievement->Seen(); }

// Returns 0 when there is no achievement or no such stage; the text and the bar both treat that as
// having no goal.
int ROOT_AchievementsPopupRow::GoalShown() const {
    const ROOT_Achievement::AchievementStage* goal =
        _achievement ? _achievement->Stage(_showCurrentStageGoalAsTarget ? _currentStage : _nextStage) : nullptr;
    return goal ? goal->goal : 0;
}

std::string ROOT_AchievementsPopupRow::ProgressText() const {
    const ROOT_Achievement* shown = _achievement.get();
    if (!shown) return "";
    const int goal = GoalShown();
    // A count of 30 reads "30 / 50" with a goal of 50, and "30 / -" without one.
    return std::to_string(shown->Count()) + " / " + (goal > 0 ? std::to_string(goal) : "-");
}

void ROOT_AchievementsPopupRow::UpdateState(bool forceUnlocked) {
    const ROOT_Achievement* shown = _achievement.get();
    if (!shown) return;
    if (engine::Text* text = description.get()) text->setText(ITranslations::Translate(shown->description));
    if (engine::Text* text = progressText.get()) text->setText(ProgressText());
    // A goal of zero (bad data) would divide by it: the bar reads full instead.
    const int goal = GoalShown();
    if (engine::Slider* slider = progressSlider.get()) {
        // A count of 30 towards 50 gives 0.6. Setting it without notification keeps the slider's
        // change listeners from running.
        slider->setValueWithoutNotify(goal > 0 ? static_cast<float>(shown->Count()) / static_cast<float>(goal) : 1.0f);
    }
    if (forceUnlocked || (_unlocked && shown->Seen())) {
        ShowUnlocked();
        return;
    }
    // A stage reached but not yet seen also ends here: its icon stays hidden until the unlock
    // plays.
    SetIconColor(currentStageIcon.get(), ICON_TRANSPARENT);
}

void ROOT_AchievementsPopupRow::ShowUnlocked() {
    UnlockStars(_currentStageIndex, true, false);
    if (_animator) {
        // With an animator the icon colours are left to its animation; the lines below are the
        // substitute without one.
        SetTrigger(UNLOCKED_TRIGGER);
        return;
    }
    SetIconColor(currentStageIcon.get(), ICON_OPAQUE_WHITE);
    SetIconColor(previousStageIcon.get(), ICON_TRANSPARENT);
}

// Starts the image loads without waiting for them. The previous icon gets its tint even if nothing
// could be loaded.
void ROOT_AchievementsPopupRow::UpdateIcons() {
    const ROOT_Achievement* shown = _achievement.get();
    const ROOT_StreamingAssetsManager* files = Managers::StreamingAssetsManager();
    if (shown && files) {
        const std::pair<int, int> size{ROOT_Achievement::AchievementIconSize, ROOT_Achievement::AchievementIconSize};
        const auto load = [&](int stage, const engine::Ptr<engine::Image>& image) {
            const ROOT_Achievement::AchievementStage* data = shown->Stage(stage);
            if (!data || !image) return;
            startRoutine(files->SetSpriteOnImage(ROOT_Achievement::AchievementsIconsDirectory(), data->iconFileName,
                                                 size, image));
        };
        load(_currentStage, currentStageIcon);
        load(_previousStage, previousStageIcon);
    }
    SetIconColor(previousStageIcon.get(), _hasPreviousStage ? ICON_OPAQUE_WHITE : ICON_OPAQUE_BLACK);
}

// Lights the star of each stage whose goal is met and resets the others. With goals 50, 100 and
// 150, a count of 120 and current index 1, star 0 lights at once, star 1 animates unless
// forceInstant is set, and star 2 is reset.
void ROOT_AchievementsPopupRow::UnlockStars(int currentStageIndex, bool forceInstant, bool updateOnlyToCurrentStage) {
    const ROOT_Achievement* shown = _achievement.get();
    if (!shown) return;
    const int last = updateOnlyToCurrentStage ? currentStageIndex : static_cast<int>(shown->stages.size()) - 1;
    // Bounded by the stars as well, so a stage beyond the last star simply has none.
    for (int index = 0; index <= last && index < static_cast<int>(_stars.size()); ++index) {
        ROOT_AchievementStar* star = _stars[index].get();
        const ROOT_Achievement::AchievementStage* stage = shown->Stage(index);
        if (!star || !stage) continue;
        if (stage->goal > shown->Count()) {
            // Back to its first look.
            star->gameObject().setActive(false);
            star->gameObject().setActive(true);
            continue;
        }
        star->Unlock(forceInstant || index != currentStageIndex);
    }
}

void ROOT_AchievementsPopupRow::SetTrigger(const char* trigger) {
    if (engine::Animator* animator = _animator.get()) animator->setTrigger(trigger);
}

void ROOT_AchievementsPopupRow::Unlock() {
    if (_animator) {
        SetTrigger(UNLOCK_TRIGGER);
        return;
    }
    // Without an animator no animation end will arrive, so the achievement is marked seen
    // directly.
    OnUnlockAnimationEnd();
}

engine::Routine ROOT_AchievementsPopupRow::HandleUnlock() {
    PrepareUnlockUI();
    // Held by a Ptr so that a star destroyed during the wait ends the loop. An index outside the
    // stars gives null and no wait.
    const engine::Ptr<ROOT_AchievementStar> star =
        _currentStageIndex >= 0 && _currentStageIndex < static_cast<int>(_stars.size()) ? _stars[_currentStageIndex]
                                                                                        : nullptr;
    while (star && star->IsAnimating()) co_await engine::NextFrame{};
    Unlock();
}

void ROOT_AchievementsPopupRow::OnUnlockAnimationEnd() {
    if (ROOT_Achievement* shown = _achievement.get()) {
        shown->SetSeen(true);
        if (ROOT_PlayerProfile* profile = Managers::PlayerProfile()) profile->OnAchievementSeen(shown->Type());
    }
    SetIconColor(currentStageIcon.get(), ICON_OPAQUE_WHITE);
    SetIconColor(previousStageIcon.get(), ICON_TRANSPARENT);
}

void ROOT_AchievementsPopupRow::ShowClaimButton() {
    engine::Button* button = claimButton.get();
    if (!button) return;
    button->gameObject().setActive(true);
    PopupParts::SetShown(progressSlider, false);
    // Without this, showing the button twice would leave two listeners, and one click would claim
    // two stages.
    button->onClick.removeAllListeners();
    button->onClick.addListener([this] { OnClaimButtonClick(); });
}

void ROOT_AchievementsPopupRow::OnClaimButtonClick() {
    ROOT_PlayerProfile* profile = Managers::PlayerProfile();
    if (profile && _achievement) profile->IncreaseStageRewardTakenOfAchievement(_achievement->Type());
    PopupParts::SetShown(progressSlider, true);
    PopupParts::SetShown(claimButton, false);
    // Saved last, so the raised reward count is included.
    if (profile) profile->SaveChanges();
}

void ROOT_AchievementsPopupRow::ShowRewardForCurrentStage() {
    const ROOT_PlayerProfile* profile = Managers::PlayerProfile();
    const int claimed = profile && _achievement ? profile->GetStageRewardTakenOfAchievement(_achievement->Type()) : -1;
    const bool shown = _achievement && claimed <= static_cast<int>(_achievement->stages.size());
    PopupParts::SetShown(rewardText, shown);
    PopupParts::SetShown(rewardCurrencyImage, shown);
}

void ROOT_AchievementsPopupRow::OnRowClose() {
    for (const engine::Ptr<engine::Image>& icon : {previousStageIcon, currentStageIcon}) {
        // Only the sprites are dropped, so UpdateIcons has to run again before the icons can show.
        if (icon) icon->setSprite(nullptr);
    }
}

float ROOT_AchievementsPopupRow::GetHeight() const {
    // Falls back to the object's own transform, so the height can be read before FetchParts has
    // run. A transform that is not a rectangle counts as 0.
    const engine::RectTransform* rect = _rowRect ? _rowRect.get() : dynamic_cast<engine::RectTransform*>(&transform());
    return rect ? rect->rect().height : 0;
}

}  // namespace Root
