#include "engine/media/renderer_visibility.h"

#include <algorithm>

#include "engine/core/lifecycle.h"
#include "engine/media/camera.h"

namespace engine {

void RendererVisibility::render() { update(); }

bool RendererVisibility::seen(const Renderer& renderer, const std::vector<Camera*>& cameras) {
    const int layer = renderer.gameObject().layer();
    const Bounds bounds = renderer.bounds();
    return std::any_of(cameras.begin(), cameras.end(),
                       [&](const Camera* camera) { return camera->cullsLayer(layer) && camera->sees(bounds); });
}

void RendererVisibility::notify(Renderer& renderer, bool visible) {
    renderer.m_visible = visible;
    const detail::Hook hook = visible ? detail::Hook::BecameVisible : detail::Hook::BecameInvisible;
    // Handles, not pointers: a hook may destroy components of the object.
    std::vector<Ptr<Component>> components;
    const GameObject& object = renderer.gameObject();
    for (int i = 0; i < object.componentCount(); ++i) components.emplace_back(object.componentAt(i));
    for (const Ptr<Component>& component : components) {
        if (Component* live = component.get()) detail::Lifecycle::invoke(*live, hook);
    }
}

void RendererVisibility::update() {
    const std::vector<Camera*> cameras = Camera::enabledCameras();
    // Renderers that left the pass (disabled, deactivated) while seen are seen no more.
    const std::vector<Ptr<Renderer>> before = std::move(m_visible);
    m_visible.clear();
    const std::vector<Renderer*> current = Renderer::enabledRenderers();
    for (const Ptr<Renderer>& handle : before) {
        Renderer* renderer = handle.get();
        if (renderer && std::find(current.begin(), current.end(), renderer) == current.end()) {
            notify(*renderer, false);
        }
    }
    // Hooks may enable, disable or destroy renderers: walk handles to the ones enabled now.
    std::vector<Ptr<Renderer>> renderers;
    for (Renderer* renderer : current) renderers.emplace_back(renderer);
    for (const Ptr<Renderer>& handle : renderers) {
        Renderer* renderer = handle.get();
        if (!renderer || !renderer->isActiveAndEnabled()) continue;
        const bool visible = seen(*renderer, cameras);
        if (visible) m_visible.push_back(handle);
        if (visible != renderer->m_visible) notify(*renderer, visible);
    }
}

}  // namespace engine
