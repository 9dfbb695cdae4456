#pragma once

#include <memory>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"

namespace engine {
class Animator;
class RawImage;
class RectTransform;
class Sprite;
}  // namespace engine

namespace Root {

// One item icon of an order bubble: ticked off with a check mark when served, and reservable as the
// landing point of an item flying to it.
class BubbleItem : public engine::Component {
public:
    bool isTemporaryBusy = false;

    void Init(std::shared_ptr<engine::Sprite> sprite, engine::RectTransform* itemRectTransform,
              engine::RawImage* itemRawImage, engine::RawImage* checkMarkerRawImage, engine::Animator* animator);
    // The icon fades out as its check mark fades in, in real time.
    void Check();
    engine::Routine SwitchIconsAlphas(engine::Ptr<engine::RawImage> first, engine::Ptr<engine::RawImage> second,
                                      float overtime);

    const std::shared_ptr<engine::Sprite>& ItemSprite() const { return _itemSprite; }
    engine::RectTransform* ItemRectTransform() const { return _itemRectTransform.get(); }

private:
    std::shared_ptr<engine::Sprite> _itemSprite;
    engine::Ptr<engine::RectTransform> _itemRectTransform;
    engine::Ptr<engine::RawImage> _itemRawImage;
    engine::Ptr<engine::RawImage> _checkMarkerRawImage;
    engine::Ptr<engine::Animator> _animator;
};

}  // namespace Root
