/*
 * Turns the resources tab into one source for the resources manager. The header comes first,
 * because it decides which columns count as tags; each row then becomes a ResourceSheetDataRow,
 * and once adding has finished the rows are copied into a ROOT_ResourcesSource and handed over.
 * Without a resources manager the rows stay readable here, but no source is registered.
 */
#include "game/data/economy/ROOT_ResourcesSheet.h"

#include <memory>
#include <optional>
#include <set>
#include <utility>

#include "engine/base/numbers.h"
#include "engine/base/text.h"
#include "game/core/debug/ROOT_DebugManager.h"
#include "game/core/managers/Managers.h"
#include "game/data/economy/ROOT_ResourcesManager.h"
#include "game/data/economy/ROOT_ResourcesSource.h"
#include "game/data/sheets/SheetReader.h"

namespace Root {

namespace {

uint32_t InitialValue(std::string_view cell) {
    if (const std::optional<uint32_t> value = engine::parseUInt32(parse::Text(cell))) return *value;
    // A cell that does not parse costs only its number: the row still goes in, with 0.
    ROOT_DebugManager::Error("Couldn't parse #initial_value. It must be non negative integer number! Setting to zero.");
    return 0;
}

using ResourcesRow = ResourceSheetDataRow;

const SheetColumns<ResourcesRow> ResourcesColumns{
    {"#code_name", &ResourcesRow::resourceCodeName, parse::Text},
    {"#project_name", &ResourcesRow::resourceProjectName, parse::Text},
    {ROOT_ResourcesSheet::InitialValueColumnName, &ResourcesRow::initialValue, InitialValue},
};

}  // namespace

ROOT_ResourcesSheet::ROOT_ResourcesSheet(std::string sheetName) : ROOT_ListBasedSheet(std::move(sheetName)) {
    DeclareColumns(ResourcesColumns);
}

ROOT_ResourcesSheet::ROOT_ResourcesSheet(std::string_view text, std::string sheetName)
    : ROOT_ResourcesSheet(std::move(sheetName)) {
    // Needs the columns, which the delegated constructor has declared by now.
    Fill(text);
}

void ROOT_ResourcesSheet::OnColumnsFound(SheetRow header) {
    for (size_t i = 0; i < header.size(); ++i) {
        const std::string_view name = header[i];
        if (!IsDeclaredColumn(name) && name.starts_with('#')) _tagColumns[static_cast<int>(i)] = std::string(name);
    }
}

void ROOT_ResourcesSheet::OnAddingRowsFinished() {
    auto source = std::make_shared<ROOT_ResourcesSource>();
    for (const ResourceSheetDataRow& row : Rows()) {
        // The tags are copied into a new shared set, since a newly added resource takes that very
        // set; tags it gains later must not show up in the sheet's row.
        source->AddResource(ROOT_ResourcesSource::ROOT_ResourcesSourceEntry(
            row.resourceCodeName, row.resourceProjectName, row.initialValue,
            std::make_shared<std::set<std::string>>(row.resourceTags), std::nullopt));
    }
    if (auto* resources = Managers::ResourcesManager()) resources->AddResourcesSource(std::move(source));
}

void ROOT_ResourcesSheet::InternalAddRow(SheetRow row) {
    ResourcesRow data = ReadColumns(ResourcesColumns, row);
    for (const auto& [position, header] : _tagColumns) {
        // Any text that is not blank marks the tag, even "0" or "no": under "#soft" both add
        // "soft", without the '#'.
        if (!engine::trim(SheetReader::ValueOrNull(row, position)).empty()) data.resourceTags.insert(header.substr(1));
    }
    Rows().push_back(std::move(data));
}

void ROOT_ResourcesSheet::CheckContent() {
    if (Rows().empty()) ROOT_DebugManager::Warn("Unable to read data from Resources Sheet");
}

}  // namespace Root
