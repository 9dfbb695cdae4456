/*
 * Turns one level's column of a modifier sheet into a map from parameter to target to parsed
 * modifier. The constructor declares the columns before Fill reads the text, since the row reading
 * depends on them. Each row's name is split into parameter and target, and AddLevelModifier then
 * parses and stores the value. Problems are prompted as warnings and drop only the entry
 * concerned.
 */
#include "game/data/levels/ROOT_LevelModifiersSheet.h"

#include <utility>

#include "engine/base/text.h"
#include "game/core/debug/ROOT_DebugManager.h"
#include "game/data/economy/BalanceParameterModifier.h"

namespace Root {

namespace {

struct ModifierRow {
    std::string name;   // "param" or "param@target"
    std::string value;  // the level's modifier text
};

const SheetColumns<ModifierRow> LevelModifiersColumns{
    {"#modifier", &ModifierRow::name, parse::AsWritten, Optional},
    {LevelColumn, &ModifierRow::value, parse::Trimmed, Optional},
};

}  // namespace

ROOT_LevelModifiersSheet::ROOT_LevelModifiersSheet(const std::string& levelColumnId, std::string sheetName)
    : ROOT_Sheet(std::move(sheetName)), _levelId("#" + levelColumnId) {
    // LevelColumn in the table stands for this header, so _levelId must already carry its "#":
    // level "12_h" reads the column "#12_h".
    DeclareColumns(LevelModifiersColumns, _levelId);
}

ROOT_LevelModifiersSheet::ROOT_LevelModifiersSheet(std::string_view text, const std::string& levelColumnId,
                                                   std::string sheetName)
    : ROOT_LevelModifiersSheet(levelColumnId, std::move(sheetName)) {
    // The delegated constructor has finished by now, so the overrides that the reading calls find
    // the columns declared and the map built.
    Fill(text);
}

void ROOT_LevelModifiersSheet::OnColumnsFound(SheetRow /*header*/) {
    if (!HasColumn("#modifier"))
        ROOT_DebugManager::WarningPrompt("Missing column #modifier in LevelModifiers for: " + _levelId + ".");
    if (!HasColumn(_levelId))
        ROOT_DebugManager::WarningPrompt("Could not read LevelModifiers for level: " + _levelId + ".");
}

void ROOT_LevelModifiersSheet::InternalAddRow(SheetRow row) {
    // Both columns are optional to the sheet, so rows still arrive when one is absent and have to
    // be dropped here.
    if (!HasColumns(LevelModifiersColumns)) return;
    const auto [name, value] = ReadColumns(LevelModifiersColumns, row);
    if (!engine::contains(name, LEVEL_MODIFIER_NAME_AND_OBJECT_SEPARATOR)) {
        // An untargeted row is passed on even with an empty value, so ParseValue decides whether
        // that is accepted.
        AddLevelModifier(name, "", value, false);
        return;
    }
    const std::vector<std::string> parts = engine::split(name, LEVEL_MODIFIER_NAME_AND_OBJECT_SEPARATOR);
    // "speed@a@b" gives three parts and is refused. The name is checked before the value, so this
    // is reported even for a level that leaves the cell empty.
    if (parts.size() != 2) {
        ROOT_DebugManager::WarningPrompt("Could not parse level modifier name: " + name + " for level: " + _levelId);
        return;
    }
    // A targeted row without a value for this level is simply not used here.
    if (value.empty()) return;
    AddLevelModifier(parts[0], parts[1], value, false);
}

void ROOT_LevelModifiersSheet::AddLevelModifier(const std::string& param, const std::string& target,
                                                const std::string& value, bool allowReplacement) {
    BalanceParameterModifier modifier(param, target);
    if (!modifier.ParseValue(value)) {
        ROOT_DebugManager::WarningPrompt("Could not parse level modifier value: " + value + " for level: " + _levelId);
        return;
    }
    // Looked up only after parsing, because operator[] creates the parameter's entry and a failed
    // value must not leave an empty one behind.
    auto& targets = _levelModifiers[param];
    // Rows of the sheet come with allowReplacement false, so the first of two equal names wins.
    if (targets.contains(target) && !allowReplacement) {
        ROOT_DebugManager::WarningPrompt("Level modifier already exists: " + param + "@" + target +
                                         " for level: " + _levelId);
        return;
    }
    targets.insert_or_assign(target, std::move(modifier));
}

}  // namespace Root
