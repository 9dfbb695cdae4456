#pragma once

#include <vector>

#include "engine/base/math.h"
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class Animator;
class GameObject;
class RectTransform;
}  // namespace engine

namespace Root {

// The tutorial spotlight: a dimming overlay whose search lights leave the objects a tutorial points at
// visible. One copy of the UI manager's template serves the whole run; popups that must stay lit lift it
// above everything and put it back.
class ROOT_SpotLight : public engine::Component {
public:
    engine::RectTransform* SpotLight() const { return spotLight.get(); }
    engine::RectTransform* SearchLight() const { return searchLight.get(); }
    // Every search light, the first one first; reused by index, it only grows.
    std::vector<engine::Ptr<engine::GameObject>> AvailableSearchLights;

    // True while it lights something: its object is shown.
    bool Active() const;
    void SetActive(bool active);
    // Remembers its parent and the first search light's place, keeps that light alone in the list, sized
    // radius by radius, and switches the light's animation.
    void Init(float radius, bool toggleAnimator);
    // The first search light back at its remembered place, then shown or hidden.
    void SetActiveInOriginalPosition(bool toggle);
    void Hide() { SetActiveInOriginalPosition(false); }
    // The first search light at that world point, and the spotlight shown.
    void Show(engine::Vector2 position);
    // Under the UI manager's on-top canvas, keeping its world placement: its last child when setLast
    // (drawn above everything), else its first. Nothing without that canvas.
    void SetOnTop(bool setLast);
    // Back under the parent it had at Init, keeping its world placement.
    void Reset();
    // A copy of the first search light beside it, added to the list; none without a first light.
    engine::GameObject* CreateSearchLight();
    // Every search light hidden, ready to be placed by the next tutorial.
    void ResetSearchLights();

    void fields(engine::Fields& f) override;

    engine::Ptr<engine::RectTransform> spotLight;    // the dimming overlay
    engine::Ptr<engine::RectTransform> searchLight;  // the first search light, template of further ones
    engine::Ptr<engine::Animator> searchLightAnimator;

protected:
    void awake() override;

private:
    engine::Ptr<engine::GameObject> _defaultParent;
    engine::Vector2 _originalSearchlightAnchoredPosition;
};

}  // namespace Root
