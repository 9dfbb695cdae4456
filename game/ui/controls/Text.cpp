/*
 * Applies a skin record to a label and to the effect components beside it. Effects are looked up
 * at start and again before each restyling, and those found are kept. Only the outline is ever
 * added here; gradient and shadow settings are copied onto components that already exist.
 */
#include "game/ui/controls/Text.h"

#include "engine/core/game_object.h"
#include "engine/data/type_registry.h"
#include "engine/ui/content_size_fitter.h"

namespace Root {

ENGINE_REGISTER(Root, Text, engine::Text)

namespace {

// An outline counts as hidden when its offset is shorter than about 0.00001, compared as a squared
// length to spare the root, or when its colour is fully transparent.
bool HidesOutline(const TextSkin& skin) {
    const engine::Vector2 d = skin.outlineDistance;
    return d.x * d.x + d.y * d.y < 1e-10f || skin.outlineColor.a == 0;
}

}  // namespace

void Text::start() { FindEffects(); }

void Text::FindEffects() {
    // A reference already held is kept, so repeated calls search only for what is still missing.
    if (!_textOutline) _textOutline = getComponent<engine::Outline>();
    if (!_textGradient) _textGradient = getComponent<engine::Gradient>();
    // An outline is a kind of shadow; only a plain shadow counts here.
    if (!_textShadowColor) _textShadowColor = getComponent<engine::Shadow, engine::Match::Exact>();
}

void Text::UISkin(const TextSkin* skin) {
    if (!skin || !isAlive()) return;
    // A skin may arrive before start has run, so the effects are looked up here as well.
    FindEffects();
    if (!skin->textFont.empty()) setFont(skin->textFont);
    if (skin->changeSize) setFontSize(skin->textSize);
    if (skin->changeStyle) setFontStyle(skin->style);
    if (skin->changeColor) color = skin->textColor;
    if (skin->changeOutline) ApplyOutline(*skin);
    const engine::Gradient* gradient = skin->gradient.get();
    // The record's gradient serves as a source of values; nothing happens unless the label has one
    // of its own.
    if (skin->changeGradient && gradient && _textGradient) {
        _textGradient->gradientType = gradient->gradientType;
        _textGradient->offset = gradient->offset;
        _textGradient->startColor = gradient->startColor;
        _textGradient->endColor = gradient->endColor;
    }
    const engine::Shadow* shadow = skin->shadow.get();
    if (skin->changeShadowColor && shadow && _textShadowColor) {
        _textShadowColor->effectColor = shadow->effectColor;
        _textShadowColor->effectDistance = shadow->effectDistance;
    }
    const engine::Outline* outline = skin->outline.get();
    // Runs after ApplyOutline, so where the record also carries an outline object, its colour and
    // distance replace the ones just set. Whether the outline is enabled stays as ApplyOutline
    // left it.
    if (skin->changeOutline && outline && _textOutline) {
        _textOutline->effectColor = outline->effectColor;
        _textOutline->effectDistance = outline->effectDistance;
        _textOutline->useGraphicAlpha = outline->useGraphicAlpha;
    }
}

void Text::ApplyOutline(const TextSkin& skin) {
    if (HidesOutline(skin)) {
        if (_textOutline) _textOutline->setEnabled(false);
        return;
    }
    // Added only once a visible outline is wanted; a hidden one never creates the component.
    if (!_textOutline) _textOutline = gameObject().addComponent<engine::Outline>();
    _textOutline->setEnabled(true);
    _textOutline->effectColor = skin.outlineColor;
    _textOutline->effectDistance = skin.outlineDistance;
}

void Text::FitSize() {
    auto* fitter = getComponent<engine::ContentSizeFitter>();
    // An existing fitter is reused, so calling this again adds no second one.
    if (!fitter) fitter = gameObject().addComponent<engine::ContentSizeFitter>();
    fitter->setVerticalFit(engine::ContentSizeFitter::FitMode::PreferredSize);
}

}  // namespace Root
