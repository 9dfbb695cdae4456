/*
 * Turns a tile's text into its piece kind, by name first and by number second. The logging lookup
 * wraps the quiet one, so both accept exactly the same texts.
 */
#include "game/match3/base/M3_TilesFactory.h"

#include "engine/base/numbers.h"
#include "game/core/debug/ROOT_DebugManager.h"

namespace Match3 {

M3_NodeTypeEnum M3_TilesFactory::GetObjectTypeEnum(std::string_view type) {
    if (const std::optional<M3_NodeTypeEnum> kind = TryGetObjectTypeEnum(type)) return *kind;
    Root::ROOT_DebugManager::Error(NodeTypeError(type));
    return M3_NodeTypeEnum::None;
}

// A number counts only when it is one of the kinds: 42 is no piece the board could make.
std::optional<M3_NodeTypeEnum> M3_TilesFactory::TryGetObjectTypeEnum(std::string_view type) {
    if (const std::optional<M3_NodeTypeEnum> named = ParseNodeType(type)) return named;
    const std::optional<int32_t> number = engine::parseInt(type);
    if (!number) return std::nullopt;
    const auto kind = static_cast<M3_NodeTypeEnum>(*number);
    // The cast takes any int32, so the number goes to its name and back: 16 returns as Growth and
    // passes, 17 does not return as itself and is refused.
    if (ParseNodeType(NodeTypeName(kind)) != kind) return std::nullopt;
    return kind;
}

std::string M3_TilesFactory::NodeTypeError(std::string_view type) {
    const std::string text(type);
    return "Error occured during parsing node type object: Unknown node type - " + text + "\nRequested value '" + text +
           "' was not found.";
}

}  // namespace Match3
