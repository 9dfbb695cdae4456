#pragma once

#include <climits>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/instances.h"
#include "engine/ui/event_data.h"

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

    void fields(Fields& fields) override;

private:
    // What one raycast looks for and where its hits go.
    struct Hits {
        const PointerEventData& data;
        std::vector<RaycastResult>& results;
        const Canvas& canvas;
        const Camera* camera;
        Vector3 viewDirection;
    };

    // What a raycast needs of one object's components, found in one pass.
    struct Holdings {
        std::vector<Graphic*> graphics;
        const Canvas* canvas = nullptr;               // the first
        const GraphicRaycaster* raycaster = nullptr;  // the first
    };

    Canvas* canvas() const;
    bool isOverlay() const;
    static Holdings holdingsOf(const GameObject& object);
    // The object's hits, then its active children's, unless the subtree is not this raycaster's; depth
    // counts the graphics passed, in drawing order.
    void collect(const GameObject& object, const Hits& hits, int& depth);
    RaycastResult hitOf(const Graphic& graphic, const Hits& hits, int depth);
};

}  // namespace engine
