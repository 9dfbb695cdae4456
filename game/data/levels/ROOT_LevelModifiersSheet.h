#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/data/economy/BalanceParameterModifier.h"
#include "game/data/economy/IBalanceManager.h"
#include "game/data/sheets/ROOT_Sheet.h"

namespace Root {

// One level's column of a location's "LevelModifiers" sheet: a modifier text per parameter, or per
// parameter and target object ("param@target").
class ROOT_LevelModifiersSheet final : public ROOT_Sheet {
public:
    static constexpr char LEVEL_MODIFIER_NAME_AND_OBJECT_SEPARATOR = '@';

    // levelColumnId: the level number and flags part ("12", "12_h"); the column is headed "#" + it.
    ROOT_LevelModifiersSheet(const std::string& levelColumnId, std::string sheetName);
    // Built and read from a sheet file's text.
    ROOT_LevelModifiersSheet(std::string_view text, const std::string& levelColumnId, std::string sheetName);

    // Parameter -> target ("" for all) -> modifier.
    Mechanics::BalanceParameterModifiers& LevelModifiers() { return _levelModifiers; }
    const Mechanics::BalanceParameterModifiers& LevelModifiers() const { return _levelModifiers; }

    // Stores the parsed modifier; an unreadable value, or an existing entry without allowReplacement,
    // is warned about and stores nothing.
    void AddLevelModifier(const std::string& param, const std::string& target, const std::string& value,
                          bool allowReplacement);

protected:
    // Without "#modifier" or the level's column nothing is read, after a prompt.
    void OnColumnsFound(SheetRow header) override;
    void InternalAddRow(SheetRow row) override;

private:
    std::string _levelId;
    Mechanics::BalanceParameterModifiers _levelModifiers;
};

}  // namespace Root
