#include "engine/ui/layout_rebuilder.h"

#include <algorithm>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/data/type_registry.h"
#include "engine/ui/layout_interfaces.h"
#include "engine/ui/rect_transform.h"

namespace engine {

ENGINE_REGISTER_INTERFACE(engine, ILayoutElement)
ENGINE_REGISTER_INTERFACE(engine, ILayoutController)
ENGINE_REGISTER_INTERFACE(engine, ILayoutGroup)
ENGINE_REGISTER_INTERFACE(engine, ILayoutSelfController)
ENGINE_REGISTER_INTERFACE(engine, ILayoutIgnorer)

namespace {

using Axis = RectTransform::Axis;

struct RebuildState {
    std::vector<Ptr<RectTransform>> pending;
    // Layout moves rectangles; marks made meanwhile are its own echo and are dropped.
    bool rebuilding = false;
};

RebuildState& state() {
    static RebuildState s;
    return s;
}

// The active, enabled components of the object that implement I, in component order.
template <class I>
std::vector<I*> activeOf(const GameObject& object) {
    std::vector<I*> found;
    for (Component* component : object.getComponents<Component>()) {
        auto* as = dynamic_cast<I*>(component);
        if (as && component->isActiveAndEnabled()) found.push_back(as);
    }
    return found;
}

template <class F>
void forEachChildRect(const RectTransform& rect, F&& f) {
    const GameObject& object = rect.gameObject();
    for (int i = 0; i < object.childCount(); ++i) {
        GameObject* child = object.child(i);
        if (!child->activeInHierarchy()) continue;
        if (auto* childRect = rectTransformOf(*child)) f(*childRect);
    }
}

// Children first: a group's sizes come from its children's.
void calculateInputs(const RectTransform& rect, Axis axis) {
    forEachChildRect(rect, [axis](RectTransform& child) { calculateInputs(child, axis); });
    for (ILayoutElement* element : activeOf<ILayoutElement>(rect.gameObject())) {
        if (axis == Axis::Horizontal) element->calculateLayoutInputHorizontal();
        else element->calculateLayoutInputVertical();
    }
}

void runController(ILayoutController& controller, Axis axis) {
    if (axis == Axis::Horizontal) controller.setLayoutHorizontal();
    else controller.setLayoutVertical();
}

// Parents first: a child is placed inside the rectangle its parent got. On each object the controllers
// sizing it come before those placing its children.
void setLayouts(const RectTransform& rect, Axis axis) {
    const std::vector<ILayoutController*> controllers = activeOf<ILayoutController>(rect.gameObject());
    for (ILayoutController* controller : controllers) {
        if (dynamic_cast<ILayoutSelfController*>(controller)) runController(*controller, axis);
    }
    for (ILayoutController* controller : controllers) {
        if (!dynamic_cast<ILayoutSelfController*>(controller)) runController(*controller, axis);
    }
    forEachChildRect(rect, [axis](RectTransform& child) { setLayouts(child, axis); });
}

// Sets the rebuilding flag for a scope; nested rebuilds leave it to the outermost.
class RebuildScope {
public:
    RebuildScope() : m_outer(!state().rebuilding) { state().rebuilding = true; }
    ~RebuildScope() {
        if (m_outer) state().rebuilding = false;
    }
    RebuildScope(const RebuildScope&) = delete;
    RebuildScope& operator=(const RebuildScope&) = delete;

private:
    bool m_outer;
};

bool hasController(const GameObject& object) { return !activeOf<ILayoutController>(object).empty(); }
bool hasGroup(const GameObject& object) { return !activeOf<ILayoutGroup>(object).empty(); }

}  // namespace

void LayoutRebuilder::markLayoutForRebuild(RectTransform& rect) {
    if (state().rebuilding || !rect.isAlive()) return;
    RectTransform* root = hasController(rect.gameObject()) ? &rect : nullptr;
    for (RectTransform* parent = rect.parentRect(); parent && hasGroup(parent->gameObject());
         parent = parent->parentRect()) {
        root = parent;
    }
    if (!root) return;
    auto& pending = state().pending;
    const bool known = std::any_of(pending.begin(), pending.end(), [root](const Ptr<RectTransform>& marked) {
        return marked.get() == root;
    });
    if (!known) pending.emplace_back(root);
}

void LayoutRebuilder::forceRebuildLayoutImmediate(RectTransform& rect) {
    RebuildScope scope;
    calculateInputs(rect, Axis::Horizontal);
    setLayouts(rect, Axis::Horizontal);
    calculateInputs(rect, Axis::Vertical);
    setLayouts(rect, Axis::Vertical);
}

void LayoutRebuilder::rebuildPending() {
    std::vector<Ptr<RectTransform>> roots;
    roots.swap(state().pending);
    for (const Ptr<RectTransform>& root : roots) {
        RectTransform* rect = root.get();
        if (rect && rect->gameObject().activeInHierarchy()) forceRebuildLayoutImmediate(*rect);
    }
}

namespace detail {

void markLayout(const Component& owner) {
    if (!owner.isAlive()) return;
    if (auto* rect = rectTransformOf(owner)) LayoutRebuilder::markLayoutForRebuild(*rect);
}

}  // namespace detail

}  // namespace engine
