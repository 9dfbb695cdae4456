/*
 * Brings a summary star to a known starting state, after which its owner changes the parts one by
 * one. Init prepares and empties the icon and ends in ResetUI, which clears the animation flag. A
 * star must therefore be marked as able to animate after Init or ResetUI, or the mark is lost.
 */
#include "game/ui/widgets/SummaryStar.h"

#include "engine/core/game_object.h"
#include "engine/core/ptr_field.h"
#include "engine/data/type_registry.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/ui/popups/PopupParts.h"
#include "game/ui/skins/SkinParts.h"

namespace Root {

ENGINE_REGISTER(Root, SummaryStar, engine::Component)

using PopupParts::SetLabel;
using PopupParts::SetShown;

void SummaryStar::fields(engine::Fields& f) {
    f("icon", icon)("diamondMarker", diamondMarker)("diamondMarkerIcon", diamondMarkerIcon)("_threshold", _threshold)(
        "tresholdText", tresholdText);
}

void SummaryStar::Init() {
    gameObject().setActive(true);
    if (engine::Image* image = icon.get()) {
        // The fill amount affects only an image of the Filled type, so the type is set before
        // SetFilled.
        image->type = engine::Image::Type::Filled;
        image->fillMethod = engine::Image::FillMethod::Vertical;
    }
    // Empty until its fill plays: an earned star must not look the same as one missed.
    SetFilled(false);
    ResetUI();
}

void SummaryStar::SetFilled(bool filled) {
    if (engine::Image* image = icon.get()) image->setFillAmount(filled ? 1.f : 0.f);
}

void SummaryStar::ResetUI() {
    _canAnimate = false;
    ToggleDiamonMarker(false);
    ToggleThreshold(false);
}

void SummaryStar::ToggleDiamonMarker(bool enable) { SetShown(diamondMarker, enable); }

void SummaryStar::ToggleThreshold(bool enable) { SetShown(_threshold, enable); }

void SummaryStar::SetThresholdText(const std::string& text) { SetLabel(tresholdText, text); }

// The fill amount stays as it is: a new sprite on an emptied star does not fill it.
void SummaryStar::SetStarSprite(const std::optional<Sprite>& sprite) {
    if (engine::Image* image = icon.get()) image->setSprite(SkinParts::EngineSprite(sprite));
}

}  // namespace Root
