/*
 * Turns the text of the configuration worksheets into typed records. Each constructor declares its
 * columns and then calls Fill, which drives the sheet's overrides for the header, the rows and the
 * closing checks. A helper that throws drops the whole row, while milder problems are reported and
 * the row is kept with a substitute value. Inventory rows are gathered by item id, offered to the
 * resources manager once reading ends, and can be checked against the spells sheet afterwards,
 * which must be filled by then.
 */
#include "game/match3/base/M3_ConfigSheets.h"

#include <memory>
#include <optional>
#include <set>
#include <stdexcept>

#include "engine/base/numbers.h"
#include "engine/base/text.h"
#include "game/core/debug/ROOT_DebugManager.h"
#include "game/core/managers/Managers.h"
#include "game/data/economy/ROOT_ResourcesManager.h"
#include "game/data/economy/ROOT_ResourcesSource.h"
#include "game/data/sheets/SheetReader.h"
#include "game/match3/base/M3_TilesFactory.h"

namespace Match3 {

namespace {

using Root::Required;
using Root::SheetColumns;

using Character = M3_CharactersSheetData;
using Opponent = M3_OpponentsSheetData;

// Every column is only found: the sheets read and check each cell themselves.
const SheetColumns<Character> CharacterColumns{
    {"#id", Required},           {"#Level", Required},       {"#HP", Required},
    {"#FireMaxValue", Required}, {"#IceMaxValue", Required}, {"#maxChaos", Required},
    {"#maxSun", Required},       {"#maxMoon", Required},     {"#maxStar", Required},
};

// An opponent's columns besides the characters' ones.
const SheetColumns<Opponent> OpponentColumns{
    {"#aiType", Required}, {"#aiManaGainPerTurn", Required}, {"#Spell1", Required},
    {"#Spell2", Required}, {"#Spell3", Required},            {"#Spell4", Required},
};

const SheetColumns<M3_SpellsSheetData> SpellColumns{
    {"#id", Required},          {"#name", Required}, {"#description", Required}, {"#cost", Required},
    {"#spellTypeId", Required}, {"#args", Required}, {"#tags", Required},        {"#passive", Required},
};

const SheetColumns<M3_TilesSheetData> TileColumns{
    {"#id", Required},
    {"#name", Required},
    {"#description", Required},
};

// This list also decides what is not a character class: OnColumnsFound takes any other "#" column
// for one, so a new item column has to be added here as well as read in ReadRow.
const SheetColumns<InventoryItemsSheetData> ItemColumns{
    {"#id", Required},        {"#itemType", Required},  {"#toggleItems", Required},
    {"#spellName", Required}, {"#twoHanded", Required}, {"#incompatibleItemPrice", Required},
};

constexpr const char* CharactersRowError = "Couldn't read Characters Sheet row (";

// A row's text or a throw that skips the row, naming the column and the cell.
std::string M3SheetsRequired(const std::string& cell, std::string_view column) {
    if (cell.empty()) throw std::runtime_error("column " + std::string(column) + " is empty");
    return cell;
}

// Parsing only validates; the record keeps the cell's text. A "0" passes as a maximum but is
// refused as health, which must be at least 1.
std::string M3SheetsNumber(const std::string& cell, std::string_view column, bool isHealth) {
    if (isHealth) {
        const std::optional<int32_t> hp = engine::parseInt(cell);
        if (hp && *hp >= 1) return cell;
    } else if (engine::parseUInt32(cell)) {
        return cell;
    }
    const std::string expected = isHealth ? "is not a whole number from 1" : "is not an unsigned whole number";
    throw std::runtime_error("column " + std::string(column) + ": \"" + cell + "\" " + expected);
}

// The columns the two duellist sheets share; cell gives a column's reduced cell. A character that
// could not fight (no health, an unreadable maximum) is no row at all.
template <class Cell>
void M3SheetsReadCharacter(const Cell& cell, Character& into) {
    // Id "knight" with level "3" gives the key "knight_3". Both parts are required, so a key with
    // a blank half cannot arise. A throw further down leaves the record half filled, which does no
    // harm because the callers pass a local that is then discarded.
    into.id = M3SheetsRequired(cell("#id"), "#id") + "_" + M3SheetsRequired(cell("#Level"), "#Level");
    into.hp = M3SheetsNumber(cell("#HP"), "#HP", true);
    into.fireMaxValue = M3SheetsNumber(cell("#FireMaxValue"), "#FireMaxValue", false);
    into.iceMaxValue = M3SheetsNumber(cell("#IceMaxValue"), "#IceMaxValue", false);
    into.maxChaos = M3SheetsNumber(cell("#maxChaos"), "#maxChaos", false);
    into.maxSun = M3SheetsNumber(cell("#maxSun"), "#maxSun", false);
    into.maxMoon = M3SheetsNumber(cell("#maxMoon"), "#maxMoon", false);
    into.maxStar = M3SheetsNumber(cell("#maxStar"), "#maxStar", false);
}

// Both duellist sheets share this warning, so its text says "Characters" for the opponents too.
void M3SheetsWarnWhenEmpty(bool empty) {
    if (empty) Root::ROOT_DebugManager::Warn("Unable to read data from Characters Sheet");
}

}  // namespace

// Characters

M3_CharactersSheet::M3_CharactersSheet(std::string_view text, std::string sheetName)
    : M3_KeyedSheet(std::move(sheetName), CharactersRowError, SkipLog::Info) {
    // Columns must be declared before Fill, which reads the text against them. Fill is called from
    // this constructor's body because virtual calls made while a base is still being constructed
    // would not reach the overrides of this class.
    DeclareColumns(CharacterColumns);
    Fill(text);
}

M3_CharactersSheetData M3_CharactersSheet::ReadRow(Root::SheetRow row) {
    Character character;
    // Cell belongs to the sheet, so the lambda lends it to the free helper that both duellist
    // sheets use.
    M3SheetsReadCharacter([&](std::string_view column) { return Cell(row, column); }, character);
    return character;
}

void M3_CharactersSheet::CheckContent() { M3SheetsWarnWhenEmpty(Rows().empty()); }

// Opponents

M3_OpponentsSheet::M3_OpponentsSheet(std::string_view text, std::string sheetName)
    : M3_KeyedSheet(std::move(sheetName), CharactersRowError, SkipLog::Info) {
    // The two lists add up: the nine shared columns and the six opponent ones must all be in the
    // header.
    DeclareColumns(CharacterColumns);
    DeclareColumns(OpponentColumns);
    Fill(text);
}

M3_OpponentsSheetData M3_OpponentsSheet::ReadRow(Root::SheetRow row) {
    Opponent opponent;
    // The opponent is passed as a character, so its record type has to stay derived from the
    // character's. A bad shared cell throws here, before any opponent column is read.
    M3SheetsReadCharacter([&](std::string_view column) { return Cell(row, column); }, opponent);
    // The kind and the spell names are taken as they stand; a blank one does not drop the row
    // here.
    opponent.aiType = Cell(row, "#aiType");
    opponent.aiManaGainPerTurn = ManaStrings(row, "#aiManaGainPerTurn");
    opponent.spell1 = Cell(row, "#Spell1");
    opponent.spell2 = Cell(row, "#Spell2");
    opponent.spell3 = Cell(row, "#Spell3");
    opponent.spell4 = Cell(row, "#Spell4");
    return opponent;
}

void M3_OpponentsSheet::CheckContent() { M3SheetsWarnWhenEmpty(Rows().empty()); }

// Spells

M3_SpellsSheet::M3_SpellsSheet(std::string_view text, std::string sheetName)
    : M3_KeyedSheet(std::move(sheetName), "Couldn't read PiecesSheet row (", SkipLog::Error) {
    DeclareColumns(SpellColumns);
    Fill(text);
}

M3_SpellsSheetData M3_SpellsSheet::ReadRow(Root::SheetRow row) {
    M3_SpellsSheetData spell;
    spell.id = Cell(row, "#id");
    spell.name = Cell(row, "#name");
    spell.description = Cell(row, "#description");
    spell.cost = ManaStrings(row, "#cost");
    spell.spellTypeId = Cell(row, "#spellTypeId");
    spell.args = Root::SheetReader::BuildArrayOfStrings(row, ColumnPosition("#args"));
    spell.tags = Root::SheetReader::BuildArrayOfStrings(row, ColumnPosition("#tags"));
    spell.passive = Flag(row, "#passive");
    return spell;
}

// Tiles

M3_TilesSheet::M3_TilesSheet(std::string_view text, std::string sheetName)
    : M3_KeyedSheet(std::move(sheetName), "Couldn't read Tiles Sheet row (", SkipLog::Error) {
    DeclareColumns(TileColumns);
    Fill(text);
}

// A tile of no known kind keeps its row (its texts may still be shown) and never spawns.
M3_TilesSheetData M3_TilesSheet::ReadRow(Root::SheetRow row) {
    M3_TilesSheetData tile;
    tile.id = Cell(row, "#id");
    tile.name = Cell(row, "#name");
    tile.description = Cell(row, "#description");
    // A blank id returns before the kind lookup, so it is not reported as an unknown kind as well.
    if (tile.id.empty()) return tile;
    const std::optional<M3_NodeTypeEnum> kind = M3_TilesFactory::TryGetObjectTypeEnum(tile.id);
    // Reported rather than thrown, since a throw would drop the row together with its name and
    // description.
    if (!kind) ReportCellError("#id", M3_TilesFactory::NodeTypeError(tile.id) + "\nread as None", "");
    tile.type = kind.value_or(M3_NodeTypeEnum::None);
    return tile;
}

// InventoryItems

bool InventoryItemsSheetData::IsPassive(const M3_SpellsSheet& spells) const {
    // A spell name the sheet does not know counts as not passive, so ValidateItemsSpells lists it
    // among the active ones.
    const M3_SpellsSheetData* spell = spells.Find(spellName);
    return spell && spell->passive;
}

M3_InventoryItemsSheet::M3_InventoryItemsSheet(std::string_view text, std::string sheetName)
    : M3_Sheet(std::move(sheetName), "Couldn't read LevelSheet row (", SkipLog::None) {
    DeclareColumns(ItemColumns);
    Fill(text);
}

// Scans the items one by one for an exact id. The pointer leads into _items and may dangle once
// another item is stored; the vector it points to holds at least one row, as Store creates no item
// without one.
const std::vector<InventoryItemsSheetData>* M3_InventoryItemsSheet::Find(const std::string& id) const {
    for (const Item& item : _items) {
        if (item.first == id) return &item.second;
    }
    return nullptr;
}

// The class columns are whatever else the header names with a "#": the classes are content.
void M3_InventoryItemsSheet::OnColumnsFound(Root::SheetRow header) {
    _charactersClasses.clear();
    for (int ix = 0; ix < static_cast<int>(header.size()); ++ix) {
        const std::string name = Root::SheetReader::ReduceWhiteSpaces(header[static_cast<size_t>(ix)]);
        // With "#mage" in the eighth column, the map gets "#mage" with index 7. A bare "#", a name
        // without "#" and a declared column are passed over, and of two equal names the later
        // index wins.
        if (name.size() > 1 && name.starts_with('#') && !IsDeclaredColumn(name)) _charactersClasses[name] = ix;
    }
    // At least one class column is needed, and having none is logged like any other missing
    // column.
    if (_charactersClasses.empty()) LogSheetError("Missing column", "a character class column");
}

// ReadRow finishes before Store begins, so a row that throws leaves the stored items untouched.
void M3_InventoryItemsSheet::InternalAddRow(Root::SheetRow row) {
    ReadRowOrSkip(row, [&] { Store(ReadRow(row)); });
}

// Only a blank id drops an item row here; the other cells are read leniently.
InventoryItemsSheetData M3_InventoryItemsSheet::ReadRow(Root::SheetRow row) const {
    InventoryItemsSheetData item;
    item.id = M3SheetsRequired(Cell(row, "#id"), "#id");
    item.itemType = Cell(row, "#itemType");
    item.toggleItems = Root::SheetReader::BuildArrayOfStrings(row, ColumnPosition("#toggleItems"));
    item.spellName = Cell(row, "#spellName");
    item.twoHanded = Flag(row, "#twoHanded");
    const std::string price = Cell(row, "#incompatibleItemPrice");
    const std::optional<uint32_t> diamonds = engine::parseUInt32(price);
    // A blank price silently means 0, "25" gives 25, and text that does not parse also gives 0 but
    // with a warning.
    if (!diamonds && !price.empty()) ReportCellWarning("#incompatibleItemPrice", "read as 0", price);
    item.incompatibleItemPrice = diamonds.value_or(0);
    for (const auto& [column, ix] : _charactersClasses) {
        std::string cell = Root::SheetReader::ReduceWhiteSpaces(Root::SheetReader::ValueOrNull(row, ix));
        // The "#" is cut from the class name: "4" under "#mage" is stored as "mage" with "4". A
        // blank cell adds no entry, so a class missing from the map had nothing in its column.
        if (!cell.empty()) item.charactersPerLevel[column.substr(1)] = std::move(cell);
    }
    return item;
}

// Rows of one item need not be adjacent: sword, shield, sword gives two items, with two rows under
// sword, which keeps its first place.
void M3_InventoryItemsSheet::Store(InventoryItemsSheetData row) {
    for (Item& item : _items) {
        if (item.first != row.id) continue;
        item.second.push_back(std::move(row));
        return;
    }
    // The id is copied first because the row is moved in the next statement, and the order in
    // which a call's arguments are evaluated is not fixed.
    std::string id = row.id;
    _items.emplace_back(std::move(id), std::vector<InventoryItemsSheetData>{std::move(row)});
}

void M3_InventoryItemsSheet::CheckContent() {
    if (_items.empty())
        LogSheetError(sheetName() + " is empty! There must be at least one inventory item in the game!");
}

// Each item gives one resource however many rows it has. The tag comes from the first row only, so
// a different type in a later row has no effect on it; front() is valid because no stored item is
// without rows. With no resources manager the source is simply dropped.
void M3_InventoryItemsSheet::OnAddingRowsFinished() {
    auto source = std::make_shared<Root::ROOT_ResourcesSource>();
    for (const auto& [id, rows] : _items) {
        auto tags = std::make_shared<std::set<std::string>>(std::set<std::string>{rows.front().itemType});
        source->AddResource({id, id, 0, std::move(tags), std::nullopt});
    }
    if (Root::ROOT_ResourcesManager* resources = Root::Managers::ResourcesManager())
        resources->AddResourcesSource(std::move(source));
}

namespace {

// "Item <id> has more than one <kind> spell! <names joined by ", ">".
std::string M3SheetsTooManySpells(const std::string& id, const char* kind, const std::vector<std::string>& names) {
    return "Item " + id + " has more than one " + kind + " spell! " + engine::join(names, ", ");
}

}  // namespace

// One passive and one active spell together are fine. Two active rows "slash" and "burn" under
// "sword" give: Item sword has more than one active spell! slash, burn. Rows are counted, not
// distinct names, so the same spell listed twice is reported too.
void M3_InventoryItemsSheet::ValidateItemsSpells(const M3_SpellsSheet& spells) {
    std::string problems;
    for (const auto& [id, rows] : _items) {
        std::vector<std::string> passive;
        std::vector<std::string> active;
        for (const InventoryItemsSheetData& row : rows)
            (row.IsPassive(spells) ? passive : active).push_back(row.spellName);
        if (passive.size() > 1) problems += M3SheetsTooManySpells(id, "passive", passive);
        if (active.size() > 1) problems += M3SheetsTooManySpells(id, "active", active);
    }
    // All findings go out in a single sheet error, and none is logged when nothing was found.
    if (!engine::trim(problems).empty()) LogSheetError(problems);
}

std::string M3_InventoryItemsSheet::GetItemToGainByLevelId(const std::string& /*levelID*/, bool& isCompatible) const {
    // The out parameter is written on every call, so the caller need not initialise it.
    isCompatible = false;
    return {};
}

}  // namespace Match3
