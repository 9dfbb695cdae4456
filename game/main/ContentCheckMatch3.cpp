/*
 * Checks the match-3 sheets as text and reports the entries that a duel would skip, replace by a
 * default or fail on. It starts from one configuration document, follows its locations to their
 * gameplay documents, and goes on to each level's settings column and board. Ids collected from
 * the earlier sheets are what the later ones are compared with. Faults go through one report,
 * which logs each as a sheet error and counts it. No duel is started: the sheets are read into
 * plain tables of words.
 */
#include "game/main/ContentCheckMatch3.h"

#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/numbers.h"
#include "engine/base/regex.h"
#include "engine/base/text.h"
#include "engine/data/enums.h"
#include "engine/storage/files.h"
#include "engine/storage/paths.h"
#include "game/core/debug/ROOT_DebugManager.h"
#include "game/core/util/FUNCTIONS.h"
#include "game/data/modes/BoardCONSTANTS.h"
#include "game/data/sheets/ROOT_Sheet.h"
#include "game/data/sheets/SheetReader.h"
#include "game/match3/base/M3_CONSTANTS.h"
#include "game/match3/base/M3_ManaStrings.h"
#include "game/match3/base/M3_NodeTypeEnum.h"
#include "game/match3/base/M3_TilesFactory.h"
#include "game/match3/duel/spells/M3_SpellAction.h"
#include "game/match3/duel/spells/M3_SpellTypeEnum.h"
#include "game/match3/duel/spells/M3_SpellsFactory.h"

namespace Root {
namespace {

using Match3::M3_CONSTANTS;
using Words = std::vector<std::string>;

// One sheet file as the game reads it: the header and every data row, each cell with its white space
// reduced. Row i of Rows() is sheet row i + 2 (the header is row 1).
class M3CheckTable final : public ROOT_Sheet {
public:
    explicit M3CheckTable(std::string name) : ROOT_Sheet(std::move(name)) {}

    // The cells arrive as views into the file's text, which Read drops when it returns, so the
    // table stores strings of its own. Names are reduced like the data cells, so stray spaces in a
    // header do not hide a column.
    void SetColumnNames(SheetRow header) override {
        for (std::string_view cell : header) _header.push_back(SheetReader::ReduceWhiteSpaces(cell));
    }

    const Words& Header() const { return _header; }
    const std::vector<Words>& Rows() const { return _rows; }
    bool Has(std::string_view column) const { return Position(column) >= 0; }

    // The last header cell of that name, as the sheets find their columns; -1 without one.
    int Position(std::string_view column) const {
        // Searched from the back, so a name used twice gives its later column: for "#id", "#cost",
        // "#id" the position of "#id" is 2.
        for (int ix = static_cast<int>(_header.size()) - 1; ix >= 0; --ix) {
            if (_header[static_cast<size_t>(ix)] == column) return ix;
        }
        return -1;
    }
    // A missing column and a row shorter than the header both read as the shared empty string,
    // which keeps the returned reference valid. A caller that must tell a missing column from an
    // empty cell asks Has. The row index is not checked and must be below Rows().size().
    const std::string& Cell(size_t row, std::string_view column) const {
        static const std::string none;
        const int ix = Position(column);
        const Words& cells = _rows[row];
        return ix < 0 || static_cast<size_t>(ix) >= cells.size() ? none : cells[static_cast<size_t>(ix)];
    }
    // A row without any cells counts as blank too.
    bool IsBlank(size_t row) const {
        return std::ranges::all_of(_rows[row], [](const std::string& cell) { return cell.empty(); });
    }

protected:
    // Blank rows are stored as well. Leaving them out here would shift the row numbers in every
    // later fault.
    void InternalAddRow(SheetRow row) override {
        Words& cells = _rows.emplace_back();
        for (std::string_view cell : row) cells.push_back(SheetReader::ReduceWhiteSpaces(cell));
    }

private:
    Words _header;
    std::vector<Words> _rows;
};

// Splits a cell at spaces and drops empty pieces. For "a  b" the first word ends at 1, the empty
// piece at 2 is skipped, and the last search finds no space, so the minimum turns "not found" into
// the size 4 and "b" is taken.
Words M3CheckWords(const std::string& cell) {
    Words words;
    size_t at = 0;
    while (at < cell.size()) {
        const size_t end = std::min(cell.find(' ', at), cell.size());
        if (end > at) words.push_back(cell.substr(at, end - at));
        at = end + 1;
    }
    return words;
}

// What a spell kind reads from its "#args" (in order) and "#tags".
enum class M3CheckArg { Whole, Decimal, Duration };
// Sources and Manas have every word of the cell checked, TargetPiece just the first one, and None
// leaves the cell unread.
enum class M3CheckTags { None, Sources, Manas, TargetPiece };
// The defaults describe a spell that reads nothing: no arguments and no tags.
struct M3CheckSpellKind {
    std::vector<M3CheckArg> args;
    M3CheckTags tags = M3CheckTags::None;
};

// What each spell type with an effect reads; the spells factory says which types have one.
const std::map<Match3::M3_SpellTypeEnum, M3CheckSpellKind> M3CheckSpellKinds{
    {Match3::M3_SpellTypeEnum::HEAL, {{M3CheckArg::Whole}}},
    {Match3::M3_SpellTypeEnum::DAMAGE, {{M3CheckArg::Whole}, M3CheckTags::Sources}},
    {Match3::M3_SpellTypeEnum::FREEZE, {{M3CheckArg::Whole}}},
    {Match3::M3_SpellTypeEnum::DESTROY_MANA, {{M3CheckArg::Whole}, M3CheckTags::Manas}},
    {Match3::M3_SpellTypeEnum::INCREASE_MANA, {{M3CheckArg::Decimal, M3CheckArg::Duration}, M3CheckTags::Manas}},
    {Match3::M3_SpellTypeEnum::REPLACE_HP, {{M3CheckArg::Whole}, M3CheckTags::Sources}},
    {Match3::M3_SpellTypeEnum::DEFENSE, {{M3CheckArg::Decimal, M3CheckArg::Duration}, M3CheckTags::Sources}},
    {Match3::M3_SpellTypeEnum::SWAP_TOKENS_ON_CHAOS, {{}, M3CheckTags::TargetPiece}},
    {Match3::M3_SpellTypeEnum::BURN_DAMAGE, {{M3CheckArg::Whole, M3CheckArg::Whole}, M3CheckTags::Sources}},
    {Match3::M3_SpellTypeEnum::FROST_DAMAGE, {{M3CheckArg::Whole, M3CheckArg::Whole}, M3CheckTags::Sources}},
    {Match3::M3_SpellTypeEnum::INCREASE_DAMAGE, {{M3CheckArg::Decimal, M3CheckArg::Duration}, M3CheckTags::Sources}},
    {Match3::M3_SpellTypeEnum::REPLACE_MANA, {{M3CheckArg::Whole}, M3CheckTags::Manas}},
};

// The level settings a duel starts from, and the spawn weights of the kinds that spawn by chance.
const std::array<const char*, 7> M3CheckRequiredSettings{M3_CONSTANTS::LEVEL_SETTINGS_PLAYER_NAME_KEY,
                                                         M3_CONSTANTS::LEVEL_SETTINGS_PLAYER_LEVEL_KEY,
                                                         M3_CONSTANTS::LEVEL_SETTINGS_OPPONENT_NAME_KEY,
                                                         M3_CONSTANTS::LEVEL_SETTINGS_OPPONENT_LEVEL_KEY,
                                                         M3_CONSTANTS::LEVEL_DIFFICULTY_KEY,
                                                         M3_CONSTANTS::LEVEL_SETTINGS_BOARD_WIDTH_KEY,
                                                         M3_CONSTANTS::LEVEL_SETTINGS_BOARD_HIGHT_KEY};
// Unlike the required settings, a missing weight does not stop a level: the piece then spawns at
// weight 1. CheckWeights goes through these keys to count the kinds that can appear on the board.
const std::array<const char*, 9> M3CheckWeightKeys{M3_CONSTANTS::LEVEL_SETTINGS_SKULL_SPAWN_PROBABILITY_KEY,
                                                   M3_CONSTANTS::LEVEL_SETTINGS_FIRE_SPAWN_PROBABILITY_KEY,
                                                   M3_CONSTANTS::LEVEL_SETTINGS_ICE_SPAWN_PROBABILITY_KEY,
                                                   M3_CONSTANTS::LEVEL_SETTINGS_COIN_SPAWN_PROBABILITY_KEY,
                                                   M3_CONSTANTS::LEVEL_SETTINGS_DIAMOND_SPAWN_PROBABILITY_KEY,
                                                   M3_CONSTANTS::LEVEL_SETTINGS_CHAOS_MANA_SPAWN_PROBABILITY_KEY,
                                                   M3_CONSTANTS::LEVEL_SETTINGS_SUN_MANA_SPAWN_PROBABILITY_KEY,
                                                   M3_CONSTANTS::LEVEL_SETTINGS_MOON_MANA_SPAWN_PROBABILITY_KEY,
                                                   M3_CONSTANTS::LEVEL_SETTINGS_STAR_MANA_SPAWN_PROBABILITY_KEY};

// Compared letter by letter, so "Weapon" is reported.
const std::set<std::string> M3CheckItemTypes{"weapon", "armor", "artefact"};

// The gameplay document's sheet of every level's settings, as the mode's configuration names it.
constexpr const char* M3CheckSettingsWorksheet = "LevelSettings";

// The faults found, each one sheet error on the debug manager.
class M3CheckReport {
public:
    // Takes the index into Rows() and writes the sheet's own row number: index 0 is reported as
    // row 2. It hands over to Sheet, so a cell fault is counted once.
    void Cell(const M3CheckTable& table, size_t row, std::string_view column, const std::string& what,
              const std::string& value = "") {
        Sheet(table.sheetName(), "Row " + std::to_string(row + 2) + ", column " + std::string(column) + ": " + what,
              value);
    }
    // For faults that have no single cell, such as a missing file, column or setting. Each call
    // counts, even if the same text was reported before.
    void Sheet(const std::string& sheet, const std::string& what, const std::string& value = "") {
        ROOT_DebugManager::SheetError(sheet, what, value);
        ++_faults;
    }
    int Faults() const { return _faults; }

private:
    int _faults = 0;
};

// The checks of one configuration document and its levels.
class M3Check {
public:
    explicit M3Check(std::string document) : _document(std::move(document)) {}

    // The order matters. Opponents and items look up the spells, and the levels behind the
    // locations look up the tile kinds, characters and opponents. With the locations first, each
    // duellist named by a playable level would be reported as unknown. The sets are not cleared,
    // so one object serves one run.
    int Run() {
        CheckTiles();
        CheckSpells();
        _characters = CheckDuellists("Characters", false);
        _opponents = CheckDuellists("Opponents", true);
        CheckItems();
        // Just the file and its columns are checked; the rows of this sheet are not looked at.
        Read(_document, "Objectives",
             {"#name", "#display_name", "#description_without_param", "#description_with_param"});
        CheckLocations();
        return _report.Faults();
    }

private:
    // The sheet's file read, with each missing column reported; none when the file is missing or unreadable.
    std::unique_ptr<M3CheckTable> Read(const std::string& document, const std::string& worksheet, const Words& columns,
                                       const std::string& level = "") {
        // The name serves the fault texts. A level's board sheet gets one that includes the level,
        // since its worksheet is called by a number alone.
        const std::string name = level.empty() ? SheetReader::SheetName(document, worksheet)
                                               : SheetReader::LevelSheetName(document, level, worksheet);
        const std::string file = document + "/" + worksheet + ".json";
        // Document names can come from sheet cells, so the path is resolved inside the shipped
        // folder. No path and no readable text end in the same fault below.
        const std::optional<std::filesystem::path> path = engine::resolveInside(engine::Paths::shipped(), file);
        const std::optional<std::string> text = path ? engine::readText(*path) : std::nullopt;
        if (!text) {
            // The missing sheet is reported here, once. Callers that go on to the rows just return
            // on null and add no fault of their own.
            _report.Sheet(name, "Sheet file is missing or cannot be read", file);
            return nullptr;
        }
        std::unique_ptr<M3CheckTable> table = ROOT_Sheet::FromText<M3CheckTable>(*text, false, name);
        // A missing column does not stop the check: the table is still returned, and the cells of
        // that column read as empty.
        for (const std::string& column : columns) {
            if (!table->Has(column)) _report.Sheet(name, "Missing column", column);
        }
        return table;
    }

    // Passes the index rather than the row, and skips blank rows without renumbering the others,
    // so a fault still names the right sheet row.
    template <class Check>
    static void EachRow(const M3CheckTable& table, Check check) {
        for (size_t row = 0; row < table.Rows().size(); ++row) {
            if (!table.IsBlank(row)) check(row);
        }
    }

    // Collects the piece kinds that CheckWeights counts. If the sheet cannot be read the set stays
    // empty, and each level checked later is reported with 0 kinds that spawn.
    void CheckTiles() {
        const auto tiles = Read(_document, "Tiles", {"#id", "#name", "#description"});
        if (!tiles) return;
        EachRow(*tiles, [&](size_t row) {
            const std::string& id = tiles->Cell(row, "#id");
            const std::optional<Match3::M3_NodeTypeEnum> kind = Match3::M3_TilesFactory::TryGetObjectTypeEnum(id);
            if (!kind) {
                _report.Cell(*tiles, row, "#id", "no piece kind of that name, the row is no kind", id);
                return;
            }
            _tileKinds.insert(*kind);
        });
    }

    // Each word of a cell of "<number>*<manaId>" amounts; each word the duel leaves out is reported.
    void CheckManaAmounts(const M3CheckTable& table, size_t row, std::string_view column) {
        // Remembers the manas of this one cell. In "3*ManaSun 2*ManaSun" the first amount stands
        // and the second word is reported.
        std::set<Match3::M3_ManaType> named;
        for (const std::string& word : M3CheckWords(table.Cell(row, column))) {
            // Filled by the reader when it refuses a word, so the fault can say what is wrong with
            // it.
            std::string reason;
            const std::optional<ROOT_Resource> amount = Match3::M3_ManaStrings::Read(word, &reason);
            if (!amount) {
                _report.Cell(table, row, column, reason + ", the amount is left out", word);
                continue;
            }
            // A word may have the right form and still name something that is no mana. Such a word
            // is not remembered, so it cannot make a later one look like a repeat.
            const std::optional<Match3::M3_ManaType> mana = Match3::M3_SpellAction::ReadManaType(amount->name);
            if (!mana) {
                _report.Cell(table, row, column,
                             "no mana of that name (ManaChaos, ManaSun, ManaMoon or ManaStar), the amount is left out",
                             word);
            } else if (!named.insert(*mana).second) {
                _report.Cell(table, row, column, "the mana is named twice, the amount is left out", word);
            }
        }
    }

    // Fills the table of known spells for the opponents and items. A row whose type is unknown or
    // has no effect ends early and is not entered, so whoever names that spell is reported as
    // well.
    void CheckSpells() {
        const auto spells =
            Read(_document, "Spells",
                 {"#id", "#name", "#description", "#cost", "#spellTypeId", "#args", "#tags", "#passive"});
        if (!spells) return;
        EachRow(*spells, [&](size_t row) {
            const std::string& id = spells->Cell(row, "#id");
            // The row is still checked to its end, so its other faults show up in the same run,
            // but it is not entered as a known spell.
            if (id.empty()) _report.Cell(*spells, row, "#id", "no id, no one can be given the spell");
            CheckManaAmounts(*spells, row, "#cost");
            const std::string& typeText = spells->Cell(row, "#spellTypeId");
            // Letter case does not count here, unlike in the opponents' "#aiType".
            const auto type = engine::parseEnumIgnoreCase<Match3::M3_SpellTypeEnum>(typeText);
            if (!type) {
                _report.Cell(*spells, row, "#spellTypeId", "no spell type of that name, the spell cannot be built",
                             typeText);
                return;
            }
            // The action is created just to learn whether the factory has one for this type, and
            // is dropped at once.
            if (!Match3::M3_SpellsFactory::CreateSpellAction(*type)) {
                _report.Cell(*spells, row, "#spellTypeId", "the spell type has no effect, the spell cannot be built",
                             typeText);
                return;
            }
            // Stands in for a type that has an effect but no entry in the table above. Its
            // arguments and tags are then accepted as they are. Static, because the reference
            // below may refer to it.
            static const M3CheckSpellKind readsNothing;
            const auto kind = M3CheckSpellKinds.find(*type);
            const M3CheckSpellKind& reads = kind == M3CheckSpellKinds.end() ? readsNothing : kind->second;
            // Just "x" or "X" marks a passive spell; any other text, "yes" included, makes it
            // active.
            const bool passive = engine::toLower(spells->Cell(row, "#passive")) == "x";
            CheckSpellArgs(*spells, row, reads, passive);
            CheckSpellTags(*spells, row, reads.tags);
            // If an id occurs twice, the later row decides whether the spell counts as passive.
            if (!id.empty()) _spells[id] = passive;
        });
    }

    // Goes by the arguments the kind reads, so extra words in the cell are ignored. For a defense
    // spell with "25% 3", the first word is read as the decimal 25 and the second as the duration.
    // If the spell is passive, "25%" alone is complete.
    void CheckSpellArgs(const M3CheckTable& spells, size_t row, const M3CheckSpellKind& kind, bool passive) {
        const Words args = M3CheckWords(spells.Cell(row, "#args"));
        for (size_t ix = 0; ix < kind.args.size(); ++ix) {
            // A passive spell lasts the whole battle: its duration is never read.
            if (kind.args[ix] == M3CheckArg::Duration && passive) continue;
            // Counted from 1 for the reader: index 0 is "argument 1".
            const std::string place = "argument " + std::to_string(ix + 1);
            if (ix >= args.size()) {
                _report.Cell(spells, row, "#args", place + " is missing, the spell uses its default");
                continue;
            }
            std::string number = args[ix];
            // Percent signs are removed from a copy before parsing, while the fault shows the word
            // as it stands in the sheet.
            std::erase(number, '%');
            // Only the decimal arguments go through the float parser; whole numbers and durations
            // share the integer one.
            const bool reads = kind.args[ix] == M3CheckArg::Decimal ? engine::parseFloatInvariant(number).has_value()
                                                                    : engine::parseInt(number).has_value();
            if (!reads)
                _report.Cell(spells, row, "#args", place + " is no number, the spell uses its default", args[ix]);
        }
    }

    void CheckSpellTags(const M3CheckTable& spells, size_t row, M3CheckTags tags) {
        const Words words = M3CheckWords(spells.Cell(row, "#tags"));
        // The spell turns pieces into a single kind, so just the first word counts and further
        // words are not checked. Here an empty cell is a fault, because the spell would change
        // nothing.
        if (tags == M3CheckTags::TargetPiece) {
            if (words.empty()) {
                _report.Cell(spells, row, "#tags", "no piece kind to turn pieces into, the spell changes nothing");
            } else if (!Match3::ParseNodeType(words.front())) {
                _report.Cell(spells, row, "#tags", "no piece kind of that name, the spell changes nothing",
                             words.front());
            }
            return;
        }
        if (tags == M3CheckTags::None) return;
        const bool manas = tags == M3CheckTags::Manas;
        // An empty cell gives no words and so no fault for manas and sources.
        for (const std::string& word : words) {
            const bool reads = manas ? Match3::M3_SpellAction::ReadManaType(word).has_value()
                                     : Match3::M3_SpellAction::ReadSourceTag(word).has_value();
            if (reads) continue;
            _report.Cell(spells, row, "#tags",
                         manas ? "no mana of that name, the spell leaves it out"
                               : "no damage source of that name, the spell leaves it out",
                         word);
        }
    }

    // The Characters or Opponents rows a level can name ("#id" + "_" + "#Level").
    std::set<std::string> CheckDuellists(const std::string& worksheet, bool opponents) {
        // The columns that both worksheets share; the opponents add their own below.
        Words columns{"#id",       "#Level",  "#HP",      "#FireMaxValue", "#IceMaxValue",
                      "#maxChaos", "#maxSun", "#maxMoon", "#maxStar"};
        if (opponents) {
            columns.insert(columns.end(),
                           {"#aiType", "#aiManaGainPerTurn", "#Spell1", "#Spell2", "#Spell3", "#Spell4"});
        }
        std::set<std::string> keys;
        const auto sheet = Read(_document, worksheet, columns);
        // Without the sheet the set stays empty, and each level that gets as far as its duellists
        // is reported for naming an unknown one.
        if (!sheet) return keys;
        EachRow(*sheet, [&](size_t row) {
            // A skipped row gets no key, and its opponent columns are not checked either.
            if (!CheckDuellist(*sheet, row)) return;
            // For the id "Wolf" and the level "3" the key is "Wolf_3". CheckLevel joins name and
            // level in the same way, so both places have to change together.
            keys.insert(sheet->Cell(row, "#id") + "_" + sheet->Cell(row, "#Level"));
            if (opponents) CheckOpponent(*sheet, row);
        });
        return keys;
    }

    // Whether the row is kept: the game skips a row without its id, level, health or a readable maximum.
    bool CheckDuellist(const M3CheckTable& sheet, size_t row) {
        // Set to false by the first fault, but the checks go on, so one run lists everything wrong
        // with the row.
        bool kept = true;
        // A missing column was reported once: it skips every row without a line of its own.
        const auto fails = [&](const char* column, const char* what) {
            kept = false;
            if (sheet.Has(column)) _report.Cell(sheet, row, column, what, sheet.Cell(row, column));
        };
        for (const char* column : {"#id", "#Level"}) {
            if (sheet.Cell(row, column).empty()) fails(column, "empty, the row is skipped");
        }
        // Text that is no number and numbers below 1 are treated alike: "0" skips the row.
        const std::optional<int32_t> health = engine::parseInt(sheet.Cell(row, "#HP"));
        if (!health || *health < 1) fails("#HP", "not a whole number from 1, the row is skipped");
        for (const char* column : {"#FireMaxValue", "#IceMaxValue", "#maxChaos", "#maxSun", "#maxMoon", "#maxStar"}) {
            // A maximum may be 0 but not negative, unlike the health.
            if (!engine::parseUInt32(sheet.Cell(row, column)))
                fails(column, "not an unsigned whole number, the row is skipped");
        }
        return kept;
    }

    // Runs for rows that are kept. Nothing found here takes the opponent's key away, so a level
    // naming it gets no second fault.
    void CheckOpponent(const M3CheckTable& sheet, size_t row) {
        const std::string& aiType = sheet.Cell(row, "#aiType");
        if (aiType != "minion" && aiType != "boss") {
            _report.Cell(sheet, row, "#aiType", "neither minion nor boss (letter case counts), it plays as a boss",
                         aiType);
        }
        CheckManaAmounts(sheet, row, "#aiManaGainPerTurn");
        // Catches just the empty cell; amounts that cannot be read were reported by the call
        // above.
        if (aiType == "minion" && sheet.Cell(row, "#aiManaGainPerTurn").empty()) {
            _report.Cell(sheet, row, "#aiManaGainPerTurn", "a minion needs mana per turn, it plays as a boss");
        }
        for (const char* column : {"#Spell1", "#Spell2", "#Spell3", "#Spell4"}) {
            const std::string& spell = sheet.Cell(row, column);
            // Up to four spells, and an empty cell means none. Spells that cannot be built are
            // missing from the table too, so naming one of those is reported here.
            if (!spell.empty() && !_spells.contains(spell))
                _report.Cell(sheet, row, column, "no spell of that id in Spells, the opponent cannot be built", spell);
        }
    }

    // Goes over the rows twice. The ids are collected first, because a row may toggle an item that
    // stands further down.
    void CheckItems() {
        const auto items =
            Read(_document, "InventoryItems",
                 {"#id", "#itemType", "#toggleItems", "#spellName", "#twoHanded", "#incompatibleItemPrice"});
        if (!items) return;
        std::set<std::string> ids;
        EachRow(*items, [&](size_t row) { ids.insert(items->Cell(row, "#id")); });
        // Item id to the first row of its passive and of its active spell.
        std::map<std::string, std::pair<std::optional<size_t>, std::optional<size_t>>> spellRows;
        EachRow(*items, [&](size_t row) {
            const std::string& id = items->Cell(row, "#id");
            if (id.empty()) {
                _report.Cell(*items, row, "#id", "empty, the row is skipped");
                return;
            }
            const std::string& type = items->Cell(row, "#itemType");
            // A wrong type does not end the row; its toggled items, price and spell are still
            // checked.
            if (!M3CheckItemTypes.contains(type))
                _report.Cell(*items, row, "#itemType", "not weapon, armor or artefact, it fits no slot", type);
            for (const std::string& toggled : M3CheckWords(items->Cell(row, "#toggleItems"))) {
                if (!ids.contains(toggled))
                    _report.Cell(*items, row, "#toggleItems", "no item of that id, nothing is toggled", toggled);
            }
            const std::string& price = items->Cell(row, "#incompatibleItemPrice");
            // An empty price is accepted without a fault.
            if (!price.empty() && !engine::parseUInt32(price))
                _report.Cell(*items, row, "#incompatibleItemPrice", "not an unsigned whole number, read as 0", price);
            const std::string& spell = items->Cell(row, "#spellName");
            const auto known = _spells.find(spell);
            // No spell is entered under an empty id, so an empty spell name ends here as well.
            if (known == _spells.end()) {
                _report.Cell(*items, row, "#spellName", "no spell of that id in Spells, the item grants nothing",
                             spell);
                return;
            }
            // An item may take several rows, one for its passive and one for its active spell. The
            // reference points into the map, so the assignment below fills the right slot. If an
            // item has active spells at indexes 4 and 9, the second is reported and the text names
            // row 6 as the first.
            std::optional<size_t>& first = known->second ? spellRows[id].first : spellRows[id].second;
            if (first) {
                _report.Cell(*items, row, "#spellName",
                             std::string("a second ") + (known->second ? "passive" : "active") + " spell of item " +
                                 id + " (the first is on row " + std::to_string(*first + 2) + ")",
                             spell);
            } else {
                first = row;
            }
        });
    }

    // Leads from each location to its gameplay document. Two locations that name the same document
    // have it checked twice, and its faults are counted twice.
    void CheckLocations() {
        const auto locations = Read(_document, "Locations", {"#scene", "#gameplayDocument"});
        if (!locations) return;
        EachRow(*locations, [&](size_t row) {
            const std::string& document = locations->Cell(row, "#gameplayDocument");
            if (document.empty()) {
                _report.Cell(*locations, row, "#gameplayDocument", "empty, the location has no levels");
                return;
            }
            CheckLevels(document);
        });
    }

    void CheckLevels(const std::string& document) {
        // Both sheets are read before either is tested, so one run reports both if both are
        // missing.
        const auto levels = Read(document, "Levels", {"#level", "#number"});
        const auto settings = Read(document, M3CheckSettingsWorksheet, {"#object"});
        if (!levels || !settings) return;
        EachRow(*levels, [&](size_t row) {
            const std::string& level = levels->Cell(row, "#level");
            const std::string& number = levels->Cell(row, "#number");
            // The number ties three places together: level number 7 takes its settings from column
            // "#7" and its board from the worksheet "7".
            if (!settings->Has("#" + number)) {
                _report.Cell(*levels, row, "#number",
                             "the LevelSettings sheet has no column #" + number + ", the level cannot be played",
                             number);
                return;
            }
            CheckLevel(document, level, number, *settings);
        });
    }

    // The level's settings (object to its row) in the column "#" + number.
    void CheckLevel(const std::string& document, const std::string& level, const std::string& number,
                    const M3CheckTable& settings) {
        const std::string column = "#" + number;
        std::map<std::string, size_t> rows;
        // If an object is listed twice, the later row wins.
        EachRow(settings, [&](size_t row) { rows[settings.Cell(row, "#object")] = row; });
        // Nothing means that the sheet has no row for the key; an empty string means that the row
        // is there but its cell in this column is empty.
        const auto value = [&](const char* key) -> std::optional<std::string> {
            const auto found = rows.find(key);
            if (found == rows.end()) return std::nullopt;
            return settings.Cell(found->second, column);
        };
        // Looks the row up with at(), which throws for a key without one. Use it only for keys
        // whose value was found.
        const auto fault = [&](const char* key, const std::string& what, const std::string& cell) {
            _report.Cell(settings, rows.at(key), column, what, cell);
        };
        bool complete = true;
        // Goes through all the required settings before giving up, so one run names each missing
        // one. A missing row and an empty cell count the same.
        for (const char* key : M3CheckRequiredSettings) {
            if (value(key) && !value(key)->empty()) continue;
            _report.Sheet(settings.sheetName(), std::string("Column ") + column + ": no value for " + key + ", level " +
                                                    level + " cannot be played");
            complete = false;
        }
        // The weights and the fixed spawns need none of the required settings, so they are checked
        // even for a level that cannot be played.
        CheckWeights(settings, column, rows, level);
        if (const std::optional<std::string> spawns = value(M3_CONSTANTS::LEVEL_SETTINGS_PREDETERMINED_SPAWN))
            CheckPredeterminedSpawns(*spawns, [&](const std::string& what, const std::string& word) {
                fault(M3_CONSTANTS::LEVEL_SETTINGS_PREDETERMINED_SPAWN, what, word);
            });
        // The code below dereferences the required values without asking again, so it must not run
        // when one is missing.
        if (!complete) return;

        // The player's name goes through the actor name replacement before the lookup, while the
        // opponent's is used as written. The fault shows the joined key after the replacement.
        const std::string player =
            FUNCTIONS::TryReplaceActorName(*value(M3_CONSTANTS::LEVEL_SETTINGS_PLAYER_NAME_KEY)) + "_" +
            *value(M3_CONSTANTS::LEVEL_SETTINGS_PLAYER_LEVEL_KEY);
        if (!_characters.contains(player))
            fault(M3_CONSTANTS::LEVEL_SETTINGS_PLAYER_NAME_KEY, "no Characters row of that id and level", player);
        const std::string opponent = *value(M3_CONSTANTS::LEVEL_SETTINGS_OPPONENT_NAME_KEY) + "_" +
                                     *value(M3_CONSTANTS::LEVEL_SETTINGS_OPPONENT_LEVEL_KEY);
        if (!_opponents.contains(opponent))
            fault(M3_CONSTANTS::LEVEL_SETTINGS_OPPONENT_NAME_KEY, "no Opponents row of that id and level", opponent);
        const std::string difficulty = *value(M3_CONSTANTS::LEVEL_DIFFICULTY_KEY);
        // One digit anywhere is enough: "level 2" passes, "hard" is reported.
        if (std::ranges::none_of(difficulty, [](char c) { return c >= '0' && c <= '9'; }))
            fault(M3_CONSTANTS::LEVEL_DIFFICULTY_KEY, "no number, the duel plays at the default difficulty",
                  difficulty);

        const std::optional<int> width = BoardSide(*value(M3_CONSTANTS::LEVEL_SETTINGS_BOARD_WIDTH_KEY));
        const std::optional<int> height = BoardSide(*value(M3_CONSTANTS::LEVEL_SETTINGS_BOARD_HIGHT_KEY));
        // Shared by both sides, so a wrong width and a wrong height get the same text on their own
        // rows.
        const std::string range = "not a whole number from 1 to " + std::to_string(BoardCONSTANTS::MAX_BOARD_SIDE) +
                                  ", level " + level + " has no board";
        if (!width)
            fault(M3_CONSTANTS::LEVEL_SETTINGS_BOARD_WIDTH_KEY, range,
                  *value(M3_CONSTANTS::LEVEL_SETTINGS_BOARD_WIDTH_KEY));
        if (!height)
            fault(M3_CONSTANTS::LEVEL_SETTINGS_BOARD_HIGHT_KEY, range,
                  *value(M3_CONSTANTS::LEVEL_SETTINGS_BOARD_HIGHT_KEY));
        // The board is read just when both sides are known, since they decide which cells count.
        if (width && height) CheckBoard(document, level, number, *width, *height);
    }

    // Gives the side when it is from 1 to the maximum, both included, and nothing for any other
    // text.
    static std::optional<int> BoardSide(const std::string& text) {
        const std::optional<int32_t> side = engine::parseInt(text);
        if (!side || *side < 1 || *side > BoardCONSTANTS::MAX_BOARD_SIDE) return std::nullopt;
        return *side;
    }

    void CheckWeights(const M3CheckTable& settings, const std::string& column,
                      const std::map<std::string, size_t>& rows, const std::string& level) {
        // Counts the kinds that can appear on this level's board. With six weights at 0 and three
        // at 2, all of them in the Tiles sheet, the count is 3 and the level passes. A seventh 0
        // brings it to 2, which is reported.
        int spawnable = 0;
        for (const char* key : M3CheckWeightKeys) {
            const auto found = rows.find(key);
            const std::string cell = found == rows.end() ? std::string() : settings.Cell(found->second, column);
            const std::optional<int32_t> weight = engine::parseInt(cell);
            // Without a row there is no cell to point at, so this fault is put on the sheet as a
            // whole.
            if (found == rows.end()) {
                _report.Sheet(settings.sheetName(), "Column " + column + ": no spawn weight for " + key + ", level " +
                                                        level + " spawns it at weight 1");
            } else if (!weight || *weight < 0) {
                _report.Cell(settings, found->second, column, "not a whole number from 0, the piece spawns at weight 1",
                             cell);
            }
            const std::optional<Match3::M3_NodeTypeEnum> kind = Match3::ParseNodeType(WeightKind(key));
            // A missing weight counts as 1, as in the duel, and 0 switches the kind off. A kind
            // that the Tiles sheet lacks does not count, whatever its weight.
            if (weight.value_or(1) > 0 && kind && _tileKinds.contains(*kind)) ++spawnable;
        }
        if (spawnable < 3) {
            _report.Sheet(settings.sheetName(), "Column " + column + ": only " + std::to_string(spawnable) +
                                                    " kinds of the Tiles sheet spawn, level " + level +
                                                    " needs at least 3");
        }
    }

    // The weight key's piece kind: "chaosMana" is ChaosMana.
    static std::string WeightKind(std::string_view key) { return engine::toFirstUppercase(key); }

    // Knows the words but not where they stand, so the caller's callback adds the sheet, row and
    // column.
    template <class Fault>
    static void CheckPredeterminedSpawns(const std::string& cell, Fault fault) {
        // A count directly followed by letters or underscores, with no digit after them. "3Fire"
        // gives "3" and "Fire". "3 Fire" is split at the space before it gets here, so both of its
        // words are reported.
        static const engine::Regex countAndKind(R"(^(\d+)([^\d\W]+)$)");
        for (const std::string& word : M3CheckWords(cell)) {
            const std::optional<engine::RegexMatch> match = countAndKind.match(word);
            if (!match) {
                fault("not a count and a piece kind (3Fire), left out", word);
            } else if (!Match3::ParseNodeType(match->group(2).text)) {
                fault("no piece kind of that name, left out", word);
            }
        }
    }

    // Just the cells inside the width and height are looked at: with height 8, the ninth and later
    // rows of the sheet are ignored. A sheet smaller than the board is no fault.
    void CheckBoard(const std::string& document, const std::string& level, const std::string& number, int width,
                    int height) {
        // No columns are asked for, since a board's header carries no fixed names. The level is
        // passed so that the faults name it.
        const auto board = Read(document, number, {}, level);
        if (!board) return;
        const size_t rows = std::min(board->Rows().size(), static_cast<size_t>(height));
        for (size_t row = 0; row < rows; ++row) {
            const Words& cells = board->Rows()[row];
            for (size_t x = 0; x < cells.size() && x < static_cast<size_t>(width); ++x) {
                // Takes the part before a bracket: "Fire(2)" gives "Fire". Without a bracket the
                // whole cell is used.
                const std::string name = engine::trim(std::string_view(cells[x]).substr(0, cells[x].find('(')));
                // An empty cell is allowed and gives no fault.
                if (name.empty() || Match3::ParseNodeType(name)) continue;
                // A row can be longer than the header. Such a cell is named by its place counted
                // from 1, so index 8 becomes column "9".
                const std::string column = x < board->Header().size() ? board->Header()[x] : std::to_string(x + 1);
                _report.Cell(*board, row, column, "no piece kind of that name, the cell gets a new piece", cells[x]);
            }
        }
    }

    std::string _document;
    M3CheckReport _report;
    std::set<Match3::M3_NodeTypeEnum> _tileKinds;
    std::map<std::string, bool> _spells;  // id to whether it is passive
    // Both sets hold the joined id and level of the rows that are kept, ready for CheckLevel to
    // look up.
    std::set<std::string> _characters;
    std::set<std::string> _opponents;
};

}  // namespace

// Each call makes a new checker, so nothing carries over between documents. The result is the
// number of faults, 0 when there are none; the texts themselves are on the debug manager.
int ContentCheckMatch3::Run(const std::string& configDocument) {
    return M3Check(configDocument).Run();
}

}  // namespace Root
