#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace Root {

// What a column's absence from the header means.
enum class ColumnNeed {
    Required,  // a "Missing column" sheet error at the header; no row is read
    Optional,  // the member keeps its default
    EveryRow,  // the header passes, and every row fails with "no column <name>"
};
inline constexpr ColumnNeed Required = ColumnNeed::Required;
inline constexpr ColumnNeed Optional = ColumnNeed::Optional;
inline constexpr ColumnNeed EveryRow = ColumnNeed::EveryRow;

// Stands for the column of the level a sheet is built for ("#" + level id); the sheet gives the text
// when it declares its columns.
struct LevelColumnName {};
inline constexpr LevelColumnName LevelColumn;

// A column's header text, with its "#". Alternatives share one column, the last in the header winning;
// such a column is reported missing as "#S1 or S1M".
class ColumnName {
public:
    ColumnName(const char* text) : m_texts{text} {}
    ColumnName(std::string_view text) : m_texts{std::string(text)} {}
    ColumnName(std::initializer_list<const char*> alternatives) : m_texts(alternatives.begin(), alternatives.end()) {}
    ColumnName(LevelColumnName) : m_isLevelColumn(true) {}

    // The header texts, levelColumn standing for LevelColumn.
    std::vector<std::string> Texts(std::string_view levelColumn) const;

private:
    std::vector<std::string> m_texts;
    bool m_isLevelColumn = false;
};

// One declared column of a sheet whose rows are read into Row: its name, the member its cell fills,
// the parser of the cell and what its absence means. A sheet keeps its columns in one static table:
//   const SheetColumns<Row> Columns{{"#level", &Row::level, parse::Text}, {"#goal", &Row::goal, parse::Text, Optional}};
// A parser that gives an optional leaves the member's default when it gives none; a parser may throw,
// which fails the row.
template <class Row>
struct Column {
    template <class Member, class Parse>
    Column(ColumnName name, Member Row::*member, Parse parse, ColumnNeed need = Required)
        : name(std::move(name)), need(need), read([member, parse](Row& row, std::string_view cell) {
              Assign(row.*member, parse(cell));
          }) {}
    // A column that is only found: the sheet reads its position itself.
    Column(ColumnName name, ColumnNeed need) : name(std::move(name)), need(need) {}

    ColumnName name;
    ColumnNeed need;
    std::function<void(Row&, std::string_view)> read;  // empty for a column only found

private:
    template <class Member, class Value>
    static void Assign(Member& member, Value&& value) {
        if constexpr (std::is_assignable_v<Member&, Value>) {
            member = std::forward<Value>(value);
        } else if (value) {
            member = *std::forward<Value>(value);
        }
    }
};

template <class Row>
using SheetColumns = std::vector<Column<Row>>;

// The cell parsers the sheets share; "reduced" is SheetReader::ReduceWhiteSpaces.
namespace parse {

// The cell as written.
std::string AsWritten(std::string_view cell);
// The cell without white space around it.
std::string Trimmed(std::string_view cell);
// The reduced cell.
std::string Text(std::string_view cell);
// The reduced cell split at its spaces; none for an empty cell.
std::vector<std::string> Words(std::string_view cell);
// The reduced cell as an unsigned 32-bit number; 0 when it is none.
uint32_t UInt32Or0(std::string_view cell);
// The reduced cell as a 32-bit integer; throws "\"<cell>\" is not a 32-bit integer" otherwise.
int Int32(std::string_view cell);

}  // namespace parse

}  // namespace Root
