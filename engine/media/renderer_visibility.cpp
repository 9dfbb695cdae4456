#include "engine/media/renderer_visibility.h"

#include <algorithm>
#include <unordered_set>

#include "engine/core/lifecycle.h"
#include "engine/core/transform.h"

namespace engine {

namespace {

// The list is in creation order, so a search by instance id finds a member.
bool listed(const std::vector<Renderer*>& byCreation, const Renderer* renderer) {
    const auto earlier = [](const Renderer* a, const Renderer* b) { return a->instanceId() < b->instanceId(); };
    const auto at = std::lower_bound(byCreation.begin(), byCreation.end(), renderer, earlier);
    return at != byCreation.end() && *at == renderer;
}

bool sameViews(const std::vector<Camera::View>& a, const std::vector<Camera::View>& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](const auto& x, const auto& y) {
               return detail::sameBits(x, y);
           });
}

}  // namespace

void RendererVisibility::render() { update(); }

void RendererVisibility::takeViews(const std::vector<Camera*>& cameras) {
    std::vector<Camera::View> views;
    for (const Camera* camera : cameras) views.push_back(camera->view());
    if (sameViews(views, m_views)) return;
    m_views = std::move(views);
    m_sights.clear();
}

bool RendererVisibility::seen(const Renderer& renderer) {
    const int layer = renderer.gameObject().layer();
    const Bounds bounds = renderer.bounds();
    const auto [entry, first] = m_sights.try_emplace(&renderer);
    Sight& sight = entry->second;
    if (!first && sight.layer == layer && detail::sameBits(sight.bounds, bounds)) return sight.seen;
    sight = {bounds, layer, std::any_of(m_views.begin(), m_views.end(), [&](const Camera::View& view) {
                 return view.cullsLayer(layer) && view.sees(bounds);
             })};
    return sight.seen;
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
    // The cameras enabled as the pass starts; a hook that moves one is seen by the renderers after it.
    const std::vector<Camera*> cameras = Camera::enabledCameras();
    takeViews(cameras);
    // Renderers that left the pass (disabled, deactivated) while seen are seen no more.
    const std::vector<Ptr<Renderer>> before = std::move(m_visible);
    m_visible.clear();
    const std::vector<Renderer*> current = Renderer::enabledRenderers();
    for (const Ptr<Renderer>& handle : before) {
        Renderer* renderer = handle.get();
        if (renderer && !listed(current, renderer)) {
            notify(*renderer, false);
            takeViews(cameras);
        }
    }
    // Hooks may enable, disable or destroy renderers: walk handles to the ones enabled now.
    std::vector<Ptr<Renderer>> renderers;
    for (Renderer* renderer : current) renderers.emplace_back(renderer);
    for (const Ptr<Renderer>& handle : renderers) {
        Renderer* renderer = handle.get();
        if (!renderer || !renderer->isActiveAndEnabled()) continue;
        const bool visible = seen(*renderer);
        if (visible) m_visible.push_back(handle);
        if (visible == renderer->m_visible) continue;
        notify(*renderer, visible);
        takeViews(cameras);
    }
    // Answers for renderers gone from the list only take room.
    // Keys are compared, never followed: their renderers may be freed.
    if (m_sights.size() > 2 * current.size() + 64) {
        const std::unordered_set<const Renderer*> live(current.begin(), current.end());
        std::erase_if(m_sights, [&](const auto& entry) { return !live.contains(entry.first); });
    }
}

}  // namespace engine
