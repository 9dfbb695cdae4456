#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "game/data/sheets/ROOT_ListBasedSheet.h"

namespace Root {

// One resource of the game as the resources tab defines it.
struct ResourceSheetDataRow {
    std::string resourceCodeName;          // the resource's id
    std::string resourceProjectName;       // display name
    uint32_t initialValue = 0;             // amount a new player starts with
    std::set<std::string> resourceTags;    // headers (without "#") of the tag columns the row marks

    friend bool operator==(const ResourceSheetDataRow&, const ResourceSheetDataRow&) = default;
};

// The game's resources in row order. Every "#" column besides the three named ones is a tag column.
class ROOT_ResourcesSheet final : public ROOT_ListBasedSheet<ResourceSheetDataRow> {
public:
    static constexpr std::string_view InitialValueColumnName = "#initial_value";

    explicit ROOT_ResourcesSheet(std::string sheetName);
    // Built and read from a sheet file's text.
    ROOT_ResourcesSheet(std::string_view text, std::string sheetName);

    // Registers the rows with the resources manager as one source (the reader calls it only after a
    // complete header).
    void OnAddingRowsFinished() override;

protected:
    // The tag columns: every "#" column that is not one of the named ones.
    void OnColumnsFound(SheetRow header) override;
    void InternalAddRow(SheetRow row) override;
    void CheckContent() override;

private:
    std::map<int, std::string> _tagColumns;  // position to header text
};

}  // namespace Root
