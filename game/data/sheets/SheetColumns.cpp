#include "game/data/sheets/SheetColumns.h"

#include <stdexcept>

#include "engine/base/numbers.h"
#include "engine/base/text.h"
#include "game/data/sheets/SheetReader.h"

namespace Root {

std::vector<std::string> ColumnName::Texts(std::string_view levelColumn) const {
    // A level column declared without its text is never found, rather than found at an empty cell.
    if (m_isLevelColumn) return levelColumn.empty() ? std::vector<std::string>{} : std::vector{std::string(levelColumn)};
    return m_texts;
}

namespace parse {

std::string AsWritten(std::string_view cell) { return std::string(cell); }

std::string Trimmed(std::string_view cell) { return engine::trim(cell); }

std::string Text(std::string_view cell) { return SheetReader::ReduceWhiteSpaces(cell); }

// After the reduction single spaces are the only separators left, line feeds included.
std::vector<std::string> Words(std::string_view cell) {
    std::string reduced = Text(cell);
    if (reduced.empty()) return {};
    return engine::split(reduced, ' ');
}

uint32_t UInt32Or0(std::string_view cell) { return engine::parseUInt32Or0(Text(cell)); }

int Int32(std::string_view cell) {
    const std::string text = Text(cell);
    const std::optional<int32_t> value = engine::parseInt(text);
    if (!value) throw std::invalid_argument("\"" + text + "\" is not a 32-bit integer");
    return *value;
}

}  // namespace parse

}  // namespace Root
