#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "engine/base/math.h"
#include "engine/core/transform.h"

namespace engine {

class Camera;
class Component;
class GameObject;

// The ray a screen point casts: from the camera, or without one (an overlay canvas) a line along z through
// the point, both ways.
struct ScreenRay {
    Vector3 origin;
    Vector3 direction;
    bool line = false;

    static ScreenRay through(Vector2 screenPoint, const Camera* camera);
};

// A transform that places a rectangle inside its parent's rectangle: anchors (fractions of the parent
// rectangle), a pivot (fraction of its own), an anchored position and a size delta. Anchors, pivot,
// anchored position and size delta are the stored truth; the local x and y follow them. The rectangle, local
// position and world corners are cached with the world placement, stale together.
class RectTransform : public Transform {
public:
    enum class Axis { Horizontal, Vertical };
    enum class Edge { Left, Right, Top, Bottom };

    Vector2 anchorMin() const { return m_anchorMin; }
    void setAnchorMin(Vector2 value);
    Vector2 anchorMax() const { return m_anchorMax; }
    void setAnchorMax(Vector2 value);
    Vector2 pivot() const { return m_pivot; }
    void setPivot(Vector2 value);
    // The pivot's offset from the anchors' reference point.
    Vector2 anchoredPosition() const { return m_anchoredPosition; }
    void setAnchoredPosition(Vector2 value);
    // Size minus the distance between the anchors.
    Vector2 sizeDelta() const { return m_sizeDelta; }
    void setSizeDelta(Vector2 value);

    // Lower-left corner's and upper-right corner's offsets from their anchors.
    Vector2 offsetMin() const;
    void setOffsetMin(Vector2 value);
    Vector2 offsetMax() const;
    void setOffsetMax(Vector2 value);

    // In local space, relative to the pivot.
    Rect rect() const;
    float width() const { return rect().width; }
    float height() const { return rect().height; }

    // Sets the size along one axis, keeping the anchors.
    void setSizeWithCurrentAnchors(Axis axis, float size);
    // Anchors to one parent edge, then places the rectangle inset from it with that size.
    void setInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

    // Bottom-left, top-left, top-right, bottom-right.
    std::array<Vector3, 4> localCorners() const;
    std::array<Vector3, 4> worldCorners() const;

    // The parent's rect transform; nullptr when the parent is absent or a plain transform.
    RectTransform* parentRect() const;

    // Where a ray meets the rectangle's plane, in world space and in local xy, with the rectangle.
    struct RayMeeting {
        Vector3 world;
        Vector2 local;
        Rect rect;
    };
    // nullopt when the ray misses the plane. The placement is checked once: a raycast tries many rectangles.
    std::optional<RayMeeting> meetRay(const ScreenRay& ray) const;

    // x and y are the anchor reference plus the anchored position; setting them moves the anchored position.
    Vector3 localPosition() const override;
    void setLocalPosition(Vector3 position) override;

    void fields(Fields& fields) override;

private:
    struct RectCache {
        std::uint64_t stamp = 0;  // the world stamp it was built for
        Rect rect;
        Vector3 localPosition;
        std::uint64_t cornersStamp = 0;
        std::array<Vector3, 4> worldCorners;
        std::uint64_t planeStamp = 0;
        Vector3 planePoint;
        Vector3 planeNormal;
        Matrix4x4 toLocal;
    };

    void resize(Vector2& member, Vector2 value);
    // Where the anchors put the pivot with a zero anchored position, in the parent's space.
    Vector2 anchorReference(const Rect& parent) const;
    Rect rectIn(const Rect& parent) const;
    // The rectangle and local position for the current stamp, right after refreshed().
    const RectCache& freshRect() const;
    Vector3 freshLocalPosition() const override { return freshRect().localPosition; }

    mutable RectCache m_rectCache;

    Vector2 m_anchorMin{0.5f, 0.5f};
    Vector2 m_anchorMax{0.5f, 0.5f};
    Vector2 m_pivot{0.5f, 0.5f};
    Vector2 m_anchoredPosition;
    Vector2 m_sizeDelta{100, 100};
};

// Conversions between screen points and rectangles. A null camera means an overlay canvas (screen pixels
// are world units).
class RectTransformUtility {
public:
    static Vector2 worldToScreenPoint(const Camera* camera, Vector3 world);
    // The screen point on the rectangle's plane, in its local space; false when the ray misses the plane.
    static bool screenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                   const Camera* camera, Vector2& localPoint);
    static bool screenPointToWorldPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                   const Camera* camera, Vector3& worldPoint);
    // Edges count as inside.
    static bool rectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint,
                                             const Camera* camera = nullptr);
};

// The object's transform as a rect transform; nullptr when the object has a plain transform.
[[nodiscard]] RectTransform* rectTransformOf(const GameObject& object);
// The same for the object the component sits on.
[[nodiscard]] RectTransform* rectTransformOf(const Component& component);

}  // namespace engine
