/*
 * Registers the skinned slider and lets one enabled early wait for the UI.
 */
#include "game/ui/skins/SkinableSlider.h"

#include "engine/data/type_registry.h"

namespace Root {

ENGINE_REGISTER(Root, SkinableSlider, Slider)

void SkinableSlider::onEnable() {
    SkinableSliderBase::onEnable();
    // Once the UI is initialised there is no later event to wait for.
    if (UISkins::UIInitialized()) return;
    if (ROOT_EventManager* events = Managers::EventManager()) {
        _subscriptions.push_back(events->UIInitialized.subscribe(this, &SkinableSlider::UIGameSkin));
    }
}

}  // namespace Root
