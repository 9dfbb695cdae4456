#include "game/data/DictionarySheet.h"

#include <utility>

#include "game/data/SheetReader.h"

namespace Root {

DictionarySheet::DictionarySheet(std::string sheetName) : ROOT_DictionaryBasedSheet(std::move(sheetName)) {}

DictionarySheet::DictionarySheet(std::string_view text, std::string sheetName)
    : DictionarySheet(std::move(sheetName)) {
    Fill(text);
}

void DictionarySheet::SetColumnNames(SheetRow header) {
    FindColumns(header, {{"#id", &_idIx}, {"#value", &_valueIx}});
}

// Ids and values are not reduced: translations keep their spacing, and a key is looked up as written.
void DictionarySheet::InternalAddRow(SheetRow row) {
    Rows()[std::string(SheetReader::ValueOrNull(row, _idIx))] = SheetReader::ValueOrNull(row, _valueIx);
}

void DictionarySheet::CheckContent() {
    if (Rows().empty()) LogWarning(" is empty.");
}

}  // namespace Root
