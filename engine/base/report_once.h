#pragma once

#include <set>
#include <string>
#include <string_view>

namespace engine::detail {

// Remembers which names were already reported, so a bad name read every frame logs one line.
class ReportOnce {
public:
    // True the first time a name is seen.
    bool first(std::string_view name) { return m_seen.emplace(name).second; }
    void clear() { m_seen.clear(); }

private:
    std::set<std::string, std::less<>> m_seen;
};

}  // namespace engine::detail
