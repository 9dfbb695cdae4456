/*
 * Lays children out in equal cells, filling line after line from a chosen corner. The layout input
 * methods turn a cell count per axis into sizes through extent; setCellsAlongAxis later derives
 * the real grid from the rectangle and places each child by its index. A flexible grid's height
 * depends on how many columns fit the current width, so the width has to be settled before the
 * vertical input is calculated.
 */
#include "engine/ui/grid_layout_group.h"

#include <algorithm>
#include <cmath>

#include "engine/data/fields.h"
#include "engine/data/type_registry.h"

namespace engine {

ENGINE_REGISTER(engine, GridLayoutGroup, LayoutGroup)

namespace {

float along(Vector2 v, RectTransform::Axis axis) { return axis == RectTransform::Axis::Horizontal ? v.x : v.y; }

// Rounds up, for lines needed: 7 children at 3 per line take 3 lines, 6 take 2. per must not be
// zero.
int ceilDiv(int count, int per) { return count / per + (count % per != 0 ? 1 : 0); }

}  // namespace

// Each cell brings one spacing and the last one's is taken off again: 3 cells of 100 with spacing
// 10 and padding 20 need 20 + 330 - 10 = 340.
float GridLayoutGroup::extent(Axis axis, int cells) const {
    return paddingTotal(axis) + (along(m_cellSize, axis) + along(m_spacing, axis)) * static_cast<float>(cells) -
           along(m_spacing, axis);
}

int GridLayoutGroup::cellsThatFit(Axis axis) const {
    const float step = along(m_cellSize, axis) + along(m_spacing, axis);
    // Cells that take no room would divide by zero below, so all children count as fitting.
    if (step <= 0) return std::max(1, static_cast<int>(rectChildren().size()));
    // The inverse of extent: the added spacing stands for the gap the last cell lacks. A size of
    // 340 with padding 20 leaves 330, which is 3 steps of 110.
    const float room = along(rectTransform().rect().size(), axis) - paddingTotal(axis) + along(m_spacing, axis);
    // A hair of tolerance so that a rectangle sized exactly for n cells holds n.
    const float fit = std::floor((room + 1e-3f) / step);
    const float most = static_cast<float>(std::max<size_t>(1, rectChildren().size()));
    // Clamped while still a float, so a huge quotient cannot overflow the int. Even a rectangle
    // smaller than one cell holds one.
    return static_cast<int>(std::clamp(fit, 1.0f, most));
}

void GridLayoutGroup::calculateLayoutInputHorizontal() {
    LayoutGroup::calculateLayoutInputHorizontal();
    const int count = static_cast<int>(rectChildren().size());
    int minColumns = 1;
    int preferredColumns = 1;
    if (m_constraint == Constraint::FixedColumnCount) {
        minColumns = preferredColumns = constraintCount();
    } else if (m_constraint == Constraint::FixedRowCount) {
        minColumns = preferredColumns = std::max(1, ceilDiv(count, constraintCount()));
    } else {
        // Prefers a roughly square grid: 10 children ask for 4 columns, while the minimum stays at
        // 1.
        preferredColumns = std::max(1, static_cast<int>(std::ceil(std::sqrt(static_cast<double>(count)))));
    }
    setLayoutInputForAxis(extent(Axis::Horizontal, minColumns), extent(Axis::Horizontal, preferredColumns), -1,
                          Axis::Horizontal);
}

void GridLayoutGroup::calculateLayoutInputVertical() {
    const int count = static_cast<int>(rectChildren().size());
    int rows = 1;
    if (m_constraint == Constraint::FixedColumnCount) rows = ceilDiv(count, constraintCount());
    else if (m_constraint == Constraint::FixedRowCount) rows = constraintCount();
    else rows = ceilDiv(count, cellsThatFit(Axis::Horizontal));
    rows = std::max(rows, 1);
    const float height = extent(Axis::Vertical, rows);
    setLayoutInputForAxis(height, height, -1, Axis::Vertical);
}

GridLayoutGroup::Cells GridLayoutGroup::actualCells() const {
    const int count = std::max(1, static_cast<int>(rectChildren().size()));
    Cells cells{cellsThatFit(Axis::Horizontal), cellsThatFit(Axis::Vertical)};
    if (m_constraint == Constraint::FixedColumnCount) {
        cells = {constraintCount(), ceilDiv(count, constraintCount())};
    } else if (m_constraint == Constraint::FixedRowCount) {
        cells = {ceilDiv(count, constraintCount()), constraintCount()};
    }
    // The line length is limited to the child count first, then the number of lines to those the
    // children fill. With 5 children and room for 3 columns by 4 rows, a horizontal start gives 3
    // by 2, so alignment works on used cells only.
    if (m_startAxis == StartAxis::Horizontal) {
        cells.columns = std::clamp(cells.columns, 1, count);
        cells.rows = std::clamp(cells.rows, 1, ceilDiv(count, cells.columns));
    } else {
        cells.rows = std::clamp(cells.rows, 1, count);
        cells.columns = std::clamp(cells.columns, 1, ceilDiv(count, cells.rows));
    }
    return cells;
}

void GridLayoutGroup::setCellsAlongAxis(Axis axis) {
    const Cells cells = actualCells();
    const bool horizontal = axis == Axis::Horizontal;
    const int cellsOnAxis = horizontal ? cells.columns : cells.rows;
    const float required = extent(axis, cellsOnAxis) - paddingTotal(axis);
    const float start = startOffset(axis, required);
    const bool fromFarEnd = horizontal ? (m_startCorner == Corner::UpperRight || m_startCorner == Corner::LowerRight)
                                       : (m_startCorner == Corner::LowerLeft || m_startCorner == Corner::LowerRight);
    const int perLine = m_startAxis == StartAxis::Horizontal ? cells.columns : cells.rows;
    const bool mainAxis = (m_startAxis == StartAxis::Horizontal) == horizontal;
    const float cell = along(m_cellSize, axis);
    const float step = cell + along(m_spacing, axis);
    const auto& children = rectChildren();
    for (size_t i = 0; i < children.size(); ++i) {
        const int n = static_cast<int>(i);
        int slot = mainAxis ? n % perLine : n / perLine;
        // Mirrors the slot within the used cells: slot 0 of 3 becomes 2, so filling starts at the
        // far edge.
        if (fromFarEnd) slot = cellsOnAxis - 1 - slot;
        setChildAlongAxis(*children[i], axis, start + step * static_cast<float>(slot), cell, 1);
    }
}

void GridLayoutGroup::fields(Fields& f) {
    LayoutGroup::fields(f);
    f("cellSize", m_cellSize)("spacing", m_spacing)("startCorner", m_startCorner)("startAxis", m_startAxis);
    f("constraint", m_constraint)("constraintCount", m_constraintCount);
}

}  // namespace engine
