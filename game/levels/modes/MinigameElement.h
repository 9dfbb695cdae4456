#pragma once

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "game/ui/input/ROOT_ClickCallback.h"

namespace engine {
class Slider;
}

namespace Root {

class ROOT_Minigame;

// An input element under a minigame: the minigame gathers and initialises its elements at every run and
// closes them when the run ends.
class MinigameElement : public engine::Component {
public:
    // Caches the element's transform, the minigame on it or above it and its own click callback.
    virtual void Init();
    virtual void OnClose() {}

    // The minigame on the transform's object or on its nearest ancestor that has one.
    static ROOT_Minigame* GetMinigame(engine::Transform& transform);

    ROOT_Minigame* Minigame() const { return _minigame.get(); }
    ROOT_ClickCallback* ClickCallback() const { return _clickCallback.get(); }
    engine::Transform* CachedTransform() const { return _transform; }

protected:
    void SetLookups(ROOT_Minigame* minigame, ROOT_ClickCallback* clickCallback);
    // The first time only (registered then set): press, hold and release of the click callback go to
    // the element's minigame through the three hooks.
    template <class Element>
    void ListenToClicks(bool& registered, void (ROOT_Minigame::*down)(MinigameElement*),
                        void (ROOT_Minigame::*hold)(MinigameElement*), void (ROOT_Minigame::*up)(MinigameElement*));

private:
    engine::Ptr<ROOT_Minigame> _minigame;
    engine::Ptr<ROOT_ClickCallback> _clickCallback;
    engine::Transform* _transform = nullptr;
};

// A button of a minigame: its presses, releases and holds go to the minigame's button hooks.
class MinigameElementButton : public MinigameElement {
public:
    bool initialized = false;  // the click actions were added

    void Init() override;
};

// A slider of a minigame, two levels below it: presses, releases and holds on its handle and the changes
// of its value go to the minigame's slider hooks.
class MinigameElementSlider : public MinigameElement {
public:
    engine::Ptr<engine::Slider> slider;         // on the element's object
    engine::Ptr<engine::GameObject> handle;     // carries the click callback

    void Init() override;
    void OnClose() override;
    void fields(engine::Fields& f) override;

    // At the maximum only the maximum hook, at the minimum only the minimum hook, else the change hook.
    void OnValueChanged(float value);

private:
    bool _registered = false;
    engine::EventToken _valueToken;
    engine::Ptr<engine::Slider> _listenedSlider;
};

}  // namespace Root
