// Match-3 sheets: the text read as a board layout (its cells, and a whole board sheet of a fixed size),
// as the Tiles, Spells, Characters, Opponents and InventoryItems worksheets with their lookups, every
// line as a tile type name and as mana cost texts.
#include <algorithm>
#include <string>
#include <vector>

#include "fuzz_input.h"
#include "game/data/levels/ROOT_LevelSettings.h"
#include "game/match3/base/M3_ConfigSheets.h"
#include "game/match3/base/M3_LevelDataSheet.h"
#include "game/match3/base/M3_ManaStrings.h"
#include "game/match3/base/M3_TilesFactory.h"

namespace {

// Built once and shared by all runs. Being static, it also stays valid for as long as a layout
// might hold the pointer that ReadLayout() passes.
const Root::ROOT_LevelSettings& BoardSettings() {
    static const Root::ROOT_LevelSettings settings(
        R"({"values": [["#object", "#1"], ["boardWidth", "7"], ["boardHeight", "9"]]})", "1", "LevelSettings1");
    return settings;
}

void ReadLines(std::string_view text) {
    std::vector<std::string> lines;
    // The bound is inclusive so that empty text still gives one empty line. For "a\n" the loop
    // reads "a", then an empty line at start 2, and ends when start becomes 3.
    for (size_t start = 0; start <= text.size();) {
        const size_t end = std::min(text.find('\n', start), text.size());
        const std::string_view line = text.substr(start, end - start);
        (void)Match3::M3_LevelDataSheet::ParseLevelObjectData(line);
        (void)Match3::M3_TilesFactory::GetObjectTypeEnum(line);
        (void)Match3::M3_ManaStrings::Read(line);
        lines.emplace_back(line);
        start = end + 1;
    }
    (void)Match3::M3_ManaStrings::Translate(lines);
}

void ReadLayout(std::string_view text) {
    const auto layout = Match3::M3_LevelDataSheet::Read(text, &BoardSettings(), "Layout");
    // Both loops go one step past each edge, so lookups outside the board are tried too: a 7 by 9
    // layout gets 9 times 11, or 99, lookups.
    for (int y = -1; y <= layout->Height(); ++y) {
        for (int x = -1; x <= layout->Width(); ++x) (void)layout->CellText(x, y);
    }
    (void)layout->Setting("boardWidth");
}

// The same text is parsed as five different worksheets, and the lookups then run on whatever rows
// each one accepted. The spells sheet must outlive the items sheet's check, which takes it as an
// argument.
void ReadConfig(std::string_view text) {
    const Match3::M3_TilesSheet tiles(text, "M3_Config/Tiles");
    for (const Match3::M3_TilesSheetData& tile : tiles.Rows()) (void)tiles.Find(tile.id);
    const Match3::M3_SpellsSheet spells(text, "M3_Config/Spells");
    for (const Match3::M3_SpellsSheetData& spell : spells.Rows()) (void)Match3::M3_ManaStrings::Translate(spell.cost);
    const Match3::M3_CharactersSheet characters(text, "M3_Config/Characters");
    for (const Match3::M3_CharactersSheetData& character : characters.Rows()) (void)characters.Find(character.id);
    const Match3::M3_OpponentsSheet opponents(text, "M3_Config/Opponents");
    for (const Match3::M3_OpponentsSheetData& opponent : opponents.Rows())
        (void)Match3::M3_ManaStrings::Translate(opponent.aiManaGainPerTurn);
    Match3::M3_InventoryItemsSheet items(text, "M3_Config/InventoryItems");
    items.ValidateItemsSpells(spells);
}

}  // namespace

// Results are discarded throughout, so a run looks for crashes and sanitizer reports, not for
// wrong values.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::quietLog();
    const std::string_view text = fuzz::text(data, size);
    ReadLines(text);
    ReadLayout(text);
    ReadConfig(text);
    return 0;
}
