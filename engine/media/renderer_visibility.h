#pragma once

#include <unordered_map>
#include <vector>

#include "engine/core/loop.h"
#include "engine/core/object.h"
#include "engine/media/camera.h"
#include "engine/media/renderer.h"

namespace engine {

// The render-time pass that decides which renderers any enabled camera sees (their bounds against the
// camera's view, their object's layer against its culling mask). A renderer that starts or stops being
// seen sends onBecameVisible or onBecameInvisible to every component of its object; one disabled while
// seen gets onBecameInvisible at the next pass. While the cameras' views stay as they were, a renderer
// whose bounds and layer did not change keeps its last answer without testing it again.
class RendererVisibility : public LoopSystem {
public:
    void render() override;

    // One pass now (tests, or a game that draws outside the loop).
    void update();

private:
    // The last test of one renderer: its inputs and the answer.
    struct Sight {
        Bounds bounds;
        int layer = 0;
        bool seen = false;
    };

    bool seen(const Renderer& renderer);
    // The cameras' views now; forgets the answers when they differ from those they were given for.
    void takeViews(const std::vector<Camera*>& cameras);
    static void notify(Renderer& renderer, bool visible);

    std::vector<Ptr<Renderer>> m_visible;  // seen at the last pass
    std::vector<Camera::View> m_views;
    std::unordered_map<const Renderer*, Sight> m_sights;  // answers for m_views
};

}  // namespace engine
