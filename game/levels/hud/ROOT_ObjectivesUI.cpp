/*
 * Shows one side objective on a panel: its description, icon and progress, and later its result.
 * Init fills the parts and starts the slide, which ends by opening the panel; update closes it
 * again after a delay, and Toggle opens or closes it by hand. SetProgress follows the objective's
 * count, and SetCompleted swaps the progress parts for a result icon and, on success, sends off
 * the crown. Slide and crown flight are routines that onDisable stops, so the panel must stay
 * active for them to finish.
 */
#include "game/levels/hud/ROOT_ObjectivesUI.h"

#include <string>

#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/methods.h"
#include "engine/core/ptr_field.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/content/ROOT_AudioManager.h"
#include "game/core/config/UISoundMarker.h"
#include "game/core/debug/ROOT_DebugManager.h"
#include "game/core/managers/Managers.h"
#include "game/core/skins/AnimationSkinType.h"
#include "game/core/skins/ImageSkinType.h"
#include "game/core/util/CONSTANTS.h"
#include "game/data/profile/ROOT_PlayerProfile.h"
#include "game/levels/hud/ObjectiveSet.h"
#include "game/levels/hud/ROOT_Objective.h"
#include "game/levels/modes/ROOT_Minigame.h"
#include "game/ui/manager/ROOT_UIManager.h"
#include "game/ui/menus/ROOT_IngameMenu.h"
#include "game/ui/popups/PopupParts.h"
#include "game/ui/skins/ROOT_SkinableManager.h"
#include "game/ui/skins/SkinParts.h"
#include "game/ui/skins/SkinableImage.h"

namespace Root {

ENGINE_REGISTER(Root, ROOT_ObjectivesUI, engine::Component)
// Buttons and delayed calls in scene data reach these by name.
ENGINE_METHOD(ROOT_ObjectivesUI, Toggle)
ENGINE_METHOD(ROOT_ObjectivesUI, HideObjective)

namespace {

// The panel's y while it slides out.
constexpr float SlideY = -20;
// World units per second of the crown's flight, and the real seconds it shows before flying.
constexpr float CrownSpeed = 20;
constexpr double CrownShowSeconds = 1;

const ROOT_SkinableManager* Skins() {
    const ROOT_UIManager* ui = Managers::UIManager();
    return ui ? ui->SkinableManager() : nullptr;
}

// Looks at the part's own active flag, so a part that is switched on still counts as shown under
// an inactive parent.
bool Shown(const engine::Ptr<engine::GameObject>& part) {
    const engine::GameObject* object = part.get();
    return object && object->activeSelf();
}

engine::Image* ImageOf(const engine::Ptr<engine::GameObject>& part) {
    const engine::GameObject* object = part.get();
    return object ? object->getComponent<engine::Image>() : nullptr;
}

// The objective held by the main gameplay, which is looked up separately from _objective, the one
// this panel was given in Init.
ROOT_Objective* GameplayObjective() {
    const ROOT_Minigame* gameplay = ROOT_Objective::MainGameplay();
    return gameplay ? gameplay->currentSideObjective.get() : nullptr;
}

ImageSkinType CrownSkin(Difficulty difficulty) {
    switch (difficulty) {
        case Difficulty::Medium: return ImageSkinType::PopupCrownNormal;
        case Difficulty::Hard: return ImageSkinType::PopupCrownHard;
        // Easy shares the return below with a value outside the enum, so there is a crown skin in
        // either case.
        case Difficulty::Easy: break;
    }
    return ImageSkinType::PopupCrownEasy;
}

}  // namespace

void ROOT_ObjectivesUI::fields(engine::Fields& f) {
    f("slideOutOvertime", slideOutOvertime)("startPositionForAnimation", startPositionForAnimation);
    f("body", body)("progressText", progressText)("progressTextContainer", progressTextContainer);
    f("progressBar", progressBar)("progressBarCounterFrames", progressBarCounterFrames);
    f("iconSuccess", iconSuccess)("iconFail", iconFail)("iconObjective", iconObjective);
    f("iconBackgroundProgress", iconBackgroundProgress)("iconBackgroundNoProgress", iconBackgroundNoProgress);
    f("descriptionFrame", descriptionFrame)("arrow", arrow)("levelModifierButton", levelModifierButton);
    f("objectsToActivateOnSwitch", objectsToActivateOnSwitch)("animator", animator);
    f("autoCloseDelay", autoCloseDelay)("halfRotation", halfRotation);
    f("objectiveSlideDestination", objectiveSlideDestination)("crownSet", crownSet);
    f("objectiveCompleted", objectiveCompleted);
}

// Looked up afresh on each call; null while the UI manager or its gameplay menu is missing, which
// callers have to check.
ROOT_ObjectivesUI* ROOT_ObjectivesUI::ModePanel() {
    const ROOT_UIManager* ui = Managers::UIManager();
    const ROOT_IngameMenu* menu = ui ? ui->GameplayMenu() : nullptr;
    return menu ? menu->Objectives() : nullptr;
}

bool ROOT_ObjectivesUI::GameplayObjectiveOpen() const {
    const ROOT_Objective* objective = GameplayObjective();
    return objective && !objective->IsComplete();
}

void ROOT_ObjectivesUI::Init(ROOT_Objective* objective, bool /*showProgress*/, bool showProgressBar) {
    animator = getComponent<engine::Animator>();
    _rect = getComponent<engine::RectTransform>();
    // Open reads the fail icon's state, so one left over from an earlier failed objective would
    // hold back the "show" trigger for the new one.
    PopupParts::SetShown(iconFail, false);
    PopupParts::SetShown(iconSuccess, false);
    _successImage = ImageOf(iconSuccess);
    // Has to be cached before SetPlateColor and HandleProgressFrame below, which draw on this
    // image and do nothing without it.
    _iconBackgroundProgressImage = ImageOf(iconBackgroundProgress);
    _objective = objective;
    if (objective) {
        PopupParts::SetLabel(body, objective->Description());
        if (engine::Image* icon = ImageOf(iconObjective)) {
            icon->setSprite(SkinParts::EngineSprite(objective->Icon()));
            // After the sprite is set, so the icon takes the size of the new sprite and not of the
            // previous one.
            icon->setNativeSize();
        }
        PopupParts::SetShown(iconObjective, true);
        PopupParts::SetShown(progressBar, showProgressBar);
        PopupParts::SetShown(iconBackgroundNoProgress, !showProgressBar);
        PopupParts::SetShown(iconBackgroundProgress, showProgressBar);
        // Hidden first, because HandleProgressFrame below shows the text again when no frame
        // matches the goal.
        PopupParts::SetShown(progressTextContainer, false);
        PopupParts::SetShown(descriptionFrame, true);
        SetPlateColor();
        if (showProgressBar) HandleProgressFrame(objective->goal);
    }
    Initialized = true;
    if (objective) ShowObjective();
    if (engine::Button* button = arrow.get()) {
        // Removing the listener first keeps a single one over repeated Init calls; with two, one
        // click would toggle the panel twice and leave it as it was.
        button->onClick.removeListener(this, &ROOT_ObjectivesUI::Toggle);
        button->onClick.addListener(this, &ROOT_ObjectivesUI::Toggle);
    }
    // Fills in the starting values, such as "0/3" and an empty bar.
    SetProgress();
    for (const engine::Ptr<engine::GameObject>& object : objectsToActivateOnSwitch) PopupParts::SetShown(object, false);
}

void ROOT_ObjectivesUI::SetPlateColor() {
    engine::Image* plate = _iconBackgroundProgressImage.get();
    const ROOT_SkinableManager* skins = Skins();
    if (plate && skins) plate->color = skins->GetColor(ImageSkinType::ObjectiveCounterPlateIn);
}

void ROOT_ObjectivesUI::SetPlateSprite(const Sprite& sprite) {
    if (engine::Image* plate = _iconBackgroundProgressImage.get()) plate->setSprite(SkinParts::EngineSprite(sprite));
}

std::vector<Sprite> ROOT_ObjectivesUI::ProgressFrames() const {
    const ROOT_SkinableManager* skins = Skins();
    const auto skinned = skins ? skins->GetAnimationFrames(AnimationSkinType::objectivesProgressFrames) : nullptr;
    // The skin's frames win when it has at least one; otherwise the frames set on the panel are
    // used.
    return skinned && !skinned->empty() ? *skinned : progressBarCounterFrames;
}

void ROOT_ObjectivesUI::HandleProgressFrame(int segments) {
    SetPlateColor();
    const std::vector<Sprite> frames = ProgressFrames();
    // The index is the goal itself: with 5 frames, a goal of 4 takes frame 4, while a goal of 7
    // has no frame and goes on to the text. The sign is tested before the cast, which would turn a
    // negative goal into a huge index.
    if (segments >= 0 && static_cast<size_t>(segments) < frames.size()) {
        SetPlateSprite(frames[segments]);
        return;
    }
    PopupParts::SetShown(progressTextContainer, true);
    // Frame 1 is the stand-by picture for goals without their own frame. With fewer than two
    // frames the plate keeps its sprite, and the progress text is shown all the same.
    if (frames.size() < 2) {
        ROOT_DebugManager::WarningPrompt("Objectives UI or skin for objectivesProgressFrames must contain element 1");
        return;
    }
    SetPlateSprite(frames[1]);
}

void ROOT_ObjectivesUI::SetProgress() {
    const ROOT_Objective* objective = _objective.get();
    engine::Text* counter = progressText.get();
    engine::Image* bar = progressBar.get();
    // Both parts are required, so a panel without a bar does not update its text either.
    if (!objective || !counter || !bar) return;
    counter->setText(std::to_string(objective->Count()) + "/" + std::to_string(objective->goal));
    // A count of 2 with a goal of 4 fills 0.5 of the bar. A goal of 0 or less shows a full bar and
    // avoids dividing by zero.
    bar->setFillAmount(objective->goal > 0 ? static_cast<float>(objective->Count()) / objective->goal : 1.f);
}

void ROOT_ObjectivesUI::SetProgress(float targetProgress) {
    // Moves the bar without touching the text; the next SetProgress() sets the bar from the
    // objective's count again.
    if (engine::Image* bar = progressBar.get()) bar->setFillAmount(targetProgress);
}

void ROOT_ObjectivesUI::ShowObjective() {
    gameObject().setActive(true);
    // A slide still running is stopped first, or two routines would both set the panel's position.
    stopRoutine(_slide);
    _slide = startRoutine(SlideOut());
}

engine::Routine ROOT_ObjectivesUI::SlideOut() {
    // Real time, so the slide keeps its length while game time is slowed or paused.
    const double start = engine::Time::realtimeSinceStartup();
    const engine::Vector3 destination = objectiveSlideDestination;
    for (;;) {
        const float elapsed = static_cast<float>(engine::Time::realtimeSinceStartup() - start);
        // Tested before the division below, so a slide time of 0 ends here at once.
        if (elapsed >= slideOutOvertime) break;
        // Just the x of the interpolated point is used, with y held at SlideY. After 0.25 s of a
        // 0.5 s slide the fraction is 0.5.
        const float x = engine::slerp(startPositionForAnimation, destination, elapsed / slideOutOvertime).x;
        if (engine::RectTransform* rect = _rect.get()) rect->setAnchoredPosition({x, SlideY});
        co_await engine::NextFrame{};
    }
    // The last frame of the loop stops short of the end, so the exact destination is set here,
    // this time with its y.
    if (engine::RectTransform* rect = _rect.get()) rect->setAnchoredPosition({destination.x, destination.y});
    Open(true);
}

void ROOT_ObjectivesUI::Open(bool allowAutoClose) {
    // The mode's own panel stays shut while the gameplay has no objective; a panel elsewhere is
    // not bound by this.
    if (ModePanel() == this && !GameplayObjective()) return;
    const ROOT_Objective* objective = _objective.get();
    // The "show" trigger is for an objective still in play. A finished one skips it, yet the panel
    // still opens through the "open" flag below.
    if (objective && !objective->IsComplete() && !Shown(iconFail)) {
        if (engine::Animator* panelAnimator = animator.get()) panelAnimator->setTrigger("show");
        gameObject().setActive(true);
    }
    _allowAutoClose = allowAutoClose;
    // Restarted on each opening, so a reopened panel stays for the full delay.
    _autoCloseDelayTimer = 0;
    _isOpen = true;
    if (engine::Animator* panelAnimator = animator.get()) panelAnimator->setBool("open", true);
}

void ROOT_ObjectivesUI::Close() {
    // The game object stays active; only the animator's flag changes, and with _isOpen false
    // update stops counting.
    _isOpen = false;
    if (engine::Animator* panelAnimator = animator.get()) panelAnimator->setBool("open", false);
}

void ROOT_ObjectivesUI::Toggle() {
    // After HideObjective there is no _objective, so an open panel can still be closed but not
    // opened again.
    if (_isOpen) {
        Close();
    } else if (_objective) {
        Open(true);
    }
    // Played on every toggle, including one that finds nothing to open.
    if (ROOT_AudioManager* audio = Managers::AudioManager()) {
        audio->PlaySound(UISoundMarker::SideObjectivePopupToggle, &audio->gameObject());
    }
}

void ROOT_ObjectivesUI::OnPointerDown(const engine::PointerEventData& /*eventData*/) { Toggle(); }

void ROOT_ObjectivesUI::update() {
    if (!_allowAutoClose || !_isOpen) return;
    // Game time, unlike the slide, so a pause that stops game time also holds the panel open. With
    // a delay of 3, steps of 0.5 s close it on the sixth.
    _autoCloseDelayTimer += static_cast<float>(engine::Time::deltaTime());
    if (_autoCloseDelayTimer >= autoCloseDelay) Close();
}

void ROOT_ObjectivesUI::SetCompleted(bool success) {
    // The progress parts go away for both results. A failure leaves the description frame up
    // beside the fail icon, while a success hides the frame and shows the success icon.
    PopupParts::SetShown(progressTextContainer, false);
    PopupParts::SetShown(progressBar, false);
    PopupParts::SetShown(iconBackgroundProgress, false);
    PopupParts::SetShown(iconBackgroundNoProgress, true);
    PopupParts::SetShown(descriptionFrame, !success);
    PopupParts::SetShown(iconFail, !success);
    PopupParts::SetShown(iconSuccess, success);
    const ROOT_UIManager* ui = Managers::UIManager();
    const ROOT_Minigame* gameplay = ROOT_Objective::MainGameplay();
    // _successImage is cached by Init; until then the success icon keeps its own sprite.
    if (engine::Image* diamond = _successImage.get(); diamond && ui && gameplay) {
        diamond->setSprite(SkinParts::EngineSprite(ui->GetDifficultyDiamondSprite(gameplay->CurrentDifficulty, false)));
    }
    engine::Animator* panelAnimator = animator.get();
    if (!success) {
        // A debug run skips the failure animation and leaves the objective's icon visible. On
        // success the same check comes later, after the animation and the icon, and skips just the
        // crown.
        if (CONSTANTS::RUN_METHOD_FROM_DEBUG) return;
        if (panelAnimator) panelAnimator->setTrigger("FailedAnimation");
        PopupParts::SetShown(iconObjective, false);
        return;
    }
    if (panelAnimator) panelAnimator->setTrigger("SuccessAnimation");
    PopupParts::SetShown(iconObjective, false);
    if (CONSTANTS::RUN_METHOD_FROM_DEBUG) return;
    // An earlier flight may still be in its wait and would otherwise set the restarted crown
    // moving too soon.
    stopRoutine(_crownFlight);
    _crownFlight = startRoutine(CrownFlight());
}

engine::Routine ROOT_ObjectivesUI::CrownFlight() {
    ObjectiveSet* crown = crownSet.get();
    if (!crown) co_return;
    const engine::GameObject* successIcon = iconSuccess.get();
    // The crown flies to the success icon; without one, its target is the position it has at this
    // moment. No callback is needed on arrival, and ObjectiveSet checks for an empty one.
    crown->Init(successIcon ? successIcon->transform().position() : crown->transform().position(), CrownSpeed, nullptr);
    crown->Show();
    SetCrownSkin();
    co_await engine::WaitRealSeconds{CrownShowSeconds};
    // Read again because the crown may have been destroyed during the wait.
    crown = crownSet.get();
    if (!crown) co_return;
    // Set after Init and the wait, since activating the crown clears StartMoving. From here the
    // crown's own fixedUpdate carries it.
    crown->StartMoving = true;
    crown->Rotate();
}

void ROOT_ObjectivesUI::SetCrownSkin() {
    const ObjectiveSet* crown = crownSet.get();
    SkinableImage* image = crown ? crown->SkinableImage.get() : nullptr;
    if (!image) return;
    const ROOT_PlayerProfile* profile = Managers::PlayerProfile();
    // The crown goes by the profile's difficulty, while the success icon in SetCompleted goes by
    // the gameplay's. Without a profile it is the easy crown.
    image->SetSkin(CrownSkin(profile ? profile->CurrentDifficulty() : Difficulty::Easy));
}

void ROOT_ObjectivesUI::HideObjective() {
    // Dropping the objective first keeps Toggle from reopening the panel and makes later
    // SetProgress() calls return early while the hide animation runs.
    _objective = nullptr;
    engine::Animator* panelAnimator = animator.get();
    if (panelAnimator && gameObject().activeSelf()) panelAnimator->setTrigger("hide");
}

void ROOT_ObjectivesUI::Hide() {
    // Takes effect without an animation, unlike HideObjective; deactivating an active panel also
    // runs onDisable, which ends the slide and the crown's flight. _objective is kept.
    gameObject().setActive(false);
    Initialized = false;
    PopupParts::SetShown(levelModifierButton, false);
}

void ROOT_ObjectivesUI::onDisable() {
    stopRoutine(_slide);
    stopRoutine(_crownFlight);
    // A crown stopped during its wait would not get StartMoving and so would never arrive and hide
    // itself; it is hidden here instead.
    if (const ObjectiveSet* crown = crownSet.get()) crown->gameObject().setActive(false);
}

engine::CanvasGroup* ROOT_ObjectivesUI::CanvasGroup() {
    // Looked up on first use and then kept; while the object has no canvas group, each call
    // searches again and returns null.
    if (!_canvasGroup) _canvasGroup = getComponent<engine::CanvasGroup>();
    return _canvasGroup.get();
}

}  // namespace Root
