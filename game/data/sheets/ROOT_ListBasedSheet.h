#pragma once

#include <string>
#include <utility>
#include <vector>

#include "game/data/sheets/ROOT_Sheet.h"

namespace Root {

// A sheet that keeps its records in file order; derived sheets push them into Rows themselves.
template <class T>
class ROOT_ListBasedSheet : public ROOT_Sheet {
public:
    explicit ROOT_ListBasedSheet(std::string sheetName) : ROOT_Sheet(std::move(sheetName)) {}

    void ReserveRows(size_t count) override { _rows.reserve(_rows.size() + count); }

    const std::vector<T>& Rows() const { return _rows; }
    std::vector<T>& Rows() { return _rows; }

private:
    std::vector<T> _rows;
};

}  // namespace Root
