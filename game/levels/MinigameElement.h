#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "game/ui/ROOT_ClickCallback.h"

namespace engine {
class Slider;
}

namespace Root {

class ROOT_Minigame;

// An input element under a minigame: the minigame gathers and initialises its elements at every run and
// closes them when the run ends.
class MinigameElement : public engine::Component {
public:
    // Caches the element's transform, the minigame above it and its click callback.
    virtual void Init();
    virtual void OnClose() {}

    ROOT_Minigame* Minigame() const { return _minigame.get(); }
    ROOT_ClickCallback* ClickCallback() const { return _clickCallback.get(); }
    engine::Transform* CachedTransform() const { return _transform; }

protected:
    // Adds the action for the phase to the click callback, once per element lifetime and phase.
    void ListenToClicks(ActionButtonEventType phase, ClickAction action);

private:
    engine::Ptr<ROOT_Minigame> _minigame;
    engine::Ptr<ROOT_ClickCallback> _clickCallback;
    engine::Transform* _transform = nullptr;
    std::vector<ActionButtonEventType> _listenedPhases;
};

// A button of a minigame: its presses, releases and holds go to the minigame's button hooks.
class MinigameElementButton : public MinigameElement {
public:
    void Init() override;
};

// A slider of a minigame: presses, releases and holds on it and the changes of its value (reaching the
// maximum or the minimum too) go to the minigame's slider hooks.
class MinigameElementSlider : public MinigameElement {
public:
    engine::Ptr<engine::Slider> slider;  // on the element's object when not set

    void Init() override;
    void OnClose() override;
    void fields(engine::Fields& f) override;

private:
    void OnValueChanged(float value);

    engine::EventToken _valueToken;
    engine::Ptr<engine::Slider> _listenedSlider;
};

}  // namespace Root
