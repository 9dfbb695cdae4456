#pragma once

#include "engine/core/object.h"
#include "game/story/bubbles/BubbleComponent.h"

namespace engine {
class Button;
class RectTransform;
}  // namespace engine

namespace Root {

// Body of a tutorial's yes/no question: the text over Yes and No buttons; the bubble takes the
// controller focus with Yes selected.
class BubbleComponentTutorialQuestion : public BubbleComponent {
public:
    engine::Ptr<engine::RectTransform> tutorialButtonsContainerRT;
    engine::Ptr<engine::Button> tutorialButtonYes, tutorialButtonNo;

    void fields(engine::Fields& f) override;

    void SetBubble(Bubble* newBubble) override;
    void ComponentSpecificUpdate() override;
    // Shows the plain tip whatever tip the bubble had.
    virtual void ManageTips();

private:
    void OnYes();
    void OnNo();
    void BindAnswer(engine::Button* button, void (BubbleComponentTutorialQuestion::*answer)());
    // Height of the Yes label, fitted to its text.
    float ButtonLabelHeight() const;
};

// The yes/no question without a tip.
class BubbleComponentTutorialQuestionNoTip : public BubbleComponentTutorialQuestion {
public:
    void ManageTips() override;
};

}  // namespace Root
