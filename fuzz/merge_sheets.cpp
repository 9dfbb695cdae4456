// Merge sheets: the text read as a layout (its cells, and a whole board sheet of a fixed size), as the
// Pieces and Productable worksheets with every chain lookup over their rows, and as a range.
#include "fuzz_input.h"
#include "engine/base/random.h"
#include "game/data/levels/ROOT_LevelSettings.h"
#include "game/merge/base/MRG_CONSTANTS.h"
#include "game/merge/base/MRG_ConfigSheets.h"
#include "game/merge/base/MRG_LevelSheets.h"

namespace {

const Root::ROOT_LevelSettings& BoardSettings() {
    static const Root::ROOT_LevelSettings settings(
        R"({"values": [["#object", "#1"], ["boardWidth", "6"], ["boardHeight", "6"]]})", "1", "LevelSettings1");
    return settings;
}

void ReadLayout(std::string_view text) {
    // Every line as one cell, as the layout reader hands cells over: as written.
    for (size_t start = 0; start <= text.size();) {
        const size_t end = std::min(text.find('\n', start), text.size());
        (void)Merge::MRG_LevelDataSheet::ParseLevelObjectData(text.substr(start, end - start));
        start = end + 1;
    }
    const auto layout = Root::ROOT_Sheet::FromText<Merge::MRG_LevelDataSheet>(text, false, &BoardSettings(), "Layout");
    if (!layout->HasValidBoard()) return;
    for (int row = 0; row < layout->BoardLevelData->height; ++row) {
        for (int column = 0; column < layout->BoardLevelData->width; ++column) (void)layout->At(row, column);
    }
}

void ReadPieces(std::string_view text) {
    const Merge::MRG_PiecesSheet pieces(text, "Merge_Config/Pieces");
    for (const Merge::MRG_PiecesSheetData& piece : pieces.Rows()) {
        (void)pieces.GetMergePiecesSheetDataById(piece.id);
        (void)pieces.GetNextPieceInHierarchy(piece.type, piece.hierarchy, piece.hierarchyLvl);
        (void)pieces.GetNextHierarchyLevel(piece.type, piece.hierarchy, piece.hierarchyLvl);
        (void)pieces.IsLastInHierarchy(&piece);
    }
}

void ReadProducers(std::string_view text) {
    const Merge::MRG_ProductablePiecesSheet producers(text, "Merge_Config/Productable");
    engine::Random random(1);
    for (const Merge::MRG_ProductablePiecesSheetData& producer : producers.Rows()) {
        (void)producers.GetPieceById(producer.id);
        (void)Merge::MRG_CONSTANTS::RandomizeRange(producer.amount, random);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::quietLog();
    const std::string_view text = fuzz::text(data, size);
    ReadLayout(text);
    ReadPieces(text);
    ReadProducers(text);
    engine::Random random(1);
    (void)Merge::MRG_CONSTANTS::RandomizeRange(text, random);
    return 0;
}
