/*
 * Draws a mood value as a row of hearts, with full hearts first and a last one filled by what
 * remains. ComponentSpecificUpdate does the whole job: balloon, row layout, hearts and row
 * position. RedrawMood is the cheap path for a mood that moves within one heart, and it returns
 * false when the whole body has to be drawn. Both rely on _laidOutRow, the heart count and row
 * size of the last layout, to tell whether the row still stands.
 */
#include "game/story/bubbles/BubbleComponentHearts.h"

#include <cmath>

#include "engine/anim/animator.h"
#include "engine/anim/tween.h"
#include "engine/core/ptr_field.h"
#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "engine/media/sprite.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "game/story/bubbles/Bubble.h"
#include "game/story/bubbles/BubbleUi.h"

namespace Root {

ENGINE_REGISTER(Root, BubbleHeartContainer, engine::Component)
ENGINE_REGISTER(Root, BubbleComponentHearts, Root::BubbleComponent)

namespace {

engine::RectTransform* AsRect(const engine::Transform* transform) {
    return transform ? engine::rectTransformOf(*transform) : nullptr;
}

}  // namespace

void BubbleHeartContainer::fields(engine::Fields& f) {
    f("backgroundTransform", backgroundTransform)("maskTransform", maskTransform)("heartTransform", heartTransform)(
        "Animator", Animator);
}

// Has to run before the cached parts are read; the hearts body calls it from awake, just before it
// sets the heart's texture.
void BubbleHeartContainer::Init() {
    _cachedTransform = &transform();
    _rectTransform = AsRect(&transform());
    _backgroundRectTransform = AsRect(backgroundTransform.get());
    _maskRectTransform = AsRect(maskTransform.get());
    _heartRectTransform = AsRect(heartTransform.get());
    _backgroundRawImage = backgroundTransform ? backgroundTransform->getComponent<engine::RawImage>() : nullptr;
    _heartRawImage = heartTransform ? heartTransform->getComponent<engine::RawImage>() : nullptr;
}

void BubbleComponentHearts::fields(engine::Fields& f) {
    f("heartShakeDistance", heartShakeDistance)("heartShakeFrequency", heartShakeFrequency);
    TextureField(f, *this, "heartFilled", heartFilled);
    TextureField(f, *this, "heartFillingBg", heartFillingBg);
    TextureField(f, *this, "heartFilling", heartFilling);
    f("heartsLayoutRT", heartsLayoutRT)("heartContainers", heartContainers);
}

// The authored row position is saved here, before PlaceRow can move the row, so that a bubble with
// its tip down can return to it.
void BubbleComponentHearts::awake() {
    if (engine::RectTransform* row = heartsLayoutRT.get()) {
        heartContentSizeFitter = row->getComponent<engine::ContentSizeFitter>();
        heartLayoutGroup = row->getComponent<engine::HorizontalLayoutGroup>();
        const engine::Vector2 position = row->anchoredPosition();
        defaultPosition = {position.x, position.y, 0};
    }
    for (const auto& container : heartContainers) {
        if (!container) continue;
        container->Init();
        if (engine::RawImage* heart = container->heartRawImage()) heart->setTexture(heartFilling);
    }
}

void BubbleComponentHearts::ComponentSpecificUpdate() {
    Bubble* owner = bubble.get();
    if (!owner) return;
    ShowNormalBackgrounds();
    SetTipShown(true);
    // Going back to the default size first keeps a balloon widened for many hearts from staying
    // wide when fewer are shown.
    owner->SetDefaultSize();
    SetRectangleShown(true);
    SetObjectActive(heartsLayoutRT.get(), true);
    owner->SetMasksEnabled(false);

    LayOutRow(ShownFor(owner->mood));
    DrawHearts(owner->mood, true);
    // The row is measured after its layout. A row 300 wide in a balloon 240 wide widens the
    // balloon to 300; a narrower row leaves it alone, and the height never changes here. PlaceRow
    // reads the background's size, so it follows the resizing.
    const float rowWidth = SizeOf(heartsLayoutRT.get()).x;
    if (rowWidth > owner->Size().x) owner->SetSize({rowWidth, owner->Size().y});
    PlaceRow();
}

void BubbleComponentHearts::LayOutRow(int shown) {
    // The mood changes every frame, the number of hearts seldom: the same number in a row of the same
    // size lays out as before.
    const RowKey key{std::max(shown, 0), SizeOf(heartsLayoutRT.get())};
    if (_laidOutRow == key) return;
    ShowContainers(shown);
    if (engine::HorizontalLayoutGroup* group = heartLayoutGroup.get()) {
        // The widths are calculated before the group places its children, and the fitter comes
        // last to fit the row to them.
        group->calculateLayoutInputHorizontal();
        group->setLayoutHorizontal();
    }
    if (engine::ContentSizeFitter* fitter = heartContentSizeFitter.get()) fitter->setLayoutHorizontal();
    // The key holds the row size measured before this layout. If the fitter changes that size, the
    // next key differs and the row is laid out once more.
    _laidOutRow = key;
}

// With shown at 3, containers 0 and 1 get the filled picture, container 2 gets the background for
// a partly filled heart, and the rest are hidden. Zero or less hides them all. When more hearts
// are asked for than there are containers, all of them show as filled.
void BubbleComponentHearts::ShowContainers(int shown) {
    _shownHearts = std::max(shown, 0);
    for (int i = 0; i < static_cast<int>(heartContainers.size()); ++i) {
        BubbleHeartContainer* container = heartContainers[i].get();
        if (!container) continue;
        container->gameObject().setActive(i < _shownHearts);
        const std::shared_ptr<engine::Texture2D>& picture = i == _shownHearts - 1 ? heartFillingBg : heartFilled;
        if (engine::RawImage* background = container->backgroundRawImage()) background->setTexture(picture);
        if (!picture) continue;
        SetRectSize(container->backgroundRectTransform(), picture->size());
        SetRectSize(container->rectTransform(), picture->size());
    }
}

bool BubbleComponentHearts::RedrawMood() {
    const Bubble* owner = bubble.get();
    if (!owner) return false;
    // Within one heart only the last heart's filling moves; the row and the balloon stand as drawn.
    const int shown = ShownFor(owner->mood);
    // A mood going from 2.7 to 2.3 still needs 3 hearts, so only the last one is redrawn. At 2.0
    // it needs 2, the key no longer matches and the caller has to draw the whole body.
    if (shown < 1 || _laidOutRow != RowKey{shown, SizeOf(heartsLayoutRT.get())}) return false;
    DrawHearts(owner->mood, false);
    return true;
}

// A started heart counts as a whole one: 0.2 gives 1, 2.0 gives 2 and 2.1 gives 3. A mood of -1 or
// lower gives a negative count, which LayOutRow and ShowContainers raise to 0.
int BubbleComponentHearts::ShownFor(float mood) { return static_cast<int>(std::ceil(mood)); }

// A mood of 2.3 draws a full heart and leaves 1.3, draws another and leaves 0.3, then fills the
// third to 0.3 and stops. Containers after that are not touched.
void BubbleComponentHearts::DrawHearts(float mood, bool fullHeartsToo) {
    // What is left of the mood for each heart and the ones after it.
    float left = mood;
    for (const auto& container : heartContainers) {
        if (!container) continue;
        // Only a mood that starts below zero ends here, as 1 is taken off only when more than 1 is
        // left.
        if (left < 0) return;
        // The comparison is strict so that a mood of 2.0 gives one full heart and a last one
        // filled to 1, matching the two hearts ShownFor counts.
        if (left > 1) {
            if (fullHeartsToo) DrawFullHeart(*container);
            left -= 1;
            continue;
        }
        DrawPartHeart(*container, left);
        return;
    }
}

// The background already carries the filled picture, so the mask is switched off and any shake
// from when the heart was nearly empty is stopped.
void BubbleComponentHearts::DrawFullHeart(BubbleHeartContainer& container) {
    if (engine::Transform* background = container.backgroundTransform.get()) engine::Tween::stopAll(background->gameObject());
    SetObjectActive(container.maskRectTransform(), false);
}

// Expects a fill from 0 to 1. At or below heartMinThreshold the background shakes; above it the
// shake stops.
void BubbleComponentHearts::DrawPartHeart(BubbleHeartContainer& container, float fill) {
    if (engine::Transform* background = container.backgroundTransform.get()) {
        if (fill <= heartMinThreshold) Shake(background->gameObject());
        else engine::Tween::stopAll(background->gameObject());
    }
    engine::RectTransform* mask = container.maskRectTransform();
    SetObjectActive(mask, true);
    // Only the mask is resized, not the heart: with a heart 80 high and a fill of 0.25 the mask is
    // 20 high.
    const engine::Vector2 heart = SizeOf(container.heartRectTransform());
    SetRectSize(mask, {heart.x, fill * heart.y});
}

void BubbleComponentHearts::Shake(engine::GameObject& background) {
    // The mood arrives every frame; a running shake keeps going rather than starting over.
    if (engine::Tween::isTweening(background, TWEEN_SHAKE_NAME)) return;
    // A heartShakeFrequency of 0.05 becomes 20 wobbles a second; zero or less becomes 0, which
    // avoids dividing by zero.
    const auto distance = static_cast<float>(heartShakeDistance);
    // The frequency is the time of one wobble; the engine counts wobbles a second.
    const float perSecond = heartShakeFrequency > 0 ? 1 / heartShakeFrequency : 0;
    // One shake lasts 0.5 s. The name is what the check at the top looks for, so the first redraw
    // after it ends starts the next shake while the heart is still low.
    engine::Tween::shake(background, {distance, distance, 0}, 0.5f, perSecond)
        .setName(TWEEN_SHAKE_NAME)
        .setIgnoreTimeScale();
}

void BubbleComponentHearts::PlaceRow() {
    const Bubble* owner = bubble.get();
    engine::RectTransform* row = heartsLayoutRT.get();
    if (!owner || !row) return;
    if (owner->tipPlace == Bubble::TipPlace::Down) {
        row->setAnchoredPosition({defaultPosition.x, defaultPosition.y});
        return;
    }
    const engine::RectTransform* backgrounds = owner->backgroundsRT.get();
    if (!backgrounds) return;
    // Centred on the background's top edge; the background's pivot is on the tip side.
    const float side = owner->tipPlace == Bubble::TipPlace::Left ? 1.f : -1.f;
    // For a background 200 by 100 at the origin, a left tip puts the row at (100, 50), and any
    // other place except down puts it at (-100, 50).
    const engine::Vector2 size = SizeOf(backgrounds);
    row->setLocalPosition(backgrounds->localPosition() + engine::Vector3{side * size.x / 2, size.y / 2, 0});
}

void BubbleComponentHearts::SubscribeToEvents() {
    Bubble* owner = bubble.get();
    if (owner) _subscriptions.push_back(owner->onSetAlpha.subscribe(this, &BubbleComponentHearts::OnSetAlpha));
}

void BubbleComponentHearts::AnimateComponent() { AnimateLastHeart(1.5f, {3, 3, 0}); }

// Uses the count from the last ShowContainers. It does nothing with no hearts shown, or when the
// count exceeds the containers and the last heart has no container.
void BubbleComponentHearts::AnimateLastHeart(float animationTime, engine::Vector3 size) {
    const int last = _shownHearts - 1;
    if (last < 0 || last >= static_cast<int>(heartContainers.size())) return;
    if (BubbleHeartContainer* container = heartContainers[last].get()) {
        engine::Tween::punchScale(container->gameObject(), size, animationTime);
    }
}

void BubbleComponentHearts::AnimateLastHeartOnService(float animationTime, engine::Vector3 size) {
    AnimateLastHeart(animationTime, size);
}

// Reaches the pictures by their place in the scene tree, not through heartContainers: the first
// child of each row entry is taken as the background, and the first child of that one's first
// child as the heart. Reordering those children changes what fades.
void BubbleComponentHearts::OnSetAlpha(float alpha) {
    const engine::RectTransform* row = heartsLayoutRT.get();
    if (!row) return;
    for (int i = 0; i < row->gameObject().childCount(); ++i) {
        const engine::GameObject* background = FirstChild(row->gameObject().child(i));
        if (!background) continue;
        SetGraphicAlpha(background->getComponent<engine::Graphic>(), alpha);
        if (const engine::GameObject* heart = FirstChild(FirstChild(background))) SetGraphicAlpha(heart->getComponent<engine::Graphic>(), alpha);
    }
}

}  // namespace Root
