#pragma once

#include <map>
#include <string>
#include <utility>

#include "game/data/sheets/ROOT_Sheet.h"

namespace Root {

// A sheet that keeps its records by key. Derived sheets store into Rows themselves, so the rule for a
// repeated key is each sheet's own.
template <class TKey, class TValue>
class ROOT_DictionaryBasedSheet : public ROOT_Sheet {
public:
    explicit ROOT_DictionaryBasedSheet(std::string sheetName) : ROOT_Sheet(std::move(sheetName)) {}

    const std::map<TKey, TValue>& Rows() const { return _rows; }
    std::map<TKey, TValue>& Rows() { return _rows; }

private:
    std::map<TKey, TValue> _rows;
};

}  // namespace Root
