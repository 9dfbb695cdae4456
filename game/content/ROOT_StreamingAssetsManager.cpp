#include "game/content/ROOT_StreamingAssetsManager.h"

#include <filesystem>
#include <optional>
#include <system_error>
#include <vector>

#include "engine/data/type_registry.h"
#include "engine/storage/files.h"
#include "engine/storage/paths.h"
#include "engine/ui/image.h"
#include "game/core/FUNCTIONS.h"
#include "game/core/Managers.h"
#include "game/core/ROOT_DebugManager.h"

namespace Root {

ENGINE_REGISTER(Root, ROOT_StreamingAssetsManager, engine::Component)

ROOT_StreamingAssetsManager* Managers::StreamingAssetsManager() {
    return Managers::Lookup<ROOT_StreamingAssetsManager>();
}

namespace {

std::shared_ptr<engine::Sprite> noFile(const std::string& directoryPath, const std::string& fileName,
                                       const std::string& why) {
    ROOT_DebugManager::Error("Streaming Assets Error: NO FILE exception. File name: " + fileName +
                             ", Directory Path: " + directoryPath + ". Error log: " + why);
    return nullptr;
}

}  // namespace

std::shared_ptr<engine::Sprite> ROOT_StreamingAssetsManager::LoadSpriteFromFileBytes(
    const std::string& directoryPath, const std::string& fileName, std::pair<int, int> size) const {
    const std::filesystem::path dir = engine::Paths::join(engine::Paths::shipped().string(), directoryPath);
    std::error_code ec;
    if (!std::filesystem::is_directory(dir, ec)) {
        ROOT_DebugManager::Error("Can't read file " + fileName +
                                 " from Streaming Assets. Directory doesn't exist: " + dir.string());
        return nullptr;
    }
    if (!FUNCTIONS::IsSafePathPart(fileName, "a shipped image file")) return nullptr;
    const std::filesystem::path file = dir / fileName;
    if (!engine::fileExists(file)) {
        ROOT_DebugManager::Error("Streaming Assets Error: file path is invalid. File name - " + fileName +
                                 ". Full path - " + file.string());
        return nullptr;
    }
    std::string error;
    const std::optional<std::vector<std::uint8_t>> bytes = engine::readBytes(file, &error);
    if (!bytes) return noFile(directoryPath, fileName, error);
    auto texture = std::make_shared<engine::Texture2D>(size.first, size.second);
    if (!texture->loadImage(*bytes)) return noFile(directoryPath, fileName, file.string() + " is no readable image");
    texture->setSourcePath(file.string());
    return engine::Sprite::fromTexture(std::move(texture), {0, 0});
}

void ROOT_StreamingAssetsManager::SetSpriteOnImage(const std::string& directoryPath, const std::string& fileName,
                                                   std::pair<int, int> size, engine::Image& image) const {
    if (auto sprite = LoadSpriteFromFileBytes(directoryPath, fileName, size)) image.setSprite(std::move(sprite));
}

}  // namespace Root
