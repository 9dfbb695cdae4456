#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "game/core/util/Sprite.h"

namespace engine {
class CanvasGroup;
class Image;
}  // namespace engine

namespace Root {

// A star or crown icon of a level button or a reward screen: its picture, shown or hidden through the
// canvas group on its object.
class AwardIcon : public engine::Component {
public:
    engine::Ptr<engine::Image> _iconImage;

    void fields(engine::Fields& f) override;

    void Init(const Sprite& sprite);
    void SetActive(bool active);
    // Fully visible, interactive and hit by presses.
    void Show();
    // Invisible, inert and let through by presses.
    void Hide();
    virtual void Unlock() {}
    virtual void ToggleAnimator(bool /*show*/) {}

protected:
    void awake() override;

private:
    void SetGroup(float alpha, bool live);

    engine::Ptr<engine::CanvasGroup> _canvasGroup;
};

}  // namespace Root
