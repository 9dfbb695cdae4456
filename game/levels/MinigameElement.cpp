/*
 * Carries clicks and slider changes from input elements to the minigame above them. Init looks up
 * that minigame and the click callback, then the button and slider types add an action per click
 * phase that calls the matching minigame hook. Init can run again on the same element, so click
 * actions are added once, while the slider's value listener is removed and added anew.
 */
#include "game/levels/MinigameElement.h"

#include <algorithm>

#include "engine/core/ptr_field.h"
#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "engine/ui/slider.h"
#include "game/levels/ROOT_Minigame.h"

namespace Root {

ENGINE_REGISTER(Root, MinigameElement, engine::Component)
ENGINE_REGISTER(Root, MinigameElementButton, Root::MinigameElement)
ENGINE_REGISTER(Root, MinigameElementSlider, Root::MinigameElement)

void MinigameElement::Init() {
    _transform = &transform();
    _minigame = getComponentInParent<ROOT_Minigame>(true);
    _clickCallback = getComponent<ROOT_ClickCallback>();
}

void MinigameElement::ListenToClicks(ActionButtonEventType phase, ClickAction action) {
    ROOT_ClickCallback* callback = _clickCallback.get();
    if (!callback) return;
    // A second Init would otherwise make one press call the hook twice. Without a callback the
    // phase is not recorded, so a later Init can still add it.
    if (std::find(_listenedPhases.begin(), _listenedPhases.end(), phase) != _listenedPhases.end()) return;
    _listenedPhases.push_back(phase);
    callback->AddAction(phase, std::move(action));
}

namespace {

// An action that reaches the element's minigame at the time of the click, none once either is gone.
template <class Element>
ClickAction Forward(Element* element, void (ROOT_Minigame::*hook)(MinigameElement*)) {
    return [self = engine::Ptr<Element>(element), hook] {
        if (!self) return;
        if (ROOT_Minigame* minigame = self->Minigame()) (minigame->*hook)(self.get());
    };
}

}  // namespace

void MinigameElementButton::Init() {
    MinigameElement::Init();
    ListenToClicks(ActionButtonEventType::ButtonDown, Forward(this, &ROOT_Minigame::OnButtonDown));
    ListenToClicks(ActionButtonEventType::ButtonUp, Forward(this, &ROOT_Minigame::OnButtonUp));
    ListenToClicks(ActionButtonEventType::ButtonHold, Forward(this, &ROOT_Minigame::OnButtonHold));
}

void MinigameElementSlider::fields(engine::Fields& f) { f("slider", slider); }

void MinigameElementSlider::Init() {
    MinigameElement::Init();
    ListenToClicks(ActionButtonEventType::ButtonDown, Forward(this, &ROOT_Minigame::OnSliderDown));
    ListenToClicks(ActionButtonEventType::ButtonUp, Forward(this, &ROOT_Minigame::OnSliderUp));
    ListenToClicks(ActionButtonEventType::ButtonHold, Forward(this, &ROOT_Minigame::OnSliderHold));
    // Drops the listener of an earlier Init, or one value change would reach the minigame twice.
    OnClose();
    if (!slider) slider = getComponent<engine::Slider>();
    if (engine::Slider* control = slider.get()) {
        // Kept apart from the slider field, so OnClose removes the listener from the control it
        // was added to even if the field has changed since.
        _listenedSlider = control;
        _valueToken = control->onValueChanged().addListener([self = engine::Ptr<MinigameElementSlider>(this)](float value) {
            if (self) self->OnValueChanged(value);
        });
    }
}

void MinigameElementSlider::OnClose() {
    if (engine::Slider* control = _listenedSlider.get()) control->onValueChanged().removeListener(_valueToken);
    _listenedSlider = nullptr;
    _valueToken = {};
}

void MinigameElementSlider::OnValueChanged(float value) {
    ROOT_Minigame* minigame = Minigame();
    engine::Slider* control = slider.get();
    if (!minigame || !control) return;
    minigame->OnSliderValueChanged(this);
    // With limits 0 and 10, a value of 10 calls the changed hook and then the maximum hook, while
    // 4 calls only the changed hook. If both limits are equal, the maximum hook wins.
    if (value >= control->maxValue()) minigame->OnSliderMaxValue(this);
    else if (value <= control->minValue()) minigame->OnSliderMinValue(this);
}

}  // namespace Root
