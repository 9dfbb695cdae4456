#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/base/math.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "game/story/bubbles/BubbleComponent.h"

namespace engine {
class Animator;
class ContentSizeFitter;
class HorizontalLayoutGroup;
class RawImage;
class RectTransform;
class Texture2D;
class Transform;
}  // namespace engine

namespace Root {

// One heart of a hearts bubble: its background picture, the mask inside it and the filling heart in the mask.
class BubbleHeartContainer : public engine::Component {
public:
    engine::Ptr<engine::Transform> backgroundTransform, maskTransform, heartTransform;
    engine::Ptr<engine::Animator> Animator;

    void fields(engine::Fields& f) override;
    void Init();

    engine::Transform* CachedTransform() const { return _cachedTransform.get(); }
    engine::RectTransform* rectTransform() const { return _rectTransform.get(); }
    engine::RectTransform* backgroundRectTransform() const { return _backgroundRectTransform.get(); }
    engine::RectTransform* maskRectTransform() const { return _maskRectTransform.get(); }
    engine::RectTransform* heartRectTransform() const { return _heartRectTransform.get(); }
    engine::RawImage* backgroundRawImage() const { return _backgroundRawImage.get(); }
    engine::RawImage* heartRawImage() const { return _heartRawImage.get(); }

private:
    engine::Ptr<engine::Transform> _cachedTransform;
    engine::Ptr<engine::RectTransform> _rectTransform, _backgroundRectTransform, _maskRectTransform,
        _heartRectTransform;
    engine::Ptr<engine::RawImage> _backgroundRawImage, _heartRawImage;
};

// Body of Hearts bubbles: a row of hearts for the mood, full ones and the last one filled to its fraction.
class BubbleComponentHearts : public BubbleComponent {
public:
    // Shared with the scoring: from this fraction on the current heart counts as full.
    static constexpr float heartMaxThreshold = 0.24f;
    // At or below this fraction the current heart shakes.
    static constexpr float heartMinThreshold = 0.1f;
    static constexpr const char* TWEEN_SHAKE_NAME = "shakingHeartContainer";

    int heartShakeDistance = 2;
    float heartShakeFrequency = 0.08f;
    std::shared_ptr<engine::Texture2D> heartFilled, heartFillingBg, heartFilling;
    engine::Ptr<engine::RectTransform> heartsLayoutRT;
    std::vector<engine::Ptr<BubbleHeartContainer>> heartContainers;

    void fields(engine::Fields& f) override;

    void ComponentSpecificUpdate() override;
    bool RedrawMood() override;
    void SubscribeToEvents() override;
    void AnimateComponent() override;
    // A jolt of the last shown heart's scale over animationTime seconds of game time.
    void AnimateLastHeart(float animationTime, engine::Vector3 size);
    void AnimateLastHeartOnService(float animationTime, engine::Vector3 size);
    void OnSetAlpha(float alpha);

    // Hearts shown for the mood now drawn: the mood rounded up.
    int ShownHearts() const { return _shownHearts; }

protected:
    void awake() override;

private:
    // What the row's layout depends on: the hearts shown and the row's size before it is laid out.
    struct RowKey {
        int shown = 0;
        engine::Vector2 size;
        bool operator==(const RowKey&) const = default;
    };

    // Shows that many hearts and lays the row out, unless it was laid out so already.
    void LayOutRow(int shown);
    void ShowContainers(int shown);
    static int ShownFor(float mood);
    // Full hearts, then the one filled to the mood's fraction; the full ones only when asked.
    void DrawHearts(float mood, bool fullHeartsToo);
    void DrawFullHeart(BubbleHeartContainer& container);
    void DrawPartHeart(BubbleHeartContainer& container, float fill);
    void Shake(engine::GameObject& background);
    void PlaceRow();

    engine::Ptr<engine::ContentSizeFitter> heartContentSizeFitter;
    engine::Ptr<engine::HorizontalLayoutGroup> heartLayoutGroup;
    engine::Vector3 defaultPosition{};
    int _shownHearts = 0;
    std::optional<RowKey> _laidOutRow;
};

}  // namespace Root
