/*
 * Keeps the score label, star bar, stars, level label and clock in step with the connected mode's
 * main gameplay. The shared state is _displayedScore: count-ups and resyncs change it, then the
 * label and bar are redrawn from it through ShowScore and UpdateProgressBar. Init has to run
 * before onEnable slides the HUD in. Slides, fades, count-ups and the wait for the configuration
 * are routines started only while the object is active in the hierarchy; when it is hidden, the
 * result is applied at once, skipped, or left for the next onEnable.
 */
#include "game/levels/hud/ROOT_ScoreBased_HUD.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/ptr_field.h"
#include "engine/core/time.h"
#include "engine/data/type_registry.h"
#include "engine/media/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/content/ROOT_CameraManager.h"
#include "game/core/config/ROOT_ConfigManager.h"
#include "game/core/managers/Managers.h"
#include "game/core/managers/ROOT_EventManager.h"
#include "game/data/modes/ILevelManager.h"
#include "game/data/modes/MechanicsConnector.h"
#include "game/data/profile/ROOT_PlayerProfile.h"
#include "game/data/services/ITranslations.h"
#include "game/data/sheets/ROOT_MainSpreadSheet.h"
#include "game/levels/launcher/ROOT_LevelLauncher.h"
#include "game/levels/modes/ROOT_Minigame.h"
#include "game/ui/controls/Button.h"
#include "game/ui/manager/ROOT_UIConfig.h"
#include "game/ui/manager/ROOT_UIManager.h"
#include "game/ui/popups/ROOT_SettingsPopup.h"
#include "game/ui/skins/SkinParts.h"
#include "game/ui/skins/SkinableImage.h"

namespace Root {

// Defined here because the header only declares Button, and the conversion to engine::Button needs
// its full type.
engine::Button* ROOT_ScoreBased_HUD::MenuButton() const { return menuButton.get(); }

ENGINE_REGISTER(Root, ROOT_ScoreBased_HUD, Root::ROOT_HUD)

namespace {

constexpr float FreezeFadeTime = 0.5f;
// Same value as InitialStar3Progress, so the lone star's mark sits where the third star's mark is
// by default.
constexpr float OneStarMark = 0.9f;


const ROOT_UIConfig* UIConfig() {
    const ROOT_ConfigManager* config = Managers::ConfigManager();
    return config ? config->UIConfig() : nullptr;
}

// Guards SetLevelLabel, which tells story levels by their row in this sheet: without the sheet a
// story level would get the location prefix meant for other levels.
bool StoryLevelsLoaded() {
    const ROOT_MainSpreadSheet* main = ROOT_PlayerProfile::MainSpreadSheet();
    return main && main->IsLoaded() && main->StoryLevelsSheet();
}

}  // namespace

float ROOT_ScoreBased_HUD::ProgressForScore(uint32_t score, const StarThresholds& thresholds, const StarMarks& marks) {
    // Differences are taken in 64 bits before the conversion to float, so no step wraps.
    const int64_t s = score;
    const int64_t s1 = thresholds.star1;
    const int64_t s2 = thresholds.star2;
    const int64_t s3 = thresholds.star3;
    // A star held from 0 points has no segment of its own: the bar starts empty and rises straight to
    // the mark of the first star still to earn.
    StarMarks m = marks;
    // With thresholds 0 and 200 and a second mark of 0.7, score 100 gives 0 + 100 / 200 * 0.7 =
    // 0.35; keeping the first mark at 0.5 would start the bar half full.
    if (s1 <= 0) m.star1 = 0;
    if (s2 <= 0) m.star2 = 0;
    // Below a threshold its segment has a width above zero, so each division has a positive divisor.
    if (s < s1) return m.star1 * static_cast<float>(s) / static_cast<float>(s1);
    if (s < s2) return m.star1 + static_cast<float>(s - s1) / static_cast<float>(s2 - s1) * (m.star2 - m.star1);
    // Has to come before the last division, whose divisor would be zero here.
    if (s3 == s2) return m.star3;
    const float value = m.star2 + static_cast<float>(s - s2) / static_cast<float>(s3 - s2) * (m.star3 - m.star2);
    return std::clamp(value, 0.f, 1.f);
}

void ROOT_ScoreBased_HUD::fields(engine::Fields& f) {
    ROOT_HUD::fields(f);
    f("slideOutOvertime", slideOutOvertime)("menuButton", menuButton)("diamondRawImage", diamondRawImage)(
        "star1Image", star1Image)("star2Image", star2Image)("star3Image", star3Image)("star1Animator", star1Animator)(
        "star2Animator", star2Animator)("star3Animator", star3Animator)("progressSlider", progressSlider)(
        "plusMinusSwitchIcon", plusMinusSwitchIcon)("Clock", _clock)(
        "startPositionForAnimation", startPositionForAnimation)("targetPosition", targetPosition)(
        "star1Progress", star1Progress)("star2Progress", star2Progress)("star3Progress", star3Progress)(
        "scoreLabel", scoreLabel)("levelLabel", levelLabel)("freezeImage", freezeImage)("clockParticle", clockParticle)(
        "boosterButtonPlaceholder", boosterButtonPlaceholder);
}

void ROOT_ScoreBased_HUD::Init() {
    ROOT_HUD::Init();
    // The check on the handle keeps a repeated Init from subscribing twice.
    if (ROOT_EventManager* events = Managers::EventManager(); events && !_objectiveCompleted) {
        _objectiveCompleted = events->SideObjectiveComplete.subscribe(this, &ROOT_ScoreBased_HUD::OnSideObjectiveComplete);
    }
    ShowScore(_displayedScore);
    SetStars();
    if (engine::Image* diamond = diamondRawImage.get()) diamond->setEnabled(false);
    if (engine::Slider* slider = progressSlider.get()) slider->setValue(0);
    SetupClocks();
    if (engine::GameObject* icon = plusMinusSwitchIcon.get()) icon->setActive(false);
    // From here on each onEnable slides the HUD in; Init itself starts no slide.
    _initialized = true;
}

void ROOT_ScoreBased_HUD::start() {
    Button* button = menuButton.get();
    if (!button) return;
    // The lambda captures nothing and looks the popup up at each click, so a click while the
    // manager or popup is missing does nothing.
    button->onClick.addListener([] {
        const ROOT_UIManager* ui = Managers::UIManager();
        if (ROOT_SettingsPopup* settings = ui ? ui->SettingsPopup() : nullptr) settings->Open();
    });
}

void ROOT_ScoreBased_HUD::onEnable() {
    // Picks up the clock choice that Init had to put off while the HUD was hidden, when no waiting
    // routine could be started.
    if (_clocksPending) SetupClocks();
    if (Mechanics::MechanicsConnector::IsMechanicConnected()) {
        // A mode can be connected before its gameplay exists; then only the label shows 0, and
        // _displayedScore and the bar stay as they are.
        if (Mechanics::MechanicsConnector::CurrentMainGameplay()) PrepareHUDOnEnable();
        else ShowScore(0);
    }
    if (StoryLevelsLoaded()) SetLevelLabel();
    if (_initialized) Show();
}

void ROOT_ScoreBased_HUD::onDestroy() {
    // The subscription calls back into this object, so it is released before the base class tears
    // down.
    _objectiveCompleted.reset();
    ROOT_HUD::onDestroy();
}

void ROOT_ScoreBased_HUD::PrepareHUDOnEnable() {
    const ROOT_Minigame* gameplay = Mechanics::MechanicsConnector::CurrentMainGameplay();
    if (!gameplay) return;
    // Takes the gameplay's total rather than adding to the shown score, so whatever changed while
    // the HUD was hidden is included.
    _displayedScore = gameplay->Score();
    ShowScore(_displayedScore);
    ShowStarsUpTo(gameplay->StarsReached());
    UpdateProgressBar(_displayedScore);
}

// Plays the unlock of each star up to the count: 2 displays stars 1 and 2, 0 displays none.
// DisplayStar ignores numbers above 3, but _displayedStars records the count as given.
void ROOT_ScoreBased_HUD::ShowStarsUpTo(uint32_t stars) {
    for (uint32_t star = 1; star <= stars; ++star) DisplayStar(static_cast<int>(star));
    _displayedStars = stars;
}

void ROOT_ScoreBased_HUD::UpdateProgressBar(uint32_t targetScore) {
    // With no mode connected the bar shows full.
    float value = 1;
    if (Mechanics::MechanicsConnector::IsMechanicConnected()) {
        const ROOT_Minigame* gameplay = Mechanics::MechanicsConnector::CurrentMainGameplay();
        // The bar stays as it is until the mode's gameplay exists.
        if (!gameplay) return;
        value = ProgressForScore(
            targetScore, {gameplay->Star1Treshold(), gameplay->Star2Treshold(), gameplay->Star3Treshold()},
            {star1Progress, star2Progress, star3Progress});
    }
    if (engine::Slider* slider = progressSlider.get()) slider->setValue(value);
}

// Without a gameplay the last shown score is kept and redrawn.
void ROOT_ScoreBased_HUD::ResetScoreView() {
    if (const ROOT_Minigame* gameplay = Mechanics::MechanicsConnector::CurrentMainGameplay()) _displayedScore = gameplay->Score();
    ShowScore(_displayedScore);
    UpdateProgressBar(_displayedScore);
    for (engine::Animator* animator : StarAnimators()) {
        if (animator) animator->rebind();
    }
}

// The argument is the gain, not the new total: 50 on a shown 100 ends at 150 on either path.
void ROOT_ScoreBased_HUD::UpdateScoreLabel(uint32_t score) {
    if (gameObject().activeInHierarchy()) {
        startRoutine(UpdateScore(score));
        return;
    }
    // A hidden HUD has no count-up to show: the points are in at once.
    _displayedScore += score;
    ShowScore(_displayedScore);
    UpdateProgressBar(_displayedScore);
}

// Each call runs its own count-up, and all of them increment the shared _displayedScore one point
// at a time. Gains of 30 and 20 that overlap from 100 therefore still end at 150, which writing a
// precomputed total would break.
engine::Routine ROOT_ScoreBased_HUD::UpdateScore(uint32_t score) {
    // The wait per point shrinks as the gain grows: 100 points wait 2 / 100 = 0.02 s each. The
    // lower limit of 1 avoids dividing by zero for a gain of 0, which then runs no loop pass.
    const double step = static_cast<double>(ScoreUpdateTime) / std::max<uint32_t>(score, 1);
    for (uint32_t point = 0; point < score; ++point) {
        ++_displayedScore;
        ShowScore(_displayedScore);
        UpdateProgressBar(_displayedScore);
        co_await engine::WaitSeconds{step};
    }
}

void ROOT_ScoreBased_HUD::ShowScore(uint32_t score) {
    if (engine::Text* label = scoreLabel.get()) label->setText(std::to_string(score));
}

void ROOT_ScoreBased_HUD::DisplayStar(int starNumber) {
    // Star numbers count from 1 and the arrays from 0, so this check must precede the indexing
    // below.
    if (starNumber < 1 || starNumber > 3) return;
    const ROOT_Minigame* gameplay = Mechanics::MechanicsConnector::CurrentMainGameplay();
    const std::array<engine::Image*, 3> images{star1Image.get(), star2Image.get(), star3Image.get()};
    engine::Image* image = images[static_cast<size_t>(starNumber - 1)];
    if (!gameplay || !image) return;
    // Without a UI manager the star keeps its current sprite, and its unlock animation still
    // plays.
    if (const ROOT_UIManager* ui = Managers::UIManager()) {
        image->setSprite(SkinParts::EngineSprite(ui->GetDifficultyStarSprite(gameplay->CurrentDifficulty, true)));
    }
    if (engine::Animator* animator = StarAnimators()[static_cast<size_t>(starNumber - 1)]) animator->setTrigger(Unlock);
}

std::array<engine::Animator*, 3> ROOT_ScoreBased_HUD::StarAnimators() const {
    return {star1Animator.get(), star2Animator.get(), star3Animator.get()};
}

void ROOT_ScoreBased_HUD::SetLevelLabel() {
    engine::Text* label = levelLabel.get();
    if (!label) return;
    const ROOT_LevelLauncher* launcher = Managers::LevelLauncher();
    const ROOT_MainSpreadSheet* main = ROOT_PlayerProfile::MainSpreadSheet();
    const ROOT_StoryLevelsSheet* story = main ? main->StoryLevelsSheet() : nullptr;
    const std::string levelID = launcher ? launcher->levelID : "";
    const bool storyLevel = story && story->Rows().count(levelID) > 0;
    // A level outside the story sheet gets its location's name before the level text. Story levels
    // and an empty ID, which is also what a missing launcher yields, get the level text alone.
    if (!levelID.empty() && !storyLevel) {
        const std::string location = ROOT_PlayerProfile::GetLocationNameFromLevelName(levelID);
        label->setText(ITranslations::Translate(location) + " " + ITranslations::Translate("hud_level_name"));
        return;
    }
    label->setText(ITranslations::Translate("hud_level_name"));
}

void ROOT_ScoreBased_HUD::Show() {
    // A hidden HUD slides in when it is shown again.
    if (!gameObject().activeInHierarchy()) return;
    // Ends a slide still under way, so two routines never write the position in turn.
    stopRoutine(_slideIn);
    _slideIn = startRoutine(SlideOut());
}

// Position follows elapsed unscaled time, not a frame count: 0.35 s into a 0.7 s slide the
// fraction is 0.5. A duration of 0 skips the loop and puts the HUD straight on the target.
engine::Routine ROOT_ScoreBased_HUD::SlideOut() {
    engine::RectTransform* rect = Rect();
    // Without two places to move between the HUD stays where the scene put it.
    if (!rect || startPositionForAnimation == targetPosition) co_return;
    const double startTime = engine::Time::unscaledTime();
    for (double elapsed = 0; elapsed < slideOutOvertime; elapsed = engine::Time::unscaledTime() - startTime) {
        const engine::Vector3 at = engine::slerp(startPositionForAnimation, targetPosition,
                                                 static_cast<float>(elapsed / slideOutOvertime));
        rect->setAnchoredPosition({at.x, at.y});
        co_await engine::NextFrame{};
    }
    // The loop's last pass falls short of the full time, so the exact end position is set here.
    rect->setAnchoredPosition({targetPosition.x, targetPosition.y});
}

void ROOT_ScoreBased_HUD::OnSideObjectiveComplete(ROOT_Objective* /*objective*/, bool success) {
    engine::Image* diamond = diamondRawImage.get();
    if (!diamond) return;
    const ROOT_UIManager* ui = Managers::UIManager();
    const ROOT_PlayerProfile* profile = Managers::PlayerProfile();
    // If either manager is missing the diamond keeps its sprite, but success still decides whether
    // it is visible.
    if (ui && profile) {
        diamond->setSprite(SkinParts::EngineSprite(ui->GetDifficultyDiamondSprite(profile->CurrentDifficulty(), true)));
    }
    diamond->setEnabled(success);
}

void ROOT_ScoreBased_HUD::AnimateClockParticle() {
    engine::GameObject* particle = clockParticle.get();
    if (!particle) return;
    particle->setActive(true);
    // Starts the animation over, also when the particle was already active from an earlier call.
    if (auto* animator = particle->getComponent<engine::Animator>()) animator->rebind();
}

void ROOT_ScoreBased_HUD::ChangeFreezeImageAlpha(float targetAlpha) {
    SkinableImage* image = freezeImage.get();
    if (!image) return;
    // The running fade is stopped first, so the new one starts from the alpha reached so far and
    // has no rival writer.
    stopRoutine(_freezeFade);
    if (!gameObject().activeInHierarchy()) {
        image->color.a = targetAlpha;
        return;
    }
    _freezeFade = startRoutine(ChangeFreezeObjectAlpha(targetAlpha, FreezeFadeTime));
}

// Blends from the alpha found at the start: from 1 to 0 over 0.5 s, the alpha at 0.25 s is 0.5.
engine::Routine ROOT_ScoreBased_HUD::ChangeFreezeObjectAlpha(float alpha, float overtime) {
    const double startTime = engine::Time::unscaledTime();
    const float startAlpha = freezeImage ? freezeImage->color.a : alpha;
    for (double elapsed = 0; elapsed < overtime; elapsed = engine::Time::unscaledTime() - startTime) {
        // Fetched again after every wait, because the image may be gone by the next frame; the
        // fade then ends.
        SkinableImage* image = freezeImage.get();
        if (!image) co_return;
        const float fraction = std::clamp(static_cast<float>(elapsed / overtime), 0.f, 1.f);
        image->color.a = startAlpha + (alpha - startAlpha) * fraction;
        co_await engine::NextFrame{};
    }
    if (SkinableImage* image = freezeImage.get()) image->color.a = alpha;
}

// Three outcomes: the clock is chosen now, a routine waits for the configuration, or, while
// hidden, the flag leaves the work to onEnable. The flag is cleared first so that only the last
// case leaves it set.
void ROOT_ScoreBased_HUD::SetupClocks() {
    _clocksPending = false;
    if (ChooseClock()) return;
    if (gameObject().activeInHierarchy()) startRoutine(WaitForClockConfig());
    else _clocksPending = true;
}

engine::Routine ROOT_ScoreBased_HUD::WaitForClockConfig() {
    co_await engine::WaitUntil{[] { return UIConfig() != nullptr; }};
    ChooseClock();
}

// The result tells only whether the configuration was there, not whether a clock matched. With no
// match _clock keeps its earlier value; with several, the last one found is used.
bool ROOT_ScoreBased_HUD::ChooseClock() {
    const ROOT_UIConfig* config = UIConfig();
    if (!config) return false;
    for (ROOT_Clock* clock : getComponentsInChildren<ROOT_Clock>(true)) {
        if (clock->clockType == config->clockType) _clock = clock;
        else clock->gameObject().setActive(false);
    }
    return true;
}

// Redraws at once, since the same score maps to another bar value once the mark moves.
void ROOT_ScoreBased_HUD::SetStarMark(float mark) {
    star1Progress = mark;
    UpdateProgressBar(_displayedScore);
}

// The index runs from 0 to 2 and is not checked, so callers must stay in that range.
engine::GameObject* ROOT_ScoreBased_HUD::StarObject(int index) const {
    const std::array<engine::Animator*, 3> animators = StarAnimators();
    const std::array<engine::Image*, 3> images{star1Image.get(), star2Image.get(), star3Image.get()};
    if (engine::Animator* animator = animators[static_cast<size_t>(index)]) return &animator->gameObject();
    if (engine::Image* image = images[static_cast<size_t>(index)]) return &image->gameObject();
    return nullptr;
}

void ROOT_ScoreBased_HUD::SetOneStarProgress() {
    // A second call would save the already moved position as the original, and
    // SetThreeStarProgress could no longer put the star back.
    if (_restoreThreeStarsProgress) return;
    _restoreThreeStarsProgress = true;
    if (engine::GameObject* star1 = StarObject(0)) {
        // The local position is saved for the way back, while the move copies a world position,
        // which holds even if the two stars have different parents.
        _star1AnimatorPosition = star1->transform().localPosition();
        if (const engine::GameObject* star3 = StarObject(2)) star1->transform().setPosition(star3->transform().position());
    }
    // ToggleStar counts from 0, so 1 and 2 are the second and third stars.
    ToggleStar(1, false);
    ToggleStar(2, false);
    SetStarMark(OneStarMark);
}

void ROOT_ScoreBased_HUD::SetThreeStarProgress() {
    // Without a preceding SetOneStarProgress there is no saved position, and restoring would move
    // the star to an unset one.
    if (!_restoreThreeStarsProgress) return;
    _restoreThreeStarsProgress = false;
    if (engine::GameObject* star1 = StarObject(0)) star1->transform().setLocalPosition(_star1AnimatorPosition);
    ToggleStar(1, true);
    ToggleStar(2, true);
    SetStarMark(InitialStar1Progress);
}

engine::Vector3 ROOT_ScoreBased_HUD::GetProgressBarEndPosition() const {
    const engine::Slider* slider = progressSlider.get();
    const auto* rect = slider ? engine::rectTransformOf(*slider) : nullptr;
    const ROOT_CameraManager* cameras = Managers::CameraManager();
    const engine::Camera* camera = cameras ? cameras->GameplayCamera() : nullptr;
    // Falls back to the HUD's own position when the slider, its rect or the gameplay camera is
    // missing.
    if (!rect || !camera) return transform().position();
    const engine::Canvas* canvas = getComponentInParent<engine::Canvas>(true);
    // The canvas scale turns the rect's units into screen pixels; without a canvas they are taken
    // one to one.
    const float factor = canvas ? canvas->scaleFactor() : 1.f;
    const float v = slider->value();
    const float w = rect->width() * factor;
    const float h = rect->height() * factor;
    const engine::Vector3 screen = camera->worldToScreenPoint(rect->position());
    // The offset is measured from the rect's position, taken as its middle: a width of 200 at
    // scale 1.5 is 300 pixels, so a value of 0.75 lands 225 - 150 = 75 pixels to the right.
    // Passing screen.z back keeps the point at the bar's own depth.
    return camera->screenToWorldPoint({w * v - w / 2 + screen.x, h * v - h / 2 + screen.y, screen.z});
}

}  // namespace Root
