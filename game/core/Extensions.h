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
#include "engine/data/reflected.h"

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

    // Geometry.

    // A world size in canvas pixels.
    static engine::Vector2 WorldSizeToCanvasSize(engine::Vector2 size, float pixelsPerUnit);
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

    // Keeps the transform's x and y inside boundaries, letting maxOutsidePercent (0..1) of its sprite's
    // world size stick out; an empty box changes nothing. The engine has no sprite renderer yet, so this
    // form treats the object as a point.
    static void ClampToBoundaries(engine::Transform& transform, Vector4 boundaries, float maxOutsidePercent);
    // The same with the sprite's world-bounds size given; the bounds already cover a rotation.
    static void ClampToBoundaries(engine::Transform& transform, Vector4 boundaries, float maxOutsidePercent,
                                  engine::Vector2 spriteWorldSize);
    // Edges count as inside.
    static bool CheckCollision(Vector4 boundaries, engine::Vector2 point);
    // The overlap of two boxes; boxes that do not overlap give a minimum above the maximum.
    static Vector4 CrossSection(Vector4 first, Vector4 second);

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
