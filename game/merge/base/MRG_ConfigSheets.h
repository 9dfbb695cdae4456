#pragma once

#include <string>
#include <string_view>

#include "game/merge/base/MRG_KeyedSheet.h"
#include "game/merge/base/MRG_SheetData.h"

// The worksheets of the mode's configuration document. Each is read from a sheet file's text; its
// records keep the sheet's order, a repeated key replaces the earlier record in place, and every
// lookup returns the first match in that order.
namespace Merge {

// Every piece id with its kind and its place in a chain.
class MRG_PiecesSheet final : public MRG_KeyedSheet<MRG_PiecesSheetData> {
public:
    MRG_PiecesSheet(std::string_view text, std::string sheetName);

    // The row of exactly that id, or null.
    const MRG_PiecesSheetData* GetMergePiecesSheetDataById(const std::string& id) const;
    // The row of that type and hierarchy (ignoring case) at exactly that level, or null.
    const MRG_PiecesSheetData* GetMergePiecesSheetDataByTypeAndHierarchy(const std::string& type,
                                                                        const std::string& hierarchy,
                                                                        int hierarchyLvl) const;
    // The row one level up, else the row at the level itself (which may be none too).
    const MRG_PiecesSheetData* GetNextPieceInHierarchy(const std::string& type, const std::string& hierarchy,
                                                       int hierarchyLvl) const;
    // hierarchyLvl + 1 when that level has a row, else hierarchyLvl.
    int GetNextHierarchyLevel(const std::string& type, const std::string& hierarchy, int hierarchyLvl) const;
    // No row one level up; never at level 0.
    bool IsLastInHierarchy(const std::string& type, const std::string& hierarchy, int hierarchyLvl) const;
    // The same for a piece's record; false without one.
    bool IsLastInHierarchy(const MRG_PiecesSheetData* piece) const;

protected:
    MRG_PiecesSheetData ReadRow(Root::SheetRow row) override;
    const std::string& KeyOf(const MRG_PiecesSheetData& row) const override { return row.id; }
    bool HasRequiredColumns() const override;
    void OnRowSkipped(const std::string& rowNumber) const override;

private:
    // A row of the same chain one level up exists.
    bool HasLevelAbove(const std::string& type, const std::string& hierarchy, int hierarchyLvl) const;
};

// What each producing piece makes, how long it takes and how often it can.
class MRG_ProductablePiecesSheet final : public MRG_KeyedSheet<MRG_ProductablePiecesSheetData> {
public:
    MRG_ProductablePiecesSheet(std::string_view text, std::string sheetName);

    const MRG_ProductablePiecesSheetData* GetPieceById(const std::string& id) const { return Find(id); }

protected:
    MRG_ProductablePiecesSheetData ReadRow(Root::SheetRow row) override;
    const std::string& KeyOf(const MRG_ProductablePiecesSheetData& row) const override { return row.id; }
    bool HasRequiredColumns() const override;
};

// The energy each orb piece gives.
class MRG_EnergyOrbSheet final : public MRG_KeyedSheet<MRG_EnergyOrbSheetData> {
public:
    MRG_EnergyOrbSheet(std::string_view text, std::string sheetName);

    const MRG_EnergyOrbSheetData* GetPieceById(const std::string& id) const { return Find(id); }

protected:
    MRG_EnergyOrbSheetData ReadRow(Root::SheetRow row) override;
    const std::string& KeyOf(const MRG_EnergyOrbSheetData& row) const override { return row.id; }
    bool HasRequiredColumns() const override;
};

// The coins each coin piece is worth.
class MRG_CoinSheet final : public MRG_KeyedSheet<MRG_CoinSheetData> {
public:
    MRG_CoinSheet(std::string_view text, std::string sheetName);

    const MRG_CoinSheetData* GetPieceById(const std::string& id) const { return Find(id); }

protected:
    MRG_CoinSheetData ReadRow(Root::SheetRow row) override;
    const std::string& KeyOf(const MRG_CoinSheetData& row) const override { return row.id; }
    bool HasRequiredColumns() const override;
};

// How the diary shows each chain.
class MRG_HierarchiesSheet final : public MRG_KeyedSheet<MRG_HierarchiesSheetData> {
public:
    MRG_HierarchiesSheet(std::string_view text, std::string sheetName);

    // The first row of that hierarchy, ignoring case, or null.
    const MRG_HierarchiesSheetData* GetPieceByHierarchy(const std::string& hierarchy) const;

protected:
    MRG_HierarchiesSheetData ReadRow(Root::SheetRow row) override;
    const std::string& KeyOf(const MRG_HierarchiesSheetData& row) const override { return row.hierarchy; }
    bool HasRequiredColumns() const override;
};

}  // namespace Merge
