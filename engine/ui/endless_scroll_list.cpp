/*
 * Measures the row from its children's world x positions and, in lateUpdate, moves at most one end
 * child by a whole row length. The first and last siblings are taken as the left and right ends,
 * so each position shift is paired with a matching change of sibling order.
 */
#include "engine/ui/endless_scroll_list.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/data/type_registry.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"

namespace engine {

ENGINE_REGISTER(engine, EndlessScrollList, engine::Component)

namespace {

float worldX(const GameObject& object) { return object.transform().position().x; }

void shiftX(GameObject& object, float dx) {
    Vector3 position = object.transform().position();
    position.x += dx;
    object.transform().setPosition(position);
}

}  // namespace

void EndlessScrollList::lateUpdate() { recycle(); }

void EndlessScrollList::recycle() {
    const ScrollRect* scroll = getComponent<ScrollRect>();
    GameObject* content = scroll && scroll->content ? &scroll->content->gameObject() : nullptr;
    // Spacing is measured between the first two children.
    if (!content || content->childCount() < 2) return;
    const RectTransform& view = scroll->viewRect();
    const Vector2 middle = view.rect().center();
    const float centre = view.transformPoint({middle.x, middle.y, 0}).x;
    const int count = content->childCount();
    const float spacing = std::fabs(worldX(*content->child(1)) - worldX(*content->child(0)));
    // Counts one gap more than the row spans, so a moved child lands one spacing past the other
    // end: five children at 0 to 400 give 500, and the last goes from 400 to -100.
    const float length = spacing * static_cast<float>(count);
    // Without spacing the shift would be zero and only the sibling order would churn.
    if (spacing <= 0) return;
    // Ends move one at a time, so a long fling settles over a few frames without reordering mid-row.
    GameObject& first = *content->child(0);
    GameObject& last = *content->child(count - 1);
    if (worldX(last) - centre > length / 2) {
        shiftX(last, -length);
        last.setAsFirstSibling();
    } else if (centre - worldX(first) > length / 2) {
        shiftX(first, length);
        first.setAsLastSibling();
    }
}

}  // namespace engine
