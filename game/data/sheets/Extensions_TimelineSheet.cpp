// The timeline-sheet scans of Extensions, defined beside the sheet they read.
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/text.h"
#include "game/core/util/Extensions.h"
#include "game/data/sheets/ROOT_TimelineSheet.h"

namespace {

// Keeps the order of first appearance. The linear search is repeated for each name, which suits
// the short lists of one sheet.
void AddUnique(std::vector<std::string>& list, std::string text) {
    // A nameless entry names nothing the loaders could find.
    if (text.empty()) return;
    if (std::find(list.begin(), list.end(), text) != list.end()) return;
    list.push_back(std::move(text));
}

// Collects the actors of the rows whose event is keyword, each passed through pick first, so
// duplicates are judged by the picked name.
template <class Pick>
std::vector<std::string> ScanRows(const Root::ROOT_TimelineSheet& sheet, std::string_view keyword, Pick pick) {
    std::vector<std::string> found;
    for (const Root::TimelineSheetData& row : sheet.Rows()) {
        // Dots around the event name are ignored, so "SPAWN." matches "SPAWN"; letter case has to
        // agree.
        if (engine::trim(row.ev, ".") != keyword) continue;
        for (const std::string& actor : row.actors) AddUnique(found, pick(actor));
    }
    return found;
}

std::string Whole(const std::string& name) { return name; }

// Cuts at the first "_": "guard_2" gives "guard". Without "_" find returns npos and the whole name
// stays; "_2" gives "", which AddUnique drops.
std::string TemplateName(const std::string& actor) { return actor.substr(0, actor.find('_')); }

}  // namespace

// Actors "guard_1" and "guard_2" share a template and yield a single "guard".
std::vector<std::string> Extensions::GetAllActors(const Root::ROOT_TimelineSheet& sheet) {
    return ScanRows(sheet, "SPAWN", TemplateName);
}

std::vector<std::string> Extensions::GetAllThemes(const Root::ROOT_TimelineSheet& sheet) {
    return ScanRows(sheet, "THEME", Whole);
}

std::vector<std::string> Extensions::GetAllScenes(const Root::ROOT_TimelineSheet& sheet) {
    return ScanRows(sheet, "SCENE", Whole);
}
