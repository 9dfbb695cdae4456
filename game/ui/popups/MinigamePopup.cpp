/*
 * Runs the minigame popup's open and close cycle and switches its icon sets. Opening passes the
 * popup to the input manager, opens the base and shows the story dim. Both ways of closing release
 * the input first, but only Close runs the callback given at opening. The dim is hidden at once by
 * CloseWithoutCallback and otherwise by OnAnimationFinish. Stars and special currency share one
 * Toggle over arrays of nine parts, whose fixed order also lets the star textures be kept and put
 * back by index.
 */
#include "game/ui/popups/MinigamePopup.h"

#include <utility>

#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/ptr_field.h"
#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/core/managers/Managers.h"
#include "game/ui/input/ROOT_InputManager.h"
#include "game/ui/manager/ROOT_UIManager.h"
#include "game/ui/widgets/MinigameTutorialData.h"

namespace Root {

ENGINE_REGISTER(Root, MinigamePopup, Root::ROOT_Popup)

void MinigamePopup::fields(engine::Fields& f) {
    ROOT_Popup::fields(f);
    f("type", type)("frameObjects", frameObjects)("starsObjects", starsObjects);
    f("star1Image", star1Image)("star2Image", star2Image)("star3Image", star3Image);
    f("star1Background", star1Background)("star2Background", star2Background)("star3Background", star3Background);
    f("star1Frame", star1Frame)("star2Frame", star2Frame)("star3Frame", star3Frame);
    f("specialCurrency1Image", specialCurrency1Image)("specialCurrency2Image", specialCurrency2Image)(
        "specialCurrency3Image", specialCurrency3Image);
    f("specialCurrency1Background", specialCurrency1Background)(
        "specialCurrency2Background", specialCurrency2Background)("specialCurrency3Background",
                                                                   specialCurrency3Background);
    f("specialCurrency1Frame", specialCurrency1Frame)("specialCurrency2Frame", specialCurrency2Frame)(
        "specialCurrency3Frame", specialCurrency3Frame);
    f("star1Animator", star1Animator)("star2Animator", star2Animator)("star3Animator", star3Animator);
    f("specialCurrency1Animator", specialCurrency1Animator)("specialCurrency2Animator", specialCurrency2Animator)(
        "specialCurrency3Animator", specialCurrency3Animator);
    f("star1Progress", star1Progress)("star2Progress", star2Progress)("star3Progress", star3Progress);
    f("progressSlider", progressSlider);
    f("upButton", upButton)("downButton", downButton)("leftButton", leftButton)("rightButton", rightButton);
    f("rotateRightButton", rotateRightButton)("rotateLeftButton", rotateLeftButton);
    f("PlayButton", PlayButton)("RestartButton", RestartButton)("HintButton", HintButton);
    f("counter", counter)("counterText", counterText);
}

void MinigamePopup::start() {
    ROOT_Popup::start();
    // Added here rather than in Open, so opening the popup again adds no second listener.
    if (engine::Button* hint = HintButton.get()) hint->onClick.addListener<MinigamePopup>(this, &MinigamePopup::OnHintButtonClick);
}

void MinigamePopup::OnHintButtonClick() {
    ROOT_UIManager* ui = Managers::UIManager();
    if (ROOT_Popup* tutorial = ui ? ui->MinigameTutorialPopup() : nullptr) tutorial->Open();
}

void MinigamePopup::Open(std::function<void()> callback, const MinigameTutorialData* tutorial) {
    // Replaces the callback of the previous open, even with an empty one, so an old action cannot
    // run at the next Close.
    _callback = std::move(callback);
    if (ROOT_InputManager* input = Managers::InputManager()) input->PassInput(this);
    ROOT_Popup::Open();
    ShowStoryDim(true);
    if (engine::Button* hint = HintButton.get()) {
        // Set at every open, so the pad does not keep its state from the previous minigame. A null
        // tutorial hides it, and that test has to come first because the other two read through
        // the pointer.
        hint->gameObject().setActive(tutorial && tutorial->HasSprite() && tutorial->HasText());
    }
}

void MinigamePopup::Close() {
    ReleasePointer();
    // A copy: the callback may open the popup again with another one.
    if (std::function<void()> callback = _callback) callback();
    // The story dim is still on after this; OnAnimationFinish takes it away.
    ROOT_Popup::Close();
}

void MinigamePopup::CloseWithoutCallback() {
    ReleasePointer();
    // Hidden right here, without waiting for OnAnimationFinish as Close does.
    ShowStoryDim(false);
    ROOT_Popup::Close();
}

void MinigamePopup::OnAnimationFinish() {
    ShowStoryDim(false);
    ROOT_Popup::OnAnimationFinish();
}

void MinigamePopup::SetInitialStarsIcons() {
    const IconParts parts = StarParts();
    for (size_t index = 0; index < parts.size(); ++index) {
        // An unset image stores null in its slot, so the slots stay in step with StarParts and a
        // texture kept there earlier is dropped.
        _initialStarIcons[index] = parts[index] ? parts[index]->texture() : nullptr;
    }
}

void MinigamePopup::ResetToInitialStarsIcons() {
    const IconParts parts = StarParts();
    for (size_t index = 0; index < parts.size(); ++index) {
        // Needs an earlier SetInitialStarsIcons: until then all nine slots are null, and each
        // image that is set would be given a null texture.
        if (parts[index]) parts[index]->setTexture(_initialStarIcons[index]);
    }
}

void MinigamePopup::SetCounterActive(bool active) {
    if (engine::GameObject* shown = counter.get()) shown->setActive(active);
}

void MinigamePopup::SetCounterText(const std::string& text) {
    if (engine::Text* label = counterText.get()) label->setText(text);
}

void MinigamePopup::ToggleStars(bool show) {
    Toggle(StarParts(), {star1Animator.get(), star2Animator.get(), star3Animator.get()}, show);
}

void MinigamePopup::ToggleSpecialCurrency(bool show) {
    Toggle(SpecialCurrencyParts(),
           {specialCurrency1Animator.get(), specialCurrency2Animator.get(), specialCurrency3Animator.get()}, show);
}

MinigamePopup::IconParts MinigamePopup::StarParts() const {
    // The index is kind * 3 + star, with images as kind 0, frames 1 and backgrounds 2, and stars
    // counted from 0. The second star's frame is thus 1 * 3 + 1 = 4. The kept textures and
    // InitialStarIcons use the same numbering, so a new order here changes what their readers get.
    return {star1Image.get(),      star2Image.get(),      star3Image.get(),
            star1Frame.get(),      star2Frame.get(),      star3Frame.get(),
            star1Background.get(), star2Background.get(), star3Background.get()};
}

MinigamePopup::IconParts MinigamePopup::SpecialCurrencyParts() const {
    return {specialCurrency1Image.get(),      specialCurrency2Image.get(),      specialCurrency3Image.get(),
            specialCurrency1Frame.get(),      specialCurrency2Frame.get(),      specialCurrency3Frame.get(),
            specialCurrency1Background.get(), specialCurrency2Background.get(), specialCurrency3Background.get()};
}

void MinigamePopup::Toggle(const IconParts& parts, const IconAnimators& animators, bool show) {
    for (engine::RawImage* part : parts) {
        if (part) part->gameObject().setActive(show);
    }
    for (engine::Animator* animator : animators) {
        // Only the animator component is switched; its object's active state is left alone, unlike
        // that of the parts above.
        if (animator) animator->setEnabled(show);
    }
}

void MinigamePopup::ReleasePointer() {
    if (ROOT_InputManager* input = Managers::InputManager()) input->ReleaseInput();
}

void MinigamePopup::ShowStoryDim(bool show) {
    ROOT_UIManager* ui = Managers::UIManager();
    // The dim belongs to the UI manager and not to this popup, so each closing path has to switch
    // it off explicitly.
    if (engine::GameObject* dim = ui ? ui->StoryPopupDim() : nullptr) dim->setActive(show);
}

}  // namespace Root
