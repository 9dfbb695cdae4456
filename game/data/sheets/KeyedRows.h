#pragma once

#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Root {

// A keyed sheet's records in the sheet's order: a later record under a known key replaces the earlier
// one in its place, so that a corrected row further down wins without moving.
template <class Row>
class KeyedRows {
public:
    const std::vector<Row>& All() const { return _rows; }

    // The record under exactly that key, or null.
    const Row* Find(const std::string& key) const {
        const auto found = _index.find(key);
        return found == _index.end() ? nullptr : &_rows[found->second];
    }

    void Put(const std::string& key, Row record) {
        const auto [found, added] = _index.try_emplace(key, _rows.size());
        if (added) {
            _rows.push_back(std::move(record));
        } else {
            _rows[found->second] = std::move(record);
        }
    }

private:
    std::vector<Row> _rows;
    std::unordered_map<std::string, size_t> _index;
};

}  // namespace Root
