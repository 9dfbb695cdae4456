/*
 * Turns a level's membership cells into weighted groups and draws object names from them. While
 * the sheet is filled, each row's cell is split into tokens, the tokens are parsed into
 * memberships, and these become children of the group nodes in _macros. CheckContent then turns
 * the raw weights into shares, so draws belong after Fill. A name that is no group is answered
 * with the name itself, which lets callers pass groups and plain objects alike.
 */
#include "game/data/sheets/ROOT_ChanceSheet.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "engine/base/text.h"
#include "game/core/debug/ROOT_DebugManager.h"
#include "game/data/sheets/RandomExprParser.h"

namespace Root {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Returns pos unchanged when no digit stands there, which lets ".5" have an empty whole part.
size_t SkipDigits(std::string_view text, size_t pos) {
    while (pos < text.size() && IsDigit(text[pos])) ++pos;
    return pos;
}

// The cell's tokens: split at spaces and line feeds, empty parts dropped.
std::vector<std::string> Tokens(const std::string& cell) {
    std::string spaced = cell;
    std::replace(spaced.begin(), spaced.end(), '\n', ' ');
    return engine::split(spaced, ' ', engine::SplitOptions::RemoveEmpty);
}

struct ChanceRow {
    std::string object;
    std::string groups;  // the level's membership cell
};

// Neither column is required: without the level's column names are used directly.
const SheetColumns<ChanceRow> ChanceColumns{
    {"#object", &ChanceRow::object, parse::AsWritten, Optional},
    {LevelColumn, &ChanceRow::groups, parse::Trimmed, Optional},
};

}  // namespace

ROOT_ChanceSheet::ROOT_ChanceSheet(const std::string& levelId, std::string sheetName)
    : ROOT_Sheet(std::move(sheetName)), _levelId("#" + levelId) {
    // The level's header text differs per sheet while the column table is static and shared, so it
    // is passed in here.
    DeclareColumns(ChanceColumns, _levelId);
}

ROOT_ChanceSheet::ROOT_ChanceSheet(std::string_view text, const std::string& levelId, std::string sheetName)
    : ROOT_ChanceSheet(levelId, std::move(sheetName)) {
    // Runs after the delegated constructor has declared the columns. Virtual calls made from here
    // reach this class's overrides, not those of a derived class, so a derived sheet must call
    // Fill from its own constructor.
    Fill(text);
}

void ROOT_ChanceSheet::OnColumnsFound(SheetRow /*header*/) {
    if (!HasColumn(_levelId)) {
        ROOT_DebugManager::WarningPrompt("Could not read " + sheetName() +
                                         ". Groups will not work, only direct names!");
    }
}

// A token with an unreadable weight leaves its row out with an error naming the row, and reading goes
// on: one typo must not cost the level every object below it.
void ROOT_ChanceSheet::InternalAddRow(SheetRow row) {
    // Without this check a missing level column would read as an empty cell in each row, and every
    // object would land in _disabled.
    if (!HasColumns(ChanceColumns)) return;
    const ChanceRow cells = ReadColumns(ChanceColumns, row);
    if (cells.object.empty()) return;
    if (cells.groups.empty()) {
        _disabled.insert(cells.object);
        return;
    }
    // The whole cell is read before anything is added, so a row is taken completely or not at all:
    // in "vip .regular" the lone "." has no digit and throws, and the object doesn't join "vip"
    // either.
    if (const auto memberships = ReadMemberships(cells.groups)) {
        for (const Membership& membership : *memberships) AddMember(membership, cells.object);
    }
}

std::optional<std::vector<ROOT_ChanceSheet::Membership>> ROOT_ChanceSheet::ReadMemberships(const std::string& cell) {
    std::vector<Membership> memberships;
    for (const std::string& token : Tokens(cell)) {
        try {
            // A token that ends before a group name, such as "3*", is dropped without an error,
            // and the cell's other tokens still count.
            if (auto membership = ParseMembership(token)) memberships.push_back(std::move(*membership));
        } catch (const std::exception& failure) {
            LogSheetError("Couldn't read row (" + std::to_string(RowNumber()) + "): " + failure.what(), token);
            return std::nullopt;
        }
    }
    return memberships;
}

std::optional<ROOT_ChanceSheet::Membership> ROOT_ChanceSheet::ParseMembership(std::string_view token) {
    Membership membership;
    size_t pos = 0;
    // For "25%vip" the digits end at position 2, the weight is 25, the percent sign makes it 0.25
    // and the rest is "vip". Leading digits are taken as weight, so a group name can't start with
    // one: "2nd" reads as group "nd" with weight 2.
    if (!token.empty() && (IsDigit(token[0]) || token[0] == '.')) {
        pos = SkipDigits(token, pos);
        if (pos < token.size() && token[pos] == '.') pos = SkipDigits(token, pos + 1);
        membership.weight = RandomExprParser::ParseWeight(token.substr(0, pos));
    }
    if (pos < token.size() && token[pos] == '%') {
        membership.weight /= 100;
        ++pos;
    }
    if (pos < token.size() && token[pos] == '*') ++pos;
    if (pos >= token.size()) return std::nullopt;
    membership.group = std::string(token.substr(pos));
    return membership;
}

void ROOT_ChanceSheet::AddMember(const Membership& membership, const std::string& objectName) {
    // Only a group's first member creates its node; later ones get the existing node, with the
    // children it already has.
    auto group = _macros.try_emplace(membership.group, RandomExpr::Children{}, 1.0f).first;
    group->second.Add(RandomExpr(objectName, membership.weight));
}

void ROOT_ChanceSheet::CheckContent() {
    // Shares depend on the group's full total, so this has to wait until the last row is in.
    for (auto& [name, group] : _macros) group.Normalize(0);
}

std::string ROOT_ChanceSheet::GetRandom(const std::string& group, engine::Random& random) const {
    const RandomExpr* macro = Macro(group);
    if (!macro) return group;
    return macro->Random(random).value_or(group);
}

std::vector<std::string> ROOT_ChanceSheet::GetAll(const std::string& group) const {
    std::vector<std::string> all;
    if (const RandomExpr* macro = Macro(group)) macro->GetAll(all);
    // Covers an unknown group as well as one that yields no members, so the result has at least
    // one entry.
    if (all.empty()) all.push_back(group);
    return all;
}

const RandomExpr* ROOT_ChanceSheet::Macro(const std::string& group) const {
    const auto found = _macros.find(group);
    // The pointer refers to a node inside the map: adding other groups doesn't move it, but it
    // must not outlive the sheet.
    return found == _macros.end() ? nullptr : &found->second;
}

std::string ROOT_ChanceSheet::ToString() const {
    std::string text;
    for (const auto& [name, group] : _macros) text += "Macro '" + name + "':\n";
    return text;
}

}  // namespace Root
