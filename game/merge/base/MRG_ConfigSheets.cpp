/*
 * Reads the merge mode's worksheets from text into typed records and answers lookups on them. Each
 * sheet has a column table that serves three purposes: declaring the columns, checking that they
 * are present and filling the text fields. Its constructor declares the columns and then fills the
 * sheet, with ReadRow turning each row into a record. Numeric cells are parsed in ReadRow, where a
 * bad one is reported and replaced by a default so that the row is kept. The piece sheet also
 * answers questions about chains, all of which rest on finding the row exactly one level up.
 */
#include "game/merge/base/MRG_ConfigSheets.h"

#include <cmath>
#include <limits>
#include <optional>
#include <utility>

#include "engine/base/log.h"
#include "engine/base/numbers.h"
#include "engine/base/text.h"

namespace Merge {

namespace {

using Root::Required;
using Root::SheetColumns;
namespace parse = Root::parse;

using Piece = MRG_PiecesSheetData;
using Producer = MRG_ProductablePiecesSheetData;
using Orb = MRG_EnergyOrbSheetData;
using Coin = MRG_CoinSheetData;
using Hierarchy = MRG_HierarchiesSheetData;

// The numeric columns are only found: each sheet reads them itself, so that a bad cell can be
// reported with its row.
const SheetColumns<Piece> PieceColumns{
    {"#id", &Piece::id, parse::Text},
    {"#name", &Piece::name, parse::Text},
    {"#description", &Piece::description, parse::Text},
    {"#type", &Piece::type, parse::Text},
    {"#hierarchy", &Piece::hierarchy, parse::Text},
    {"#hierarchyLvl", Required},
    {"#exceptionalMerge", &Piece::exceptionalMerge, parse::Text},
    {"#softFailPrice", &Piece::softFailPrice, parse::Text},
};

const SheetColumns<Producer> ProducerColumns{
    {"#id", &Producer::id, parse::Text},
    {"#itemsToProduct", &Producer::itemsToProduct, parse::Words},
    {"#produceDuration", Required},
    {"#amount", &Producer::amount, parse::Text},
    {"#lifes", Required},
};

const SheetColumns<Orb> OrbColumns{
    {"#id", &Orb::id, parse::Text},
    {"#amount", Required},
};

const SheetColumns<Coin> CoinColumns{
    {"#id", &Coin::id, parse::Text},
    {"#amount", Required},
};

const SheetColumns<Hierarchy> HierarchyColumns{
    {"#hierarchy", &Hierarchy::hierarchy, parse::Text},
    {"#displayName", &Hierarchy::displayName, parse::Text},
    {"#labelColor", &Hierarchy::labelColor, parse::Text},
    {"#art", &Hierarchy::art, parse::Text},
};

// A finite decimal with "." whatever the process locale; none otherwise. A comma is refused rather
// than read as a thousands separator: "1,5" written in a comma culture must not become 15 seconds.
std::optional<float> parseDuration(std::string_view cell) {
    if (cell.find(',') != std::string_view::npos) return std::nullopt;
    const std::optional<float> value = engine::parseFloat32Invariant(cell);
    // Text that parses to infinity or NaN is refused too, so "1.5" gives 1.5 while a non-finite
    // value counts as a bad cell.
    if (!value || !std::isfinite(*value)) return std::nullopt;
    return value;
}

// Type and hierarchy together name a chain, and both must match; the level is left to the caller.
bool sameChain(const Piece& row, const std::string& type, const std::string& hierarchy) {
    return engine::equalsIgnoreCase(row.type, type) && engine::equalsIgnoreCase(row.hierarchy, hierarchy);
}

}  // namespace

// Pieces

MRG_PiecesSheet::MRG_PiecesSheet(std::string_view text, std::string sheetName)
    : MRG_KeyedSheet(std::move(sheetName), "Couldn't read PiecesSheet row (", "#id") {
    // Fill is called here and not in the base constructor because reading a row needs this class's
    // overrides, which virtual calls cannot reach while the base is still being built. The columns
    // must be declared before it. The other sheets follow the same pattern.
    DeclareColumns(PieceColumns);
    Fill(text);
}

bool MRG_PiecesSheet::HasRequiredColumns() const { return HasColumns(PieceColumns); }

// ReadColumns fills the text fields, then the level is parsed from the raw cell. An empty level
// cell is reported like any other unreadable one, and the piece stays in the sheet at the default
// level.
MRG_PiecesSheetData MRG_PiecesSheet::ReadRow(Root::SheetRow row) {
    Piece piece = ReadColumns(PieceColumns, row);
    const std::string level = Cell(row, "#hierarchyLvl");
    const std::optional<int> parsed = engine::parseInt(level);
    if (!parsed) ReportCell("#hierarchyLvl", level, "read as " + std::to_string(Piece::DEFAULT_HIERARCHY_LEVEL));
    piece.hierarchyLvl = parsed.value_or(Piece::DEFAULT_HIERARCHY_LEVEL);
    return piece;
}

// The piece sheet is the only one here that overrides this hook, logging a skipped row as an
// error.
void MRG_PiecesSheet::OnRowSkipped(const std::string& rowNumber) const {
    engine::log::error("Couldn't read PiecesSheet row (" + rowNumber + ")");
}

const MRG_PiecesSheetData* MRG_PiecesSheet::GetMergePiecesSheetDataById(const std::string& id) const {
    return Find(id);
}

const MRG_PiecesSheetData* MRG_PiecesSheet::GetMergePiecesSheetDataByTypeAndHierarchy(const std::string& type,
                                                                                     const std::string& hierarchy,
                                                                                     int hierarchyLvl) const {
    // The level is compared first, so the two text comparisons run only for rows at that level.
    return FindFirst(
        [&](const Piece& row) { return row.hierarchyLvl == hierarchyLvl && sameChain(row, type, hierarchy); });
}

// In a chain with levels 1 to 3, level 2 gives the row of level 3, and level 3 gives its own row
// again. Callers that must tell a real step up from the end of the chain can ask
// IsLastInHierarchy.
const MRG_PiecesSheetData* MRG_PiecesSheet::GetNextPieceInHierarchy(const std::string& type,
                                                                    const std::string& hierarchy,
                                                                    int hierarchyLvl) const {
    const int level = HasLevelAbove(type, hierarchy, hierarchyLvl) ? hierarchyLvl + 1 : hierarchyLvl;
    return GetMergePiecesSheetDataByTypeAndHierarchy(type, hierarchy, level);
}

// Returns only the number and does not check that the given level has a row: for an unknown chain,
// 5 stays 5.
int MRG_PiecesSheet::GetNextHierarchyLevel(const std::string& type, const std::string& hierarchy,
                                           int hierarchyLvl) const {
    return HasLevelAbove(type, hierarchy, hierarchyLvl) ? hierarchyLvl + 1 : hierarchyLvl;
}

// Level 0 gives false even when the chain has no level 1. Any other level without a row above it
// gives true, including one beyond the chain: 7 in a chain that ends at 3.
bool MRG_PiecesSheet::IsLastInHierarchy(const std::string& type, const std::string& hierarchy,
                                        int hierarchyLvl) const {
    return hierarchyLvl != 0 && !HasLevelAbove(type, hierarchy, hierarchyLvl);
}

// The limit is tested first because adding 1 to the largest int would overflow, which is
// undefined. Only the very next level is looked up, so in a chain with levels 1, 2 and 4, level 2
// has nothing above it.
bool MRG_PiecesSheet::HasLevelAbove(const std::string& type, const std::string& hierarchy, int hierarchyLvl) const {
    return hierarchyLvl < std::numeric_limits<int>::max() &&
           GetMergePiecesSheetDataByTypeAndHierarchy(type, hierarchy, hierarchyLvl + 1) != nullptr;
}

// The null test comes first, so the result of a failed lookup can be passed straight in.
bool MRG_PiecesSheet::IsLastInHierarchy(const MRG_PiecesSheetData* piece) const {
    return piece && IsLastInHierarchy(piece->type, piece->hierarchy, piece->hierarchyLvl);
}

// Productable

MRG_ProductablePiecesSheet::MRG_ProductablePiecesSheet(std::string_view text, std::string sheetName)
    : MRG_KeyedSheet(std::move(sheetName), "Couldn't read ProductableSheet row (", "#id") {
    DeclareColumns(ProducerColumns);
    Fill(text);
}

bool MRG_ProductablePiecesSheet::HasRequiredColumns() const { return HasColumns(ProducerColumns); }

// Duration and lives are optional cells: left empty, they take their defaults without a report. A
// filled cell that cannot be read is reported and gets the same default, so a duration of "1,5" is
// reported and becomes 0.
MRG_ProductablePiecesSheetData MRG_ProductablePiecesSheet::ReadRow(Root::SheetRow row) {
    Producer producer = ReadColumns(ProducerColumns, row);
    const std::string duration = Cell(row, "#produceDuration");
    const std::optional<float> seconds = parseDuration(duration);
    if (!seconds && !duration.empty()) ReportCell("#produceDuration", duration, "read as 0");
    producer.produceDuration = seconds.value_or(0.0f);
    // An empty lives cell is the usual way to say endless: no warning for it.
    const std::string lives = Cell(row, "#lifes");
    const std::optional<int> parsed = engine::parseInt(lives);
    // Only a filled cell gets here, for example "x", and it ends up with the same lives as an
    // empty one.
    if (!parsed && !lives.empty())
        ReportCell("#lifes", lives, "read as " + std::to_string(Producer::DEFAULT_LIFES_AMOUNT));
    producer.lives = parsed.value_or(Producer::DEFAULT_LIFES_AMOUNT);
    return producer;
}

// EnergyOrb

MRG_EnergyOrbSheet::MRG_EnergyOrbSheet(std::string_view text, std::string sheetName)
    : MRG_KeyedSheet(std::move(sheetName), "Couldn't read EnergyOrb row (", "#id") {
    DeclareColumns(OrbColumns);
    Fill(text);
}

bool MRG_EnergyOrbSheet::HasRequiredColumns() const { return HasColumns(OrbColumns); }

// Unlike a producer's cells, an orb's amount is expected to be filled: an empty cell is reported
// too, and the orb is kept with 0 energy.
MRG_EnergyOrbSheetData MRG_EnergyOrbSheet::ReadRow(Root::SheetRow row) {
    Orb orb = ReadColumns(OrbColumns, row);
    const std::string amount = Cell(row, "#amount");
    const std::optional<int> parsed = engine::parseInt(amount);
    if (!parsed) ReportCell("#amount", amount, "read as 0");
    orb.amount = parsed.value_or(0);
    return orb;
}

// Coin

MRG_CoinSheet::MRG_CoinSheet(std::string_view text, std::string sheetName)
    : MRG_KeyedSheet(std::move(sheetName), "Couldn't read CoinSheet row (", "#id") {
    DeclareColumns(CoinColumns);
    Fill(text);
}

bool MRG_CoinSheet::HasRequiredColumns() const { return HasColumns(CoinColumns); }

MRG_CoinSheetData MRG_CoinSheet::ReadRow(Root::SheetRow row) {
    Coin coin = ReadColumns(CoinColumns, row);
    const std::string amount = Cell(row, "#amount");
    // "-0" reads as a valid unsigned; any other negative number is no coin worth.
    const std::optional<uint32_t> parsed = engine::parseUInt32(amount);
    // A cell such as "-5" fails the unsigned parse, so it is reported and the coin is kept with a
    // worth of 0 instead of wrapping round to a huge number.
    if (!parsed) ReportCell("#amount", amount, "read as 0");
    coin.amount = parsed.value_or(0);
    return coin;
}

// Hierarchies

MRG_HierarchiesSheet::MRG_HierarchiesSheet(std::string_view text, std::string sheetName)
    : MRG_KeyedSheet(std::move(sheetName), "Couldn't read Hierarchies row (", "#hierarchy") {
    DeclareColumns(HierarchyColumns);
    Fill(text);
}

bool MRG_HierarchiesSheet::HasRequiredColumns() const { return HasColumns(HierarchyColumns); }

// All of these columns are text, so there is no cell to parse or report separately.
MRG_HierarchiesSheetData MRG_HierarchiesSheet::ReadRow(Root::SheetRow row) {
    return ReadColumns(HierarchyColumns, row);
}

// Scans the rows instead of using the exact key lookup, so that "forest" also finds a row named
// "Forest".
const MRG_HierarchiesSheetData* MRG_HierarchiesSheet::GetPieceByHierarchy(const std::string& hierarchy) const {
    return FindFirst([&](const Hierarchy& row) { return engine::equalsIgnoreCase(row.hierarchy, hierarchy); });
}

}  // namespace Merge
