#include "game/core/util/Sprite.h"

#include <filesystem>
#include <system_error>

#include "engine/storage/paths.h"

namespace Root {

std::optional<Sprite> Sprite::Load(const std::string& path) {
    const std::optional<std::filesystem::path> file = engine::resolveInside(engine::Paths::resources(), path + ".png");
    std::error_code error;
    if (!file || !std::filesystem::is_regular_file(*file, error)) return std::nullopt;
    return Sprite{path};
}

}  // namespace Root
