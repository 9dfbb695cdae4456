/*
 * Routes clicks and slider changes to the hooks of the minigame that owns the element. Init finds
 * the minigame and the click callback and can run again for every run: the click actions are added
 * once and stay, while the slider's value listener is renewed by each Init and removed by OnClose.
 */
#include "game/levels/modes/MinigameElement.h"

#include "engine/core/game_object.h"
#include "engine/core/ptr_field.h"
#include "engine/core/transform.h"
#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "engine/ui/slider.h"
#include "game/levels/modes/ROOT_Minigame.h"

namespace Root {

ENGINE_REGISTER(Root, MinigameElement, engine::Component)
ENGINE_REGISTER(Root, MinigameElementButton, Root::MinigameElement)
ENGINE_REGISTER(Root, MinigameElementSlider, Root::MinigameElement)

void MinigameElement::Init() {
    _transform = &transform();
    SetLookups(GetMinigame(transform()), getComponent<ROOT_ClickCallback>());
}

ROOT_Minigame* MinigameElement::GetMinigame(engine::Transform& transform) {
    return transform.gameObject().getComponentInParent<ROOT_Minigame>(true);
}

void MinigameElement::SetLookups(ROOT_Minigame* minigame, ROOT_ClickCallback* clickCallback) {
    _minigame = minigame;
    _clickCallback = clickCallback;
}

// Element must be the real class of the calling object, because the handle captured by the actions
// comes from an unchecked static_cast.
template <class Element>
void MinigameElement::ListenToClicks(bool& registered, void (ROOT_Minigame::*down)(MinigameElement*),
                                     void (ROOT_Minigame::*hold)(MinigameElement*),
                                     void (ROOT_Minigame::*up)(MinigameElement*)) {
    ROOT_ClickCallback* callback = _clickCallback.get();
    // The flag stays false while there is no callback, so a later Init can still add the actions;
    // once it is set, repeated calls cannot make one click fire a hook twice.
    if (registered || !callback) return;
    registered = true;
    // Each action reaches the minigame found at the time of the click; none once either is gone.
    auto forward = [self = engine::Ptr<Element>(static_cast<Element*>(this))](void (ROOT_Minigame::*hook)(MinigameElement*)) {
        return [self, hook] {
            if (!self) return;
            if (ROOT_Minigame* minigame = self->Minigame()) (minigame->*hook)(self.get());
        };
    };
    callback->AddAction(ActionButtonEventType::ButtonDown, forward(down));
    callback->AddAction(ActionButtonEventType::ButtonHold, forward(hold));
    callback->AddAction(ActionButtonEventType::ButtonUp, forward(up));
}

void MinigameElementButton::Init() {
    MinigameElement::Init();
    ListenToClicks<MinigameElementButton>(initialized, &ROOT_Minigame::OnButtonDown, &ROOT_Minigame::OnButtonHold,
                                          &ROOT_Minigame::OnButtonUp);
}

void MinigameElementSlider::fields(engine::Fields& f) { f("handle", handle); }

// Replaces the base lookup instead of extending it, so CachedTransform() stays null for a slider.
void MinigameElementSlider::Init() {
    // No wider search: the slider sits in a track object right under its minigame.
    engine::Transform* parent = transform().parent();
    engine::Transform* owner = parent ? parent->parent() : nullptr;
    engine::GameObject* handleObject = handle.get();
    // Either lookup may come out as none: without a handle or its callback no clicks are
    // forwarded, but value changes still are.
    SetLookups(owner ? owner->gameObject().getComponent<ROOT_Minigame>() : nullptr,
               handleObject ? handleObject->getComponent<ROOT_ClickCallback>() : nullptr);
    slider = getComponent<engine::Slider>();
    ListenToClicks<MinigameElementSlider>(_registered, &ROOT_Minigame::OnSliderDown, &ROOT_Minigame::OnSliderHold,
                                          &ROOT_Minigame::OnSliderUp);
    // The value changes are heard while the run lasts.
    OnClose();
    if (engine::Slider* control = slider.get()) {
        // Remembered apart from slider, so that OnClose removes the listener from the control it
        // was added to even if slider has changed since.
        _listenedSlider = control;
        _valueToken = control->onValueChanged().addListener([self = engine::Ptr<MinigameElementSlider>(this)](float value) {
            if (self) self->OnValueChanged(value);
        });
    }
}

void MinigameElementSlider::OnClose() {
    // Clearing the handle afterwards makes a second call, or one before the first Init, do
    // nothing.
    if (engine::Slider* control = _listenedSlider.get()) control->onValueChanged().removeListener(_valueToken);
    _listenedSlider = nullptr;
    _valueToken = {};
}

void MinigameElementSlider::OnValueChanged(float value) {
    ROOT_Minigame* minigame = Minigame();
    engine::Slider* control = slider.get();
    if (!minigame || !control) return;
    // The comparisons are exact and the maximum is tested first. With a range of 0 to 1, a value
    // of 1 calls the maximum hook, 0 the minimum hook and 0.99 the change hook; if both ends are
    // equal, the maximum hook wins.
    if (value == control->maxValue()) minigame->OnSliderMaxValue(this);
    else if (value != control->minValue()) minigame->OnSliderValueChanged(this);
    else minigame->OnSliderMinValue(this);
}

}  // namespace Root
