#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/data/sheets/CharactersSheetData.h"
#include "game/data/sheets/ROOT_DictionaryBasedSheet.h"

namespace Root {

// The playable characters and their looks, by character id.
class ROOT_CharactersSheet final : public ROOT_DictionaryBasedSheet<std::string, CharactersSheetData> {
public:
    explicit ROOT_CharactersSheet(std::string sheetName);
    // Built and read from a sheet file's text.
    ROOT_CharactersSheet(std::string_view text, std::string sheetName);

    // The distinct classes of the records, each once, in the order of their first appearance; records
    // keep the place of their id's first row.
    std::vector<std::string> GetAllCharacterClasses() const;
    // The ids in the order their first row came.
    const std::vector<std::string>& IdsInRowOrder() const { return _idsInRowOrder; }

protected:
    void InternalAddRow(SheetRow row) override;
    void CheckContent() override;

private:
    void ReadRow(SheetRow row);

    // Ids in the order their first row came; Rows is ordered by id, not by file.
    std::vector<std::string> _idsInRowOrder;
};

}  // namespace Root
