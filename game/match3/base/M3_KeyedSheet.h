#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/data/sheets/KeyedRows.h"
#include "game/match3/base/M3_Sheet.h"

namespace Match3 {

// A worksheet whose records keep the sheet's order under a text key: a later row with the same key
// replaces the earlier record in its place. A row without a key is skipped like a row that throws.
template <class Row>
class M3_KeyedSheet : public M3_Sheet {
public:
    const std::vector<Row>& Rows() const { return _records.All(); }
    // The record under exactly that key, or null.
    const Row* Find(const std::string& key) const { return _records.Find(key); }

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
        const std::string key = KeyOf(record);
        _records.Put(key, std::move(record));
    }

    Root::KeyedRows<Row> _records;
};

}  // namespace Match3
