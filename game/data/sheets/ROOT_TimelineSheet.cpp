#include "game/data/sheets/ROOT_TimelineSheet.h"

#include <charconv>
#include <cmath>
#include <exception>
#include <optional>
#include <utility>

#include "engine/base/regex.h"
#include "engine/base/text.h"
#include "game/core/debug/ROOT_DebugManager.h"
#include "game/core/util/FUNCTIONS.h"
#include "game/data/sheets/SheetReader.h"

namespace Root {

namespace {

// A number as sheets write it: optional sign, digits with an optional "." and exponent. Thousands
// separators, a decimal comma or any other text give none, whatever the process locale says.
std::optional<float> ReadNumber(std::string_view text) {
    // from_chars takes no "+"; a second sign after it must still fail.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    float value = 0;
    const char* last = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data(), last, value);
    if (error != std::errc() || end != last) return std::nullopt;
    return value;
}

std::vector<std::string> Actors(std::string_view cell) {
    std::vector<std::string> actors = parse::Words(cell);
    for (std::string& actor : actors) actor = FUNCTIONS::TryReplaceActorName(actor);
    return actors;
}

std::deque<std::string> Arguments(std::string_view cell) {
    const std::vector<std::string> args = parse::Words(cell);
    return {args.begin(), args.end()};
}

using TimelineRow = TimelineSheetData;

// Required columns first: their errors come in this order.
const SheetColumns<TimelineRow> TimelineColumns{
    {"#event", &TimelineRow::ev, parse::Text},
    {"#delay", &TimelineRow::delay, &ROOT_TimelineSheet::Number},
    {"#actor", &TimelineRow::actors, Actors},
    {"#place", &TimelineRow::places, parse::Words},
    {"#arg", &TimelineRow::args, Arguments},
    {"#text", &TimelineRow::text, parse::Text, Optional},
    {"#cond", &TimelineRow::conditions, parse::Words, Optional},
    {"#textModifier", &TimelineRow::textModifier, parse::Text, Optional},
    {"#duration", &TimelineRow::duration, &ROOT_TimelineSheet::Number, Optional},
};

const engine::Regex& AddressRegex() {
    static const engine::Regex regex(ROOT_TimelineSheet::ADDRESS_REGEX_PATTERN, engine::RegexOptions::IgnoreCase);
    return regex;
}

const engine::Regex& CoordsRegex() {
    static const engine::Regex regex(ROOT_TimelineSheet::COORDS_REGEX_PATTERN, engine::RegexOptions::IgnoreCase);
    return regex;
}

// The centre of the addressed cell, rows counted from 1 downwards; none for a text that is no address.
std::optional<engine::Vector3> CellCentre(std::string_view address) {
    const std::optional<engine::RegexMatch> match = AddressRegex().match(address);
    if (!match) return std::nullopt;
    const std::optional<float> row = ReadNumber(match->group(2).text);
    if (!row) return std::nullopt;
    const int column = engine::toUpperAscii(match->group(1).text[0]) - 'A';
    const engine::Vector2 field = MovementGridMetrics::FieldSize;
    return engine::Vector3{(static_cast<float>(column) + 0.5f) * field.x,
                           -((*row - 1) + 0.5f) * field.y, 0};
}

// "(x:y)" or "(x:y:z)": x and y in hundredths, y downwards.
std::optional<engine::Vector3> Offset(std::string_view text) {
    const std::optional<engine::RegexMatch> match = CoordsRegex().match(text);
    if (!match) return std::nullopt;
    const std::optional<float> x = ReadNumber(match->group(1).text);
    const std::optional<float> y = ReadNumber(match->group(2).text);
    const std::optional<float> z =
        match->group(3).captured ? ReadNumber(match->group(3).text) : std::optional<float>(0.0f);
    if (!x || !y || !z) return std::nullopt;
    return engine::Vector3{*x * 0.01f, *y * -0.01f, *z};
}

}  // namespace

std::optional<float> ROOT_TimelineSheet::Number(std::string_view cell) { return ReadNumber(parse::Text(cell)); }

std::string TimelineSheetData::EventName() const { return engine::trim(ev, " ."); }

ROOT_TimelineSheet::ROOT_TimelineSheet(std::string sheetName) : ROOT_ListBasedSheet(std::move(sheetName)) {
    DeclareColumns(TimelineColumns);
}

ROOT_TimelineSheet::ROOT_TimelineSheet(std::string_view text, std::string name, std::string file)
    : ROOT_TimelineSheet(std::move(name)) {
    _file = std::move(file);
    Fill(text);
    if (Rows().empty()) ROOT_DebugManager::Warn(sheetName() + " is empty.");
}

void ROOT_TimelineSheet::InternalAddRow(SheetRow row) {
    try {
        Rows().push_back(ReadColumns(TimelineColumns, row));
    } catch (const std::exception& failure) {
        ROOT_DebugManager::Error("Couldn't read StorySheet row (" + std::to_string(RowNumber()) +
                                 "): " + failure.what());
        return;
    }
    TimelineSheetData& added = Rows().back();
    CheckNumber(row, "#delay", added.delay, 0, "read as 0");
    CheckNumber(row, "#duration", added.duration, -1, "read as not given");
}

void ROOT_TimelineSheet::CheckNumber(SheetRow row, const char* column, float& value, float notGiven,
                                     const char* notGivenText) {
    const std::string cell = SheetReader::ReduceWhiteSpaces(SheetReader::ValueOrNull(row, ColumnPosition(column)));
    if (cell.empty()) return;
    if (const std::optional<float> read = Number(cell); read && std::isfinite(*read)) return;
    value = notGiven;
    NoteCell(column, cell, std::string("not a number, ") + notGivenText);
}

void ROOT_TimelineSheet::NoteCell(const char* column, const std::string& cell, const std::string& problem) {
    const std::string where = "Row " + std::to_string(RowNumber()) + ", column " + column + ": " + problem;
    ROOT_DebugManager::SheetWarning(_file.empty() ? sheetName() : _file, where, cell);
}

ROOT_TimelineSheet ROOT_TimelineSheet::Clone() const {
    ROOT_TimelineSheet copy(sheetName());
    copy.Rows() = Rows();
    for (TimelineSheetData& row : copy.Rows()) row.timelineActor.clear();
    return copy;
}

bool ROOT_TimelineSheet::TryParseLocation(std::string_view place, engine::Vector3& location) {
    location = {MinX, MaxY, 0};
    if (place.empty()) return true;
    const std::vector<std::string> parts = engine::split(place, '+');
    bool parsed = true;
    if (const std::optional<engine::Vector3> centre = CellCentre(parts[0])) {
        location = location + *centre;
    } else {
        location.z -= 1;
        parsed = false;
    }
    if (parts.size() < 2) return parsed;
    // Parts after a second "+" are ignored.
    const std::optional<engine::Vector3> offset = Offset(parts[1]);
    if (!offset) return false;
    location = location + *offset;
    return parsed;
}

bool ROOT_TimelineSheet::TryParseLocation(const std::vector<std::string>& places,
                                          std::vector<engine::Vector3>& positions) {
    positions.assign(places.size(), engine::Vector3{});
    bool all = true;
    for (size_t i = 0; i < places.size(); ++i) all = TryParseLocation(places[i], positions[i]) && all;
    return all;
}

bool ROOT_TimelineSheet::AnyEventConditionMet(const std::vector<std::string>& /*conditions*/) { return true; }

bool ROOT_TimelineSheet::TryParseCondition(std::string_view condition, std::string& type,
                                           std::vector<std::string>& wantedValues) {
    type.clear();
    wantedValues.clear();
    const size_t open = condition.find('(');
    const size_t close = condition.find(')');
    if (open == std::string_view::npos || close == std::string_view::npos || close < open) return false;
    type = std::string(condition.substr(0, open));
    wantedValues = engine::split(condition.substr(open + 1, close - open - 1), ',');
    return true;
}

}  // namespace Root
