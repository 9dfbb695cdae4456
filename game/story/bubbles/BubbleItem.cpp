/*
 * Holds the parts of one item icon and trades the visibility of icon and check mark in a short
 * fade. Init has to supply the images before Check, which runs the fade as a routine across
 * frames.
 */
#include "game/story/bubbles/BubbleItem.h"

#include <algorithm>
#include <utility>

#include "engine/anim/animator.h"
#include "engine/core/time.h"
#include "engine/data/type_registry.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/story/bubbles/BubbleUi.h"

namespace Root {

ENGINE_REGISTER(Root, BubbleItem, engine::Component)

namespace {

constexpr float kCheckTime = 0.1f;

float AlphaOf(const engine::RawImage* image) { return image ? image->color.a : 0; }

}  // namespace

void BubbleItem::Init(std::shared_ptr<engine::Sprite> sprite, engine::RectTransform* itemRectTransform,
                      engine::RawImage* itemRawImage, engine::RawImage* checkMarkerRawImage,
                      engine::Animator* animator) {
    _itemSprite = std::move(sprite);
    _itemRectTransform = itemRectTransform;
    _itemRawImage = itemRawImage;
    _checkMarkerRawImage = checkMarkerRawImage;
    _animator = animator;
}

void BubbleItem::Check() { startRoutine(SwitchIconsAlphas(_itemRawImage, _checkMarkerRawImage, kCheckTime)); }

// Exchanges the two alphas: starting from 1 and 0, both are 0.5 halfway through, and they end at 0
// and 1. A null image counts as alpha 0 and is itself left out.
engine::Routine BubbleItem::SwitchIconsAlphas(engine::Ptr<engine::RawImage> first, engine::Ptr<engine::RawImage> second,
                                              float overtime) {
    const double start = engine::Time::realtimeSinceStartup();
    const float a1 = AlphaOf(first.get());
    const float a2 = AlphaOf(second.get());
    while (engine::Time::realtimeSinceStartup() < start + overtime) {
        const float p = std::clamp(static_cast<float>((engine::Time::realtimeSinceStartup() - start) / overtime), 0.f, 1.f);
        SetGraphicAlpha(first.get(), a1 + (a2 - a1) * p);
        SetGraphicAlpha(second.get(), a2 + (a1 - a2) * p);
        co_await engine::NextFrame{};
    }
    // Sets the exact end values, which the last pass of the loop may stop short of. With an
    // overtime of 0 the loop and its division are skipped and the swap is immediate.
    SetGraphicAlpha(first.get(), a2);
    SetGraphicAlpha(second.get(), a1);
}

}  // namespace Root
