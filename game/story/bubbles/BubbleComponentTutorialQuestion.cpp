/*
 * Lays out a question with its answer buttons and passes the answer on to the scene's bubble host.
 * SetBubble does the work needed per bubble: it binds the buttons, shows them and computes the
 * size from the text, the margins and the button label. ComponentSpecificUpdate then sets the tip
 * through the virtual ManageTips, the one step the NoTip type replaces, and hands the input focus
 * to the bubble. A click comes back through OnYes or OnNo.
 */
#include "game/story/bubbles/BubbleComponentTutorialQuestion.h"

#include "engine/core/ptr_field.h"
#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/core/managers/Managers.h"
#include "game/story/bubbles/Bubble.h"
#include "game/story/bubbles/BubbleCanvasAccess.h"
#include "game/story/bubbles/BubbleUi.h"
#include "game/story/bubbles/IBubbleHost.h"
#include "game/ui/input/ROOT_InputManager.h"
#include "game/ui/navigation/SelectableObject.h"

namespace Root {

ENGINE_REGISTER(Root, BubbleComponentTutorialQuestion, Root::BubbleComponent)
ENGINE_REGISTER(Root, BubbleComponentTutorialQuestionNoTip, Root::BubbleComponentTutorialQuestion)

void BubbleComponentTutorialQuestion::fields(engine::Fields& f) {
    f("tutorialButtonsContainerRT", tutorialButtonsContainerRT)("tutorialButtonYes", tutorialButtonYes)(
        "tutorialButtonNo", tutorialButtonNo);
}

void BubbleComponentTutorialQuestion::SetBubble(Bubble* newBubble) {
    BubbleComponent::SetBubble(newBubble);
    // A null bubble still reaches the base class, but leaves nothing to bind or measure.
    if (!newBubble) return;
    BindAnswer(tutorialButtonYes.get(), &BubbleComponentTutorialQuestion::OnYes);
    BindAnswer(tutorialButtonNo.get(), &BubbleComponentTutorialQuestion::OnNo);
    ShowText(true);
    SetObjectActive(tutorialButtonsContainerRT.get(), true);
    const float yh = ButtonLabelHeight();
    const float w = SizeOf(newBubble->textRT.get()).x;
    const float h = newBubble->textT ? newBubble->textT->preferredHeight() : 0;
    const engine::Vector2 margins = newBubble->globalMargin + newBubble->textMargin + newBubble->mindMargin;
    // The label height yh is added once, as room for the buttons. A text of 200 by 40, summed
    // margins of 30 by 20 and a label of 16 give backgrounds of 230 by 76; a globalWidthOffset of
    // 10 then makes the bubble 240 wide, while the backgrounds stay at 230.
    const engine::Vector2 backgrounds{w + margins.x, h + margins.y + yh};
    newBubble->SetSize({backgrounds.x + newBubble->globalWidthOffset, backgrounds.y});
    SetRectSize(newBubble->bubbleRT.get(), newBubble->Size());
    SetRectSize(newBubble->backgroundsRT.get(), backgrounds);
    if (engine::RectTransform* text = newBubble->textRT.get()) {
        // The text moves up by half of the added height, 8 for a label of 16, to leave the new
        // room below it.
        text->setLocalPosition(text->localPosition() + engine::Vector3{0, yh / 2, 0});
    }
    if (engine::Image* rectangle = newBubble->rectangularI.get()) rectangle->setSprite(newBubble->normalBackground);
}

void BubbleComponentTutorialQuestion::BindAnswer(engine::Button* button, void (BubbleComponentTutorialQuestion::*answer)()) {
    if (!button) return;
    // Set up again with the same bubble, a button keeps one binding.
    button->onClick.removeListener(this, answer);
    button->onClick.addListener(this, answer);
}

// Gives 0 when the container, its Yes/Text child or the text component is missing, and SetBubble
// then adds no room for the buttons. The path has to match the object names under the container.
float BubbleComponentTutorialQuestion::ButtonLabelHeight() const {
    const engine::RectTransform* container = tutorialButtonsContainerRT.get();
    const engine::GameObject* label = container ? container->gameObject().findPath("Yes/Text") : nullptr;
    const engine::Text* text = label ? label->getComponent<engine::Text>() : nullptr;
    if (!text) return 0;
    if (engine::ContentSizeFitter* fitter = label->getComponent<engine::ContentSizeFitter>()) {
        fitter->setLayoutVertical();
        fitter->setLayoutHorizontal();
    }
    return text->preferredHeight();
}

void BubbleComponentTutorialQuestion::ComponentSpecificUpdate() {
    Bubble* owner = bubble.get();
    if (!owner) return;
    ManageTips();
    SetRectangleShown(true);
    owner->SetMasksEnabled(false);
    owner->Init();
    if (ROOT_InputManager* input = Managers::InputManager()) {
        input->SetView(owner);
        // Without a Yes button the selection is explicitly set to none.
        input->SetSelectableObject(tutorialButtonYes ? tutorialButtonYes->getComponent<SelectableObject>() : nullptr);
    }
    engine::Canvas::forceUpdateCanvases();
}

void BubbleComponentTutorialQuestion::ManageTips() {
    SetTipShown(false);
    // Comes after the hide, so that the plain tip ends up active whatever SetTipShown did to it.
    if (const Bubble* owner = bubble.get()) SetObjectActive(owner->tipSimpleRT.get(), true);
}

void BubbleComponentTutorialQuestionNoTip::ManageTips() { SetTipShown(false); }

void BubbleComponentTutorialQuestion::OnYes() {
    if (IBubbleHost* host = SceneBubbleHost()) host->TutorialYes();
    // The bubble is read only after the host has handled the answer, so a pointer cleared by that
    // call is skipped.
    if (Bubble* owner = bubble.get()) owner->ReturnToPreviousView();
}

void BubbleComponentTutorialQuestion::OnNo() {
    if (IBubbleHost* host = SceneBubbleHost()) host->TutorialNo();
}

}  // namespace Root
