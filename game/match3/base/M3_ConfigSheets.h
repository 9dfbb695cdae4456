#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/match3/base/M3_KeyedSheet.h"
#include "game/match3/base/M3_SheetData.h"

// The worksheets of the mode's configuration spreadsheet ("M3_Config"). Each is read from a sheet file's
// text under its display name; its records keep the sheet's order. Column names match exactly, cells
// are read with their white space reduced. A missing column is a "Missing column" sheet error, which
// marks the sheet invalid, and then no row is read.
namespace Match3 {

// The player's characters by level, keyed by "#id" + "_" + "#Level".
class M3_CharactersSheet final : public M3_KeyedSheet<M3_CharactersSheetData> {
public:
    M3_CharactersSheet(std::string_view text, std::string sheetName);

protected:
    M3_CharactersSheetData ReadRow(Root::SheetRow row) override;
    const std::string& KeyOf(const M3_CharactersSheetData& row) const override { return row.id; }
    std::string_view KeyColumn() const override { return "#id"; }
    void CheckContent() override;
};

// The computer opponents by level, with their kind, mana per turn and spells; keyed as the characters.
class M3_OpponentsSheet final : public M3_KeyedSheet<M3_OpponentsSheetData> {
public:
    M3_OpponentsSheet(std::string_view text, std::string sheetName);

protected:
    M3_OpponentsSheetData ReadRow(Root::SheetRow row) override;
    const std::string& KeyOf(const M3_OpponentsSheetData& row) const override { return row.id; }
    std::string_view KeyColumn() const override { return "#id"; }
    void CheckContent() override;
};

// Every spell: its name, type, arguments, mana cost and tags, keyed by "#id".
class M3_SpellsSheet final : public M3_KeyedSheet<M3_SpellsSheetData> {
public:
    M3_SpellsSheet(std::string_view text, std::string sheetName);

protected:
    M3_SpellsSheetData ReadRow(Root::SheetRow row) override;
    const std::string& KeyOf(const M3_SpellsSheetData& row) const override { return row.id; }
    std::string_view KeyColumn() const override { return "#id"; }
};

// The piece kinds' names and descriptions, keyed by "#id", which names the kind.
class M3_TilesSheet final : public M3_KeyedSheet<M3_TilesSheetData> {
public:
    M3_TilesSheet(std::string_view text, std::string sheetName);

protected:
    M3_TilesSheetData ReadRow(Root::SheetRow row) override;
    const std::string& KeyOf(const M3_TilesSheetData& row) const override { return row.id; }
    std::string_view KeyColumn() const override { return "#id"; }
};

// The equipment items: one row per spell an item grants, the rows of one item kept together under its id
// in sheet order. Every header column besides the declared ones is a character class column. Each item
// becomes a resource of the player (tagged with its type) once the rows are in.
class M3_InventoryItemsSheet final : public M3_Sheet {
public:
    using Item = std::pair<std::string, std::vector<InventoryItemsSheetData>>;

    M3_InventoryItemsSheet(std::string_view text, std::string sheetName);

    // The items in the order of their first row.
    const std::vector<Item>& Rows() const { return _items; }
    // The rows of that item, or null.
    const std::vector<InventoryItemsSheetData>* Find(const std::string& id) const;
    // Character class column name (with its "#") to its header index.
    const std::map<std::string, int>& CharactersClasses() const { return _charactersClasses; }

    // One sheet error naming every item with more than one passive or more than one active spell;
    // nothing when all items are sound.
    void ValidateItemsSpells(const M3_SpellsSheet& spells);
    // No item is granted by a level: always none, not compatible.
    std::string GetItemToGainByLevelId(const std::string& levelID, bool& isCompatible) const;

    void OnAddingRowsFinished() override;

protected:
    void OnColumnsFound(Root::SheetRow header) override;
    void InternalAddRow(Root::SheetRow row) override;
    void CheckContent() override;

private:
    InventoryItemsSheetData ReadRow(Root::SheetRow row) const;
    void Store(InventoryItemsSheetData row);

    std::vector<Item> _items;
    std::map<std::string, int> _charactersClasses;
};

}  // namespace Match3
