#pragma once

#include "engine/core/object.h"
#include "engine/ui/effects.h"
#include "engine/ui/text.h"
#include "game/core/skins/TextSkin.h"

namespace Root {

// The game's label: the toolkit's text with its outline, gradient and shadow effects, which a text
// record can restyle.
class Text : public engine::Text {
public:
    // Font, size, style and colour as the record's flags say, then its outline, gradient and shadow.
    // Nothing for none or once destroyed.
    virtual void UISkin(const TextSkin* skin);
    // Gives the object a content size fitter (adding one) that fits its height to the preferred size.
    virtual void FitSize();

protected:
    void start() override;

private:
    // The effects on the object not found yet; a missing one stays none.
    void FindEffects();
    void ApplyOutline(const TextSkin& skin);

    engine::Ptr<engine::Outline> _textOutline;
    engine::Ptr<engine::Gradient> _textGradient;
    engine::Ptr<engine::Shadow> _textShadowColor;
};

}  // namespace Root
