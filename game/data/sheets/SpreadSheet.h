#pragma once

#include <string>
#include <utility>

#include "engine/core/routine.h"

namespace Root {

// A spreadsheet document whose sheets are loaded together. Its routines run on a host component the
// caller chooses (host.startRoutine(doc.Load())); the document must outlive them.
class SpreadSheet {
public:
    SpreadSheet() = default;
    explicit SpreadSheet(std::string spreadsheetId) : spreadsheetId(std::move(spreadsheetId)) {}
    virtual ~SpreadSheet() = default;

    // The document's display name, the first part of its sheets' names.
    virtual std::string Name() const = 0;

    // Loads the document's sheets through LoadSheets, then sets IsLoaded. Without an id (empty or only
    // white space) it logs "SpreadSheet ID not set." under Name and loads nothing.
    engine::Routine Load();

    bool IsLoaded() const { return _isLoaded; }

    std::string spreadsheetId;  // the folder of the document's sheet files

protected:
    // Requests, awaits and builds the document's sheets.
    virtual engine::Routine LoadSheets() = 0;

private:
    bool _isLoaded = false;
};

}  // namespace Root
