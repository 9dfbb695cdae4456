#pragma once

#include "engine/base/math.h"
#include "game/story/bubbles/BubbleComponent.h"

namespace Root {

// Body of Simple and Fill bubbles: the plain balloon whose masks fill with the mood, in the fill colour.
class ROOT_BubbleComponentFill : public BubbleComponent {
public:
    engine::Color fillColor = engine::Color::white();

    void fields(engine::Fields& f) override;

    void SetBubble(Bubble* newBubble) override;
    void ComponentSpecificUpdate() override;
    // The masks take fc's red, green and blue; their alpha stays.
    void SetFillColor(engine::Color fc);
    engine::Color CurrentColor() const { return currentColor; }

private:
    engine::Color currentColor = engine::Color::white();
};

// Body of SimpleNoTip bubbles: the plain balloon without tip or fill.
class BubbleComponentSimpleNoTip : public BubbleComponent {
public:
    void ComponentSpecificUpdate() override;
};

}  // namespace Root
