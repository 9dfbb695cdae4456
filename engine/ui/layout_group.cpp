/*
 * Measures a row or column of children and then places them. For each axis a calculate step stores
 * minimum, preferred and flexible totals, and the matching set step reads them back to share out
 * the group's real size. The horizontal calculation also gathers the children that all later steps
 * use, so it has to run first. Rows and columns share the same code, told apart by a flag. Between
 * passes, update compares child ids to notice when the placed children have changed.
 */
#include "engine/ui/layout_group.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/revision.h"
#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "engine/ui/layout_utility.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_detail.h"

namespace engine {

ENGINE_REGISTER(engine, LayoutGroup, Component)
ENGINE_REGISTER(engine, HorizontalOrVerticalLayoutGroup, LayoutGroup)
ENGINE_REGISTER(engine, HorizontalLayoutGroup, HorizontalOrVerticalLayoutGroup)
ENGINE_REGISTER(engine, VerticalLayoutGroup, HorizontalOrVerticalLayoutGroup)

namespace {

// Index 0 is x, anything else y. This overload returns a reference so that one axis can be written
// while the other keeps its value.
float& at(Vector2& v, int i) { return i == 0 ? v.x : v.y; }
float at(const Vector2& v, int i) { return i == 0 ? v.x : v.y; }

// One active, enabled component asking to be left out is enough, even if another on the same
// object answers false. A disabled one has no say.
bool ignoresLayout(const GameObject& object) {
    for (Component* component : object.getComponents<Component>()) {
        const auto* ignorer = detail::matchAs<ILayoutIgnorer, Match::Derived>(component);
        if (ignorer && component->isActiveAndEnabled() && ignorer->ignoreLayout()) return true;
    }
    return false;
}

// Ids can be kept and compared in a later frame without touching an object that may be gone by
// then. They keep the order of the rects, so swapped siblings also count as a change.
std::vector<int> idsOf(const std::vector<RectTransform*>& rects) {
    std::vector<int> ids;
    ids.reserve(rects.size());
    for (const RectTransform* rect : rects) ids.push_back(rect->instanceId());
    return ids;
}

}  // namespace

void RectOffset::fields(Fields& f) { f("left", left)("right", right)("top", top)("bottom", bottom); }

RectTransform& LayoutGroup::rectTransform() const { return detail::rectOf(*this); }

void LayoutGroup::setPadding(const RectOffset& padding) { setProperty(m_padding, padding); }
void LayoutGroup::setChildAlignment(TextAnchor alignment) { setProperty(m_childAlignment, alignment); }

void LayoutGroup::setDirty() { detail::markLayout(*this); }

// Looks at direct children only, in sibling order. Inactive children, those that opt out and those
// without a RectTransform take no space.
std::vector<RectTransform*> LayoutGroup::placedChildren() const {
    std::vector<RectTransform*> children;
    const GameObject& object = gameObject();
    for (int i = 0; i < object.childCount(); ++i) {
        GameObject* child = object.child(i);
        if (!child->activeInHierarchy() || ignoresLayout(*child)) continue;
        if (auto* rect = rectTransformOf(*child)) children.push_back(rect);
    }
    return children;
}

void LayoutGroup::calculateLayoutInputHorizontal() {
    m_rectChildren = placedChildren();
    // Recorded with the list so that update does not mark the layout again for children this pass
    // has already taken in.
    m_lastChildIds = idsOf(m_rectChildren);
}

void LayoutGroup::setLayoutInputForAxis(float min, float preferred, float flexible, Axis axis) {
    m_totalMin[index(axis)] = min;
    m_totalPreferred[index(axis)] = preferred;
    m_totalFlexible[index(axis)] = flexible;
}

// The share of spare space that goes before the content: 0 keeps it at the start, 0.5 centres it,
// 1 pushes it to the end.
float LayoutGroup::alignmentOnAxis(Axis axis) const { return at(anchorFraction(m_childAlignment), index(axis)); }

float LayoutGroup::paddingTotal(Axis axis) const {
    return static_cast<float>(axis == Axis::Horizontal ? m_padding.horizontal() : m_padding.vertical());
}

float LayoutGroup::paddingStart(Axis axis) const {
    return static_cast<float>(axis == Axis::Horizontal ? m_padding.left : m_padding.top);
}

// With 200 available, 100 required, padding 10 on each side and alignment 0.5, the surplus is 80
// and the start 10 + 40 = 50. A negative surplus is shared the same way: 220 required gives -40
// and a start of -10, so centred content overflows both sides equally.
float LayoutGroup::startOffset(Axis axis, float requiredSpaceWithoutPadding) const {
    const float available = at(rectTransform().rect().size(), index(axis));
    const float surplus = available - (requiredSpaceWithoutPadding + paddingTotal(axis));
    return paddingStart(axis) + surplus * alignmentOnAxis(axis);
}

// For an axis the group does not control: the child's own sizeDelta goes back in as the size, so
// the child moves but is not resized.
void LayoutGroup::setChildAlongAxis(RectTransform& child, Axis axis, float pos, float scale) const {
    setChildAlongAxis(child, axis, pos, at(child.sizeDelta(), index(axis)), scale);
}

void LayoutGroup::setChildAlongAxis(RectTransform& child, Axis axis, float pos, float size, float scale) const {
    const int i = index(axis);
    // x runs right from the left edge; y runs down from the top edge.
    const float corner = i == 0 ? 0.0f : 1.0f;
    // Both anchors go to the same edge, so the child does not stretch with the group on this axis.
    // The other axis is copied back as it was.
    Vector2 anchorMin = child.anchorMin();
    Vector2 anchorMax = child.anchorMax();
    at(anchorMin, i) = corner;
    at(anchorMax, i) = corner;
    child.setAnchorMin(anchorMin);
    child.setAnchorMax(anchorMax);

    Vector2 sizeDelta = child.sizeDelta();
    at(sizeDelta, i) = size;
    child.setSizeDelta(sizeDelta);

    const float pivot = at(child.pivot(), i);
    Vector2 position = child.anchoredPosition();
    // Here pos is the child's leading edge, while the anchored position is that of its pivot. For
    // x, pos 50, size 100 and pivot 0.5 give 100 at scale 1 and 150 at scale 2. For y, pos 10,
    // size 40 and pivot 0.5 give -30; the pivot is measured from the bottom, hence 1 - pivot.
    at(position, i) = i == 0 ? pos + size * pivot * scale : -pos - size * (1 - pivot) * scale;
    child.setAnchoredPosition(position);
}

void LayoutGroup::onEnable() { setDirty(); }
void LayoutGroup::onDisable() { setDirty(); }

void LayoutGroup::update() {
    // Which children are placed changes only with the hierarchy's structure; a child's ignoreLayout marks
    // the layout itself.
    if (m_seenStructure == detail::revisions.structure) return;
    // Stored before the comparison, so a structure change that leaves this group's children alone
    // is examined once and not again every frame.
    m_seenStructure = detail::revisions.structure;
    std::vector<int> ids = idsOf(placedChildren());
    if (ids == m_lastChildIds) return;
    m_lastChildIds = std::move(ids);
    setDirty();
}

void LayoutGroup::fields(Fields& f) { f("padding", m_padding)("childAlignment", m_childAlignment); }

void HorizontalOrVerticalLayoutGroup::setSpacing(float spacing) { setProperty(m_spacing, spacing); }
void HorizontalOrVerticalLayoutGroup::setChildForceExpandWidth(bool on) { setProperty(m_childForceExpandWidth, on); }
void HorizontalOrVerticalLayoutGroup::setChildForceExpandHeight(bool on) { setProperty(m_childForceExpandHeight, on); }
void HorizontalOrVerticalLayoutGroup::setChildControlWidth(bool on) { setProperty(m_childControlWidth, on); }
void HorizontalOrVerticalLayoutGroup::setChildControlHeight(bool on) { setProperty(m_childControlHeight, on); }
void HorizontalOrVerticalLayoutGroup::setChildScaleWidth(bool on) { setProperty(m_childScaleWidth, on); }
void HorizontalOrVerticalLayoutGroup::setChildScaleHeight(bool on) { setProperty(m_childScaleHeight, on); }
void HorizontalOrVerticalLayoutGroup::setReverseArrangement(bool on) { setProperty(m_reverseArrangement, on); }

// When scale is not counted, 1 makes the callers' multiplications do nothing. A child 100 wide at
// scale 2 takes 200 in the line if scale counts, 100 if not.
float HorizontalOrVerticalLayoutGroup::scaleOf(const RectTransform& child, Axis axis) const {
    if (!scales(axis)) return 1;
    const Vector3 scale = child.localScale();
    return axis == Axis::Horizontal ? scale.x : scale.y;
}

HorizontalOrVerticalLayoutGroup::ChildSizes HorizontalOrVerticalLayoutGroup::childSizes(const RectTransform& child,
                                                                                       Axis axis) const {
    ChildSizes sizes;
    if (controls(axis)) {
        sizes = {LayoutUtility::getMinSize(child, axis), LayoutUtility::getPreferredSize(child, axis),
                 LayoutUtility::getFlexibleSize(child, axis)};
    } else {
        // Equal minimum and preferred sizes leave nothing to interpolate, so an uncontrolled
        // child's slot never shrinks below its own size.
        const float own = at(child.sizeDelta(), index(axis));
        sizes = {own, own, 0};
    }
    // Raises 0 to 1 but keeps a larger weight, such as 3. For an uncontrolled child this widens
    // the slot, not the child.
    if (expands(axis)) sizes.flexible = std::max(sizes.flexible, 1.0f);
    return sizes;
}

// Reverses a copy, so the gathered list stays in sibling order for the other passes.
std::vector<RectTransform*> HorizontalOrVerticalLayoutGroup::arranged() const {
    std::vector<RectTransform*> children = rectChildren();
    if (m_reverseArrangement) std::reverse(children.begin(), children.end());
    return children;
}

void HorizontalOrVerticalLayoutGroup::calcAlongAxis(Axis axis, bool isVertical) {
    const float padding = paddingTotal(axis);
    // A row's height (or a column's width) is its tallest child's; along the line, sizes add up.
    const bool across = isVertical != (axis == Axis::Vertical);
    float totalMin = padding;
    float totalPreferred = padding;
    float totalFlexible = 0;
    for (const RectTransform* child : rectChildren()) {
        const ChildSizes sizes = childSizes(*child, axis);
        const float scale = scaleOf(*child, axis);
        if (across) {
            // Padding is part of each candidate because the running maximum starts at the padding
            // alone, which is also the result for a group with no children.
            totalMin = std::max(totalMin, sizes.min * scale + padding);
            totalPreferred = std::max(totalPreferred, sizes.preferred * scale + padding);
            totalFlexible = std::max(totalFlexible, sizes.flexible);
        } else {
            totalMin += sizes.min * scale + m_spacing;
            totalPreferred += sizes.preferred * scale + m_spacing;
            totalFlexible += sizes.flexible;
        }
    }
    // The loop adds spacing after each child, so the last one is taken off again: padding 20,
    // children of 50 and 70 and spacing 10 give 150. An empty group added none and keeps just its
    // padding.
    if (!across && !rectChildren().empty()) {
        totalMin -= m_spacing;
        totalPreferred -= m_spacing;
    }
    // A child may prefer less than its minimum; raising the total keeps the minimum-to-preferred
    // range from turning negative when children are placed.
    setLayoutInputForAxis(totalMin, std::max(totalMin, totalPreferred), totalFlexible, axis);
}

// Along the line this relies on the totals calcAlongAxis stored for the same axis, so that must
// have run since the children or their sizes last changed.
void HorizontalOrVerticalLayoutGroup::setChildrenAlongAxis(Axis axis, bool isVertical) {
    const float size = at(rectTransform().rect().size(), index(axis));
    const float alignment = alignmentOnAxis(axis);
    const bool across = isVertical != (axis == Axis::Vertical);
    if (across) {
        // With size 100 and padding 20 the inner size is 80. A flexible child gets 80, one
        // preferring 50 gets 50, one preferring 120 is cut to 80, and one with a minimum of 90
        // keeps 90 and overflows.
        const float innerSize = size - paddingTotal(axis);
        for (RectTransform* child : arranged()) {
            const ChildSizes sizes = childSizes(*child, axis);
            const float scale = scaleOf(*child, axis);
            // A flexible child fills the line's thickness; others take their preferred size, never below the minimum.
            const float required = std::max(sizes.min, std::min(innerSize, sizes.flexible > 0 ? size : sizes.preferred));
            // Computed per child, since across the line each child is aligned on its own.
            const float start = startOffset(axis, required * scale);
            if (controls(axis)) {
                setChildAlongAxis(*child, axis, start, required, scale);
            } else {
                // Aligns the child inside its slot: 50 in a slot of 80 with alignment 0.5 moves in
                // by 15.
                const float inCell = (required - at(child->sizeDelta(), index(axis))) * alignment;
                setChildAlongAxis(*child, axis, start + inCell, scale);
            }
        }
        return;
    }

    float pos = paddingStart(axis);
    float flexibleShare = 0;
    const float surplus = size - totalPreferredSize(axis);
    // Without a surplus the line starts at the padding whatever the alignment, and any overflow
    // runs off the end.
    if (surplus > 0) {
        if (totalFlexibleSize(axis) == 0) {
            // With no flexible child to take the surplus, the whole line is aligned as one block.
            // Padding comes off the total because startOffset adds it back.
            pos = startOffset(axis, totalPreferredSize(axis) - paddingTotal(axis));
        } else {
            // A size of 300 with a preferred total of 200 and a flexible total of 2 gives 50 per
            // unit of flexibility.
            flexibleShare = surplus / totalFlexibleSize(axis);
        }
    }
    // Between the minimum and the preferred totals, every child gets the same fraction of its range.
    float minToPreferred = 0;
    // Equal totals would divide by zero. For totals of 100 and 200 and a size of 150 the fraction
    // is 0.5, so a child ranging from 40 to 80 gets 60. Below the minimum total it stays 0 and the
    // children overflow.
    if (totalMinSize(axis) != totalPreferredSize(axis)) {
        minToPreferred =
            std::clamp((size - totalMinSize(axis)) / (totalPreferredSize(axis) - totalMinSize(axis)), 0.0f, 1.0f);
    }
    for (RectTransform* child : arranged()) {
        const ChildSizes sizes = childSizes(*child, axis);
        const float scale = scaleOf(*child, axis);
        const float childSize = sizes.min + (sizes.preferred - sizes.min) * minToPreferred + sizes.flexible * flexibleShare;
        if (controls(axis)) {
            setChildAlongAxis(*child, axis, pos, childSize, scale);
        } else {
            const float inCell = (childSize - at(child->sizeDelta(), index(axis))) * alignment;
            setChildAlongAxis(*child, axis, pos + inCell, scale);
        }
        // Advances by the slot, not by the child's own size, so a small uncontrolled child does
        // not pull the next one closer.
        pos += childSize * scale + m_spacing;
    }
}

void HorizontalOrVerticalLayoutGroup::fields(Fields& f) {
    LayoutGroup::fields(f);
    f("spacing", m_spacing)("childForceExpandWidth", m_childForceExpandWidth);
    f("childForceExpandHeight", m_childForceExpandHeight)("childControlWidth", m_childControlWidth);
    f("childControlHeight", m_childControlHeight)("childScaleWidth", m_childScaleWidth);
    f("childScaleHeight", m_childScaleHeight)("reverseArrangement", m_reverseArrangement);
}

void HorizontalLayoutGroup::calculateLayoutInputHorizontal() {
    // Must come first: it gathers the children that the next call adds up, which would otherwise
    // be those of the previous pass.
    LayoutGroup::calculateLayoutInputHorizontal();
    calcAlongAxis(Axis::Horizontal, false);
}
// Runs across the row, so the tallest child decides, using the children the horizontal calculation
// gathered.
void HorizontalLayoutGroup::calculateLayoutInputVertical() { calcAlongAxis(Axis::Vertical, false); }
void HorizontalLayoutGroup::setLayoutHorizontal() { setChildrenAlongAxis(Axis::Horizontal, false); }
void HorizontalLayoutGroup::setLayoutVertical() { setChildrenAlongAxis(Axis::Vertical, false); }

void VerticalLayoutGroup::calculateLayoutInputHorizontal() {
    LayoutGroup::calculateLayoutInputHorizontal();
    // Widths lie across a column, so the widest child sets the totals and spacing plays no part.
    calcAlongAxis(Axis::Horizontal, true);
}
void VerticalLayoutGroup::calculateLayoutInputVertical() { calcAlongAxis(Axis::Vertical, true); }
void VerticalLayoutGroup::setLayoutHorizontal() { setChildrenAlongAxis(Axis::Horizontal, true); }
void VerticalLayoutGroup::setLayoutVertical() { setChildrenAlongAxis(Axis::Vertical, true); }

}  // namespace engine
