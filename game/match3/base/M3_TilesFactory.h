#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game/match3/base/M3_NodeTypeEnum.h"

namespace Match3 {

// Maps the piece type names of the sheets to piece kinds.
struct M3_TilesFactory {
    M3_TilesFactory() = delete;

    // The kind whose name (any case) or number is the text; None, after the node-type error, otherwise.
    static M3_NodeTypeEnum GetObjectTypeEnum(std::string_view type);
    // The same without a log line; none for a text that names or numbers no kind.
    static std::optional<M3_NodeTypeEnum> TryGetObjectTypeEnum(std::string_view type);
    // "Error occured during parsing node type object: Unknown node type - <type>" and the parser's line.
    static std::string NodeTypeError(std::string_view type);
};

}  // namespace Match3
