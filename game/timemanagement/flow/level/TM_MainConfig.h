#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"

namespace TimeManagement {

// The mode's main configuration: the levels in which no bonus can be earned.
class TM_MainConfig : public engine::Component {
public:
    // Absent (as opposed to empty) forbids bonuses everywhere.
    std::optional<std::vector<std::string>> _levelsWithoutCombos = std::vector<std::string>{};

    // False when the list is absent or holds the level id (case-sensitive).
    bool CanEarnBonus(const std::string& levelID) const;

    void fields(engine::Fields& f) override;

protected:
    // Becomes the mode's config manager's MainConfig.
    void start() override;
};

}  // namespace TimeManagement
