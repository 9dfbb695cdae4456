#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <memory>
#include <queue>
#include <ranges>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/datetime.h"
#include "engine/base/math.h"
#include "engine/core/destroy.h"
#include "engine/core/game_object.h"
#include "engine/core/routine.h"
#include "engine/data/reflected.h"
#include "engine/ui/rect_transform.h"

namespace engine {
class Camera;
class CanvasGroup;
class InputField;
class ScrollRect;
class Slider;
class Toggle;
}  // namespace engine

namespace Root {
class ROOT_TimelineSheet;
}

// Small operations on engine objects, timeline sheets and collections that every subsystem shares.
// Each takes the value it works on first. Main thread only.
class Extensions {
public:
    Extensions() = delete;

    // A rectangle (left, right, bottom, top) as x, y, z, w: what the game calls a boundary box.
    struct Vector4 {
        float x = 0;
        float y = 0;
        float z = 0;
        float w = 0;
        friend bool operator==(const Vector4&, const Vector4&) = default;
    };

    // Which of a rectangle's four world corners (bottom-left, top-left, top-right, bottom-right) are seen.
    using CornersVisibility = std::array<bool, 4>;

    // Geometry.

    // A world size in canvas pixels.
    static engine::Vector2 WorldSizeToCanvasSize(engine::Vector2 size, float pixelsPerUnit);
    // The world position's screen point measured from the camera's centre pixel (the main camera's when
    // none is given); canvas and pixelsPerUnit are not used.
    static engine::Vector2 WorldToCanvasCoords(const engine::RectTransform* canvas, const engine::Camera* camera,
                                               engine::Vector3 worldPosition, float pixelsPerUnit);
    // Makes rt cover other: other's pivot, world position, local scale and size (times 100 for a world
    // object, whose units are not canvas pixels).
    static void MatchOther(engine::RectTransform& rt, const engine::RectTransform& other);
    // Insets of the rectangle's edges from its anchors; the other coordinate stays.
    static void SetLeft(engine::RectTransform& rt, float left);
    static void SetRight(engine::RectTransform& rt, float right);
    static void SetTop(engine::RectTransform& rt, float top);
    static void SetBottom(engine::RectTransform& rt, float bottom);
    // The smallest box in target's local space holding source's world corners; all zero for no source.
    static engine::Bounds TransformBoundsTo(const engine::RectTransform* source, const engine::Transform& target);
    // The box's corners in the x-y plane: (+x, +y), (-x, +y), (+x, -y), (-x, -y) around its centre.
    static std::array<engine::Vector2, 4> GetCorners(const engine::Bounds& bounds);
    // v turned counter-clockwise about z.
    static engine::Vector2 Rotate(engine::Vector2 v, float degrees);
    static engine::Vector2 RotateRadians(engine::Vector2 v, float radians);
    static float GetProjectionLength(float parallelSize, float orthogonalSize, float angleDeg);
    // Each point without its z.
    static std::vector<engine::Vector2> ToVector2(std::span<const engine::Vector3> points);
    static std::vector<engine::Vector2> ToVector2Array(std::span<const engine::Vector3> points) {
        return ToVector2(points);
    }
    static std::vector<engine::Vector2> toVector2Array(std::span<const engine::Vector3> points) {
        return ToVector2(points);
    }
    static engine::Vector2 GetV2FromV3(engine::Vector3 point) { return {point.x, point.y}; }

    // Keeps the transform's x and y inside boundaries, letting maxOutsidePercent (0..1) of its sprite
    // renderer's world bounds stick out (an object without one is a point); an empty box changes nothing.
    static void ClampToBoundaries(engine::Transform& transform, Vector4 boundaries, float maxOutsidePercent);
    // The same with the sprite's world-bounds size given; the bounds already cover a rotation.
    static void ClampToBoundaries(engine::Transform& transform, Vector4 boundaries, float maxOutsidePercent,
                                  engine::Vector2 spriteWorldSize);
    // Edges count as inside.
    static bool CheckCollision(Vector4 boundaries, engine::Vector2 point);
    // The overlap of two boxes; boxes that do not overlap give a minimum above the maximum.
    static Vector4 CrossSection(Vector4 first, Vector4 second);

    // Visibility from a camera (none: an overlay canvas). A corner is seen when its screen point lies in
    // the screen, or in the container's screen rectangle when one is given: lower edges in, upper edges out.

    static CornersVisibility GetCornersVisibility(const engine::RectTransform& rect, const engine::Camera* camera,
                                                  const engine::RectTransform* container = nullptr);
    static bool IsFullyVisibleFrom(const engine::RectTransform& rect, const engine::Camera* camera,
                                   const engine::RectTransform* container);
    static bool IsVisibleFrom(const engine::RectTransform& rect, const engine::Camera* camera,
                              const engine::RectTransform* container);
    // Corners seen on the screen, 0..4.
    static int CountCornersVisibleFrom(const engine::RectTransform& rect, const engine::Camera* camera);
    static bool IsFullyVisibleFrom(const engine::RectTransform& rect, const engine::Camera* camera);
    static bool IsVisibleFrom(const engine::RectTransform& rect, const engine::Camera* camera);

    // Scroll views. The view is the viewport, or the scroll view's own rectangle without one.

    // Scrolls so that the target's centre meets the view's centre along the axis.
    static void ScrollToCenter(engine::ScrollRect& scrollRect, const engine::RectTransform& target,
                               engine::RectTransform::Axis axis);
    // The normalised position (0..1) that centres the target, without scrolling.
    static float ScrollToVerticalCeneter(const engine::ScrollRect& scrollRect, const engine::RectTransform& target);
    static float ScrollToHorizontalCeneter(const engine::ScrollRect& scrollRect, const engine::RectTransform& target);
    // distance as a share of how far the content can scroll along axis (0 x, 1 y, 2 z); 0 when it cannot
    // scroll there, and for another axis (logged).
    static float NormalizeScrollDistance(const engine::ScrollRect& scrollRect, int axis, float distance);
    // Sets the horizontal position and, two frames later, again if layout has moved it since.
    static engine::Routine ScrollToNormalizedPositionHorizontal(engine::Ptr<engine::ScrollRect> scrollRect,
                                                                float normalizedPosition);

    // Controls.

    // Set the value without running the control's change listeners.
    static void SetValue(engine::Slider& slider, float value);
    static void SetValue(engine::Toggle& toggle, bool value);
    static void SetValue(engine::InputField& inputField, std::string value);
    // Alpha 0, not interactable, letting pointer rays through; Show undoes it.
    static void Hide(engine::CanvasGroup& group);
    static void Show(engine::CanvasGroup& group);
    // A punch of the object's scale by -0.15 in x and y over time seconds.
    static void DoPulse(engine::GameObject& object, float time);

    // Objects.

    // The object or one of its ancestors is on the layer named "UI"; false for none.
    static bool IsObjectOnUI(const engine::GameObject* object);
    // Destroys every child's object, first child first.
    static void ClearAllChildrens(engine::Transform& transform);
    // Destroys every live object of the list in order, then empties the list.
    template <class T>
    static void DestroyObjectsFromList(std::vector<engine::Ptr<T>>& list);
    // Names from the root down, joined by "/".
    static std::string GetPath(const engine::Transform& transform);
    // A descendant named objectName: the direct children first, then each child's subtree in order; the
    // area itself does not count. nullptr when none matches.
    static engine::GameObject* FindObjectByName(const engine::Transform& areaToSearch, std::string_view objectName);
    // The live element nearest to source in the x-y plane, the earlier one on a tie; nullptr for none.
    template <class T>
    static T* GetClosest(const T& source, const std::vector<T*>& list);
    // "hh:mm:ss" of the span's time of day; whole days are dropped.
    static std::string ToVisibleString(engine::TimeSpan span);

    // Timeline sheet scans: texts in order of first appearance, without repeats.

    // The template names (the part before the first "_") of the actors of the "SPAWN" rows.
    static std::vector<std::string> GetAllActors(const Root::ROOT_TimelineSheet& sheet);
    static std::vector<std::string> GetAllThemes(const Root::ROOT_TimelineSheet& sheet);
    static std::vector<std::string> GetAllScenes(const Root::ROOT_TimelineSheet& sheet);

    // Collections. Random picks draw from engine::Random::shared().

    // A uniformly drawn element; the default value for an empty range.
    template <std::ranges::random_access_range Items>
    static std::ranges::range_value_t<Items> GetRandom(const Items& items);
    // Draws as GetRandom, removes the first element equal to the draw and hands it back; false with the
    // default value for an empty list.
    template <class T>
    static bool TryToPopRandom(std::vector<T>& list, T& value);
    // The last element; the default value for an empty list.
    template <class T>
    static T Last(const std::vector<T>& list);
    template <class T, class Sequence>
    static void EnqueueRange(std::queue<T>& queue, const Sequence& sequence);
    // Position of key in the dictionary's iteration order (insertion order for a list of pairs); -1 when absent.
    template <class Dictionary, class Key>
    static int IndexOfKey(const Dictionary& dictionary, const Key& key);
    // Same keys with equal values.
    template <class Dictionary>
    static bool Compare(const Dictionary& dictionary, const Dictionary& comparedDictionary);
    // A new T of the class a class reference names by its full registered name; nullptr, silently, for an
    // empty reference, "(None)", an unknown class, one that cannot be built without arguments, or not a T.
    template <class T>
    static std::unique_ptr<T> CreateInstance(std::string_view classReference);

private:
    // TransformBoundsTo's scratch for the source's world corners, so no call allocates.
    static std::array<engine::Vector3, 4> Corners;

    static float CentringPosition(const engine::ScrollRect& scrollRect, const engine::RectTransform& target,
                                  int axis);
    static int RandomIndex(std::size_t count);
    static float SqrDistanceXY(const engine::Component& a, const engine::Component& b);
    static std::unique_ptr<engine::Reflected> CreateNamedInstance(std::string_view classReference);
};

template <class T>
void Extensions::DestroyObjectsFromList(std::vector<engine::Ptr<T>>& list) {
    for (const auto& object : list) engine::destroy(object);
    list.clear();
}

template <class T>
T* Extensions::GetClosest(const T& source, const std::vector<T*>& list) {
    T* closest = nullptr;
    float closestDistance = 0;
    for (T* candidate : list) {
        if (!candidate || !candidate->isAlive()) continue;
        const float distance = SqrDistanceXY(source, *candidate);
        if (closest && distance >= closestDistance) continue;
        closest = candidate;
        closestDistance = distance;
    }
    return closest;
}

template <std::ranges::random_access_range Items>
std::ranges::range_value_t<Items> Extensions::GetRandom(const Items& items) {
    const auto count = static_cast<std::size_t>(std::ranges::size(items));
    if (count == 0) return {};
    return std::ranges::begin(items)[RandomIndex(count)];
}

template <class T>
bool Extensions::TryToPopRandom(std::vector<T>& list, T& value) {
    if (list.empty()) {
        value = T{};
        return false;
    }
    value = GetRandom(list);
    list.erase(std::find(list.begin(), list.end(), value));
    return true;
}

template <class T>
T Extensions::Last(const std::vector<T>& list) {
    return list.empty() ? T{} : list.back();
}

template <class T, class Sequence>
void Extensions::EnqueueRange(std::queue<T>& queue, const Sequence& sequence) {
    for (const auto& element : sequence) queue.push(element);
}

template <class Dictionary, class Key>
int Extensions::IndexOfKey(const Dictionary& dictionary, const Key& key) {
    int index = 0;
    for (const auto& entry : dictionary) {
        if (entry.first == key) return index;
        ++index;
    }
    return -1;
}

template <class Dictionary>
bool Extensions::Compare(const Dictionary& dictionary, const Dictionary& comparedDictionary) {
    if (dictionary.size() != comparedDictionary.size()) return false;
    for (const auto& [key, value] : dictionary) {
        const auto other = comparedDictionary.find(key);
        if (other == comparedDictionary.end() || !(other->second == value)) return false;
    }
    return true;
}

template <class T>
std::unique_ptr<T> Extensions::CreateInstance(std::string_view classReference) {
    std::unique_ptr<engine::Reflected> instance = CreateNamedInstance(classReference);
    if (!dynamic_cast<T*>(instance.get())) return nullptr;
    return std::unique_ptr<T>(dynamic_cast<T*>(instance.release()));
}
