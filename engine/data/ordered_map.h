#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/data/field_codecs.h"

namespace engine {

// A map that keeps its entries in insertion order (the order of a file's rows, of a saved object's
// members). Lookups go through a key index; erasing is linear.
template <class K, class V>
class OrderedMap {
public:
    using value_type = std::pair<K, V>;
    using iterator = typename std::vector<value_type>::iterator;
    using const_iterator = typename std::vector<value_type>::const_iterator;

    size_t size() const { return m_entries.size(); }
    bool empty() const { return m_entries.empty(); }
    bool contains(const K& key) const { return m_index.count(key) != 0; }

    // nullptr when the key is missing.
    V* find(const K& key) {
        auto found = m_index.find(key);
        return found == m_index.end() ? nullptr : &m_entries[found->second].second;
    }
    const V* find(const K& key) const {
        auto found = m_index.find(key);
        return found == m_index.end() ? nullptr : &m_entries[found->second].second;
    }

    // The value of the key; a missing key is appended with a default value.
    V& operator[](const K& key) {
        if (V* existing = find(key)) return *existing;
        return append(key, V{});
    }
    // Replaces the value in place, or appends the key at the end.
    V& insert_or_assign(const K& key, V value) {
        if (V* existing = find(key)) return *existing = std::move(value);
        return append(key, std::move(value));
    }
    // True when the key was there.
    bool erase(const K& key) {
        auto found = m_index.find(key);
        if (found == m_index.end()) return false;
        m_entries.erase(m_entries.begin() + static_cast<std::ptrdiff_t>(found->second));
        reindex();
        return true;
    }
    void clear() {
        m_entries.clear();
        m_index.clear();
    }

    // Entries in insertion order; front and back need a non-empty map.
    const value_type& front() const { return m_entries.front(); }
    const value_type& back() const { return m_entries.back(); }
    iterator begin() { return m_entries.begin(); }
    iterator end() { return m_entries.end(); }
    const_iterator begin() const { return m_entries.begin(); }
    const_iterator end() const { return m_entries.end(); }

    // Same keys and values in the same order.
    bool operator==(const OrderedMap& other) const { return m_entries == other.m_entries; }

private:
    V& append(const K& key, V value) {
        m_index.emplace(key, m_entries.size());
        m_entries.emplace_back(key, std::move(value));
        return m_entries.back().second;
    }
    void reindex() {
        m_index.clear();
        for (size_t i = 0; i < m_entries.size(); ++i) m_index.emplace(m_entries[i].first, i);
    }

    std::vector<value_type> m_entries;
    std::map<K, size_t> m_index;
};

// An object whose members follow the map's order; reading keeps the text's member order.
template <class K, class V>
struct FieldCodec<OrderedMap<K, V>> : detail::KeyedCodec<OrderedMap<K, V>, K, V> {};

}  // namespace engine
