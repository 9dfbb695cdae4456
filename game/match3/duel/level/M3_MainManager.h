#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/event.h"
#include "game/data/modes/BaseMainManager.h"

namespace Match3 {

enum class M3_ManaType : int32_t;

// The match-3 mode's main manager: loads the mode's spreadsheet at start-up (the framework's loading),
// announces it on the hub, and then sets up the spells.
class M3_MainManager : public ::Mechanics::BaseMainManager {
public:
    // Level id -> opponent character id; nothing fills it.
    std::map<std::string, std::string> _opponentsByLevel;

    bool CanPauseGame() const override { return true; }
    engine::Routine LoadLocation() override;
    std::string GetOpponentByLevel(const std::string& levelName) const override;
    std::string GetEnvironmentByLevel(const std::string& /*levelName*/) const override { return ""; }

    // The mana type the text names as the spells read it (its name in any case, or its number); none,
    // with an error in the log, for a text that names no mana type (the caller reports where it was read).
    static std::optional<M3_ManaType> GetManaTypeEnum(std::string_view type);

    // The spells manager is set up from the loaded sheets.
    void OnConfigSpreadSheetsLoaded();

protected:
    void Init() override {}
    // The framework's loading, then ConfigSpreadSheetsLoaded on the hub.
    engine::Routine InitSpreadSheets() override;
    void start() override;

private:
    engine::Subscription _configLoaded;
};

}  // namespace Match3
