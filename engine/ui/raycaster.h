#pragma once

#include <climits>
#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/instances.h"
#include "engine/ui/event_data.h"
#include "engine/ui/rect_transform.h"

namespace engine {

class Camera;
class Canvas;
class Graphic;

// Finds what a pointer hits in one world (a canvas's graphics; a later round adds 2D colliders). The event
// system asks every enabled raycaster and sorts their hits together.
class BaseRaycaster : public Component {
public:
    // Appends this raycaster's hits under data.position.
    virtual void raycast(const PointerEventData& data, std::vector<RaycastResult>& results) = 0;
    // The camera that sees what it hits; nullptr for screen-overlay content.
    virtual Camera* eventCamera() const = 0;
    // Between raycasters, higher wins before anything else; INT_MIN leaves it to cameras and depth.
    virtual int sortOrderPriority() const { return INT_MIN; }
    virtual int renderOrderPriority() const { return INT_MIN; }
    // Appends what the last raycast appended and says so when a raycast at that screen point would append
    // the same now; false appends nothing (the default, or something it read changed): raycast again.
    virtual bool appendKeptHits(Vector2 /*position*/, std::vector<RaycastResult>& /*results*/) const { return false; }

    // Enabled raycasters on active objects, in the order they were enabled.
    static const std::vector<BaseRaycaster*>& all();

private:
    detail::ListedWhileEnabled<BaseRaycaster> m_listed{*this};
};

// Hits the Graphics of its canvas (and of nested canvases without a raycaster of their own) under a
// screen point: raycast targets whose rectangles contain it, allowed by their canvas groups.
class GraphicRaycaster : public BaseRaycaster {
public:
    // Skips graphics turned away from the camera.
    bool ignoreReversedGraphics = true;

    void raycast(const PointerEventData& data, std::vector<RaycastResult>& results) override;
    Camera* eventCamera() const override;
    // Overlay canvases sort by their sorting order, then by drawing order; other modes leave it to depth.
    int sortOrderPriority() const override;
    int renderOrderPriority() const override;
    // The last hits hold while nothing they came from changed: the structure and placements in its object's
    // subtree, its placement from above, the screen, the camera's view, the canvas's sorting, and what the
    // graphics whose rectangles hold the point answer. Changes elsewhere in the world keep them.
    bool appendKeptHits(Vector2 position, std::vector<RaycastResult>& results) const override;

    void fields(Fields& fields) override;

private:
    // A graphic that could be hit at the last raycast's point, and what it answered.
    struct Watched {
        Ptr<Graphic> graphic;
        bool hit = false;
        int sortingOrder = 0;  // the hit's; 0 without one
    };
    // What a raycast at a point reads besides its graphics' answers.
    struct Readings {
        Vector2 position;
        std::uint64_t subtree = 0;   // the revision of the object's subtree
        std::uint64_t placedAt = 0;  // the transform's world stamp: a move from above
        int screenWidth = 0;
        int screenHeight = 0;
        bool searched = false;  // a canvas to search, this enabled and nothing hiding it
        Ptr<Camera> camera;
        float cameraDepth = 0;
        Vector3 rayStart;  // the camera's ray through the point, which its projection and screen decide
        Vector3 rayEnd;
        int sortOrderPriority = 0;
        bool ignoreReversedGraphics = true;

        bool same(const Readings& other) const;
    };
    struct LastRaycast {
        bool taken = false;
        Readings readings;
        std::vector<Watched> watched;
        std::vector<RaycastResult> hits;  // as the raycast appended them
    };

    // What one raycast looks for and where its hits go.
    struct Hits {
        const PointerEventData& data;
        std::vector<RaycastResult>& results;
        const Canvas& canvas;
        const Camera* camera;
        Vector3 viewDirection;
        ScreenRay ray;  // the pointer's, worked out once for all graphics
    };

    // What a raycast needs of one object's components, found in one pass.
    struct Holdings {
        std::vector<Graphic*> graphics;
        const Canvas* canvas = nullptr;               // the first
        const GraphicRaycaster* raycaster = nullptr;  // the first
    };

    Canvas* canvas() const;
    bool isOverlay() const;
    Readings readingsAt(Vector2 position, Camera* camera) const;
    bool lastRaycastHolds(Vector2 position) const;
    // The hit test of one graphic: its own, then whether it faces the camera.
    bool hitsGraphic(const Graphic& graphic, Vector2 position, const Camera* camera) const;
    static int sortingOrderOf(const Graphic& graphic, const Canvas& fallback);
    static Holdings holdingsOf(const GameObject& object);
    // The object's hits, then its active children's, unless the subtree is not this raycaster's; depth
    // counts the graphics passed, in drawing order.
    void collect(const GameObject& object, const Hits& hits, int& depth);
    RaycastResult hitOf(const Graphic& graphic, const Hits& hits, int depth);

    LastRaycast m_last;
};

}  // namespace engine
