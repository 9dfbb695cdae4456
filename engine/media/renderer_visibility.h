#pragma once

#include <vector>

#include "engine/core/loop.h"
#include "engine/core/object.h"
#include "engine/media/renderer.h"

namespace engine {

class Camera;

// The render-time pass that decides which renderers any enabled camera sees (their bounds against the
// camera's view, their object's layer against its culling mask). A renderer that starts or stops being
// seen sends onBecameVisible or onBecameInvisible to every component of its object; one disabled while
// seen gets onBecameInvisible at the next pass.
class RendererVisibility : public LoopSystem {
public:
    void render() override;

    // One pass now (tests, or a game that draws outside the loop).
    void update();

private:
    static bool seen(const Renderer& renderer, const std::vector<Camera*>& cameras);
    static void notify(Renderer& renderer, bool visible);

    std::vector<Ptr<Renderer>> m_visible;  // seen at the last pass
};

}  // namespace engine
