#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/data/reflected.h"
#include "engine/ui/layout_interfaces.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text_anchor.h"

namespace engine {

// Space kept free inside a rectangle's edges, in canvas units.
struct RectOffset : Reflected {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;

    RectOffset() = default;
    RectOffset(int l, int r, int t, int b) : left(l), right(r), top(t), bottom(b) {}
    int horizontal() const { return left + right; }
    int vertical() const { return top + bottom; }
    friend bool operator==(const RectOffset& p, const RectOffset& q) {
        return p.left == q.left && p.right == q.right && p.top == q.top && p.bottom == q.bottom;
    }
    void fields(Fields& fields) override;
};

// Places the children of its rectangle (those active, with a rect transform, not ignoring layout) and
// reports the size they need. Subclasses compute the totals in calculateLayoutInput* with
// setLayoutInputForAxis and place children in setLayout* with setChildAlongAxis.
class LayoutGroup : public Component, public ILayoutElement, public ILayoutGroup {
public:
    using Axis = RectTransform::Axis;

    const RectOffset& padding() const { return m_padding; }
    void setPadding(const RectOffset& padding);
    // Where the children sit when they take less room than the rectangle.
    TextAnchor childAlignment() const { return m_childAlignment; }
    void setChildAlignment(TextAnchor alignment);

    // Collects the children; subclasses add their horizontal totals.
    void calculateLayoutInputHorizontal() override;
    float minWidth() const override { return totalMinSize(Axis::Horizontal); }
    float preferredWidth() const override { return totalPreferredSize(Axis::Horizontal); }
    float flexibleWidth() const override { return totalFlexibleSize(Axis::Horizontal); }
    float minHeight() const override { return totalMinSize(Axis::Vertical); }
    float preferredHeight() const override { return totalPreferredSize(Axis::Vertical); }
    float flexibleHeight() const override { return totalFlexibleSize(Axis::Vertical); }

    RectTransform& rectTransform() const;
    // The children placed, in sibling order, as of the last calculateLayoutInputHorizontal.
    const std::vector<RectTransform*>& rectChildren() const { return m_rectChildren; }
    // Marks this group's layout for the next rebuild.
    void setDirty();

    void fields(Fields& fields) override;

protected:
    static int index(Axis axis) { return axis == Axis::Horizontal ? 0 : 1; }
    float totalMinSize(Axis axis) const { return m_totalMin[index(axis)]; }
    float totalPreferredSize(Axis axis) const { return m_totalPreferred[index(axis)]; }
    float totalFlexibleSize(Axis axis) const { return m_totalFlexible[index(axis)]; }
    void setLayoutInputForAxis(float min, float preferred, float flexible, Axis axis);

    // Both paddings along the axis; the left or top one.
    float paddingTotal(Axis axis) const;
    float paddingStart(Axis axis) const;
    // Where content of that size (padding excluded) starts along the axis: padding plus the alignment's
    // share of the room left. Distances run right along x and down along y from the top-left corner.
    float startOffset(Axis axis, float requiredSpaceWithoutPadding) const;
    // The alignment along the axis: 0 left or top, 0.5 middle, 1 right or bottom.
    float alignmentOnAxis(Axis axis) const;
    // Anchors the child to the top-left corner along the axis and places its edge pos from the corner;
    // scale is the child's scale along the axis. Without size the child keeps its size.
    void setChildAlongAxis(RectTransform& child, Axis axis, float pos, float scale = 1) const;
    void setChildAlongAxis(RectTransform& child, Axis axis, float pos, float size, float scale) const;

    void onEnable() override;
    void onDisable() override;
    // A change in which children are placed marks the layout; a subclass overriding update calls this one.
    void update() override;

    // Stores a setting; a change marks the layout.
    template <class T>
    void setProperty(T& member, T value) {
        detail::setLayoutValue(*this, member, std::move(value));
    }

private:
    std::vector<RectTransform*> placedChildren() const;

    RectOffset m_padding;
    TextAnchor m_childAlignment = TextAnchor::UpperLeft;
    std::vector<RectTransform*> m_rectChildren;
    std::vector<int> m_lastChildIds;
    // The structure revision of the last look at the children.
    std::uint64_t m_seenStructure = 0;
    float m_totalMin[2] = {0, 0};
    float m_totalPreferred[2] = {0, 0};
    float m_totalFlexible[2] = {0, 0};
};

// A row or column of children: sizes from their layout elements, spacing between them, spare room shared
// by their flexible sizes (force expand counts every child as flexible).
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing() const { return m_spacing; }
    void setSpacing(float spacing);
    // Expand: children grow into spare room along the axis.
    bool childForceExpandWidth() const { return m_childForceExpandWidth; }
    void setChildForceExpandWidth(bool on);
    bool childForceExpandHeight() const { return m_childForceExpandHeight; }
    void setChildForceExpandHeight(bool on);
    // Control: the group sets the children's sizes; off, children keep their own size and are only moved.
    bool childControlWidth() const { return m_childControlWidth; }
    void setChildControlWidth(bool on);
    bool childControlHeight() const { return m_childControlHeight; }
    void setChildControlHeight(bool on);
    // Scale: the children's local scale counts in their size.
    bool childScaleWidth() const { return m_childScaleWidth; }
    void setChildScaleWidth(bool on);
    bool childScaleHeight() const { return m_childScaleHeight; }
    void setChildScaleHeight(bool on);
    // Last child first.
    bool reverseArrangement() const { return m_reverseArrangement; }
    void setReverseArrangement(bool on);

    void fields(Fields& fields) override;

protected:
    // Totals along the axis for a row (isVertical false) or a column (true).
    void calcAlongAxis(Axis axis, bool isVertical);
    // Places the children along the axis for a row or a column.
    void setChildrenAlongAxis(Axis axis, bool isVertical);

private:
    struct ChildSizes {
        float min = 0;
        float preferred = 0;
        float flexible = 0;
    };
    ChildSizes childSizes(const RectTransform& child, Axis axis) const;
    bool controls(Axis axis) const { return axis == Axis::Horizontal ? m_childControlWidth : m_childControlHeight; }
    bool expands(Axis axis) const { return axis == Axis::Horizontal ? m_childForceExpandWidth : m_childForceExpandHeight; }
    bool scales(Axis axis) const { return axis == Axis::Horizontal ? m_childScaleWidth : m_childScaleHeight; }
    float scaleOf(const RectTransform& child, Axis axis) const;
    std::vector<RectTransform*> arranged() const;

    float m_spacing = 0;
    bool m_childForceExpandWidth = true;
    bool m_childForceExpandHeight = true;
    bool m_childControlWidth = true;
    bool m_childControlHeight = true;
    bool m_childScaleWidth = false;
    bool m_childScaleHeight = false;
    bool m_reverseArrangement = false;
};

// Children side by side, left to right.
class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    void calculateLayoutInputHorizontal() override;
    void calculateLayoutInputVertical() override;
    void setLayoutHorizontal() override;
    void setLayoutVertical() override;
};

// Children stacked, top to bottom.
class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    void calculateLayoutInputHorizontal() override;
    void calculateLayoutInputVertical() override;
    void setLayoutHorizontal() override;
    void setLayoutVertical() override;
};

}  // namespace engine
