#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/data/reflected.h"

namespace Mechanics {

// One row of a board layout: whether each of its cells is in use.
class RowData : public engine::Reflected {
public:
    std::vector<bool> row;

    void fields(engine::Fields& f) override;
};

// A board layout grid of twelve rows.
class ArrayLayout : public engine::Reflected {
public:
    static constexpr int RowCount = 12;

    std::vector<RowData> rows = std::vector<RowData>(RowCount);

    void fields(engine::Fields& f) override;
};

// Holds the editor-set layout grid of a board.
class ArrayLayoutShower : public engine::Component {
public:
    ArrayLayout arrayLayout;

    void fields(engine::Fields& f) override;
};

}  // namespace Mechanics
