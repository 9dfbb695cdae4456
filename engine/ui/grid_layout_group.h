#pragma once

#include "engine/data/enums.h"
#include "engine/ui/layout_group.h"

namespace engine {

// Children in a grid of equal cells, filled row by row or column by column from a start corner.
class GridLayoutGroup : public LayoutGroup {
public:
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    ENGINE_ENUM_MEMBER(Corner, {"UpperLeft", Corner::UpperLeft}, {"UpperRight", Corner::UpperRight},
                       {"LowerLeft", Corner::LowerLeft}, {"LowerRight", Corner::LowerRight})
    // Horizontal fills a row before starting the next one.
    enum class StartAxis { Horizontal, Vertical };
    ENGINE_ENUM_MEMBER(StartAxis, {"Horizontal", StartAxis::Horizontal}, {"Vertical", StartAxis::Vertical})
    // Flexible: as many columns as fit the width. Fixed: constraintCount columns or rows.
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };
    ENGINE_ENUM_MEMBER(Constraint, {"Flexible", Constraint::Flexible},
                       {"FixedColumnCount", Constraint::FixedColumnCount}, {"FixedRowCount", Constraint::FixedRowCount})

    Vector2 cellSize() const { return m_cellSize; }
    void setCellSize(Vector2 size) { setProperty(m_cellSize, size); }
    // Between cells, in canvas units.
    Vector2 spacing() const { return m_spacing; }
    void setSpacing(Vector2 spacing) { setProperty(m_spacing, spacing); }
    Corner startCorner() const { return m_startCorner; }
    void setStartCorner(Corner corner) { setProperty(m_startCorner, corner); }
    StartAxis startAxis() const { return m_startAxis; }
    void setStartAxis(StartAxis axis) { setProperty(m_startAxis, axis); }
    Constraint constraint() const { return m_constraint; }
    void setConstraint(Constraint constraint) { setProperty(m_constraint, constraint); }
    // Read as at least 1.
    int constraintCount() const { return m_constraintCount < 1 ? 1 : m_constraintCount; }
    void setConstraintCount(int count) { setProperty(m_constraintCount, count); }

    void calculateLayoutInputHorizontal() override;
    void calculateLayoutInputVertical() override;
    void setLayoutHorizontal() override { setCellsAlongAxis(Axis::Horizontal); }
    void setLayoutVertical() override { setCellsAlongAxis(Axis::Vertical); }

    void fields(Fields& fields) override;

private:
    struct Cells {
        int columns = 1;
        int rows = 1;
    };
    // The grid the current rectangle holds, reduced to what the children fill.
    Cells actualCells() const;
    // How many cells of the axis fit the rectangle's size, at least 1.
    int cellsThatFit(Axis axis) const;
    float extent(Axis axis, int cells) const;
    void setCellsAlongAxis(Axis axis);

    Vector2 m_cellSize{100, 100};
    Vector2 m_spacing;
    Corner m_startCorner = Corner::UpperLeft;
    StartAxis m_startAxis = StartAxis::Horizontal;
    Constraint m_constraint = Constraint::Flexible;
    int m_constraintCount = 2;
};

}  // namespace engine
