#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "game/match3/base/M3_Sheet.h"

namespace Match3 {

// A worksheet whose records keep the sheet's order under a text key: a later row with the same key
// replaces the earlier record in its place. A row without a key is skipped like a row that throws.
template <class Row>
class M3_KeyedSheet : public M3_Sheet {
public:
    const std::vector<Row>& Rows() const { return _rows; }
    // The record under exactly that key, or null.
    const Row* Find(const std::string& key) const {
        const auto found = _index.find(key);
        return found == _index.end() ? nullptr : &_rows[found->second];
    }

protected:
    using M3_Sheet::M3_Sheet;

    // Reads one row's record; throws for a row that cannot be used.
    virtual Row ReadRow(Root::SheetRow row) = 0;
    virtual const std::string& KeyOf(const Row& row) const = 0;
    // The column a missing key is reported under.
    virtual std::string_view KeyColumn() const = 0;

    void InternalAddRow(Root::SheetRow row) override {
        ReadRowOrSkip(row, [&] { Store(ReadRow(row)); });
    }

private:
    void Store(Row record) {
        if (KeyOf(record).empty()) {
            ReportSkippedRow("column " + std::string(KeyColumn()) + " is empty");
            return;
        }
        const auto [found, added] = _index.try_emplace(KeyOf(record), _rows.size());
        if (added) {
            _rows.push_back(std::move(record));
        } else {
            _rows[found->second] = std::move(record);
        }
    }

    std::vector<Row> _rows;
    std::unordered_map<std::string, size_t> _index;
};

}  // namespace Match3
