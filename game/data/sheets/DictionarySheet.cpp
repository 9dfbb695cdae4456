#include "game/data/sheets/DictionarySheet.h"

#include <utility>

namespace Root {

namespace {

struct Entry {
    std::string id;
    std::string value;
};

// Ids and values are not reduced: translations keep their spacing, and a key is looked up as written.
const SheetColumns<Entry> DictionaryColumns{{"#id", &Entry::id, parse::AsWritten}, {"#value", &Entry::value, parse::AsWritten}};

}  // namespace

DictionarySheet::DictionarySheet(std::string sheetName) : ROOT_DictionaryBasedSheet(std::move(sheetName)) {
    DeclareColumns(DictionaryColumns);
}

DictionarySheet::DictionarySheet(std::string_view text, std::string sheetName)
    : DictionarySheet(std::move(sheetName)) {
    Fill(text);
}

void DictionarySheet::InternalAddRow(SheetRow row) {
    Entry entry = ReadColumns(DictionaryColumns, row);
    Rows()[std::move(entry.id)] = std::move(entry.value);
}

void DictionarySheet::CheckContent() {
    if (Rows().empty()) LogWarning(" is empty.");
}

}  // namespace Root
