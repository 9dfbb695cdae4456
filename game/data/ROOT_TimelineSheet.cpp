/*
 * Reads story timeline rows into a plain row list in sheet order. ReadRows creates a short-lived
 * reader that plugs into the common sheet loading and pushes each row into the target as it
 * arrives. Calling ReadRows again appends, since the list is not cleared.
 */
#include "game/data/ROOT_TimelineSheet.h"

#include <utility>

#include "game/core/ROOT_DebugManager.h"
#include "game/data/LevelSheetHelpers.h"
#include "game/data/ROOT_Sheet.h"
#include "game/data/SheetReader.h"

namespace Root {

namespace {

// Lets ROOT_TimelineSheet use the common sheet loading without being a ROOT_Sheet itself. It holds
// the target by reference, so the target must outlive it.
class TimelineRowsReader final : public ROOT_Sheet {
public:
    TimelineRowsReader(std::string sheetName, ROOT_TimelineSheet& target)
        : ROOT_Sheet(std::move(sheetName)), _target(target) {}

    void SetColumnNames(SheetRow header) override {
        FindColumns(header, {{"#event", &_eventIx}, {"#actor", &_actorIx}});
    }

protected:
    void InternalAddRow(SheetRow row) override {
        _target.Rows().push_back(
            {LevelSheetHelpers::ReducedCell(row, _eventIx), SheetReader::BuildArrayOfStrings(row, _actorIx)});
    }

private:
    ROOT_TimelineSheet& _target;
    int _eventIx = -1;
    int _actorIx = -1;
};

}  // namespace

std::string TimelineSheetData::EventName() const {
    const size_t first = ev.find_first_not_of(" .");
    if (first == std::string::npos) return "";
    // For " .SPAWN." first is 2 and the last kept index is 6, so the length is 6 - 2 + 1 = 5.
    return ev.substr(first, ev.find_last_not_of(" .") - first + 1);
}

ROOT_TimelineSheet ROOT_TimelineSheet::Clone() const {
    ROOT_TimelineSheet copy;
    copy._name = _name;
    copy._rows = _rows;
    return copy;
}

ROOT_TimelineSheet::ROOT_TimelineSheet(std::string_view text, std::string name) : _name(std::move(name)) {
    ReadRows(_name, text);
    // Validity here means having rows; the reader's own error flag is gone with the reader.
    if (!IsSheetValid()) ROOT_DebugManager::Warn(_name + " is empty.");
}

void ROOT_TimelineSheet::ReadRows(const std::string& sheetName, std::string_view text) {
    TimelineRowsReader reader(sheetName, *this);
    reader.Fill(text);
}

}  // namespace Root
