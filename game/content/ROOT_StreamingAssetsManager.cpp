/*
 * Reads image files from the shipped folder and makes sprites of them, either at once or by a
 * request that a routine waits for. Both ways resolve the folder with shippedFolder, check the
 * file name as a single path part and decode through spriteFromBytes. They differ in failure: the
 * direct read logs the reason and returns null, while the routine ends and leaves the image as it
 * was.
 */
#include "game/content/ROOT_StreamingAssetsManager.h"

#include <filesystem>
#include <optional>
#include <span>
#include <system_error>
#include <vector>

#include "engine/data/type_registry.h"
#include "engine/storage/files.h"
#include "engine/storage/paths.h"
#include "engine/ui/image.h"
#include "game/core/debug/ROOT_DebugManager.h"
#include "game/core/managers/Managers.h"
#include "game/core/util/FUNCTIONS.h"

namespace Root {

ENGINE_REGISTER(Root, ROOT_StreamingAssetsManager, engine::Component)

ROOT_StreamingAssetsManager* Managers::StreamingAssetsManager() {
    return Managers::Lookup<ROOT_StreamingAssetsManager>();
}

namespace {

// Returns the null sprite itself, so a caller can log and fail in one return statement.
std::shared_ptr<engine::Sprite> noFile(const std::string& directoryPath, const std::string& fileName,
                                       const std::string& why) {
    ROOT_DebugManager::Error("Streaming Assets Error: NO FILE exception. File name: " + fileName +
                             ", Directory Path: " + directoryPath + ". Error log: " + why);
    return nullptr;
}

// The image's whole area with its pivot at the bottom-left corner; none (logged) for bytes of no image.
std::shared_ptr<engine::Sprite> spriteFromBytes(std::span<const std::uint8_t> bytes, std::pair<int, int> size,
                                                const std::filesystem::path& file) {
    // The given size only creates the texture that the decoded image then fills.
    auto texture = std::make_shared<engine::Texture2D>(size.first, size.second);
    if (!texture->loadImage(bytes)) return nullptr;
    // Remembers which file the pixels came from; it is set only after decoding has succeeded.
    texture->setSourcePath(file.string());
    return engine::Sprite::fromTexture(std::move(texture), {0, 0});
}

// The sub-folder of the shipped files; none for a path reaching outside them.
std::optional<std::filesystem::path> shippedFolder(const std::string& directoryPath) {
    // An empty path means the shipped folder itself and needs no check against leaving it.
    if (directoryPath.empty()) return engine::Paths::shipped();
    return engine::resolveInside(engine::Paths::shipped(), directoryPath);
}

}  // namespace

std::shared_ptr<engine::Sprite> ROOT_StreamingAssetsManager::LoadSpriteFromFileBytes(
    const std::string& directoryPath, const std::string& fileName, std::pair<int, int> size) const {
    const std::optional<std::filesystem::path> dir = shippedFolder(directoryPath);
    std::error_code ec;
    // The error_code overload keeps is_directory from throwing; a folder that cannot be examined
    // counts as missing. The null test must come first because dir is dereferenced after it.
    if (!dir || !std::filesystem::is_directory(*dir, ec)) {
        ROOT_DebugManager::Error("Can't read file " + fileName + " from Streaming Assets. Directory doesn't exist: " +
                                 (dir ? dir->string() : directoryPath));
        return nullptr;
    }
    // The folder check does not cover the file name: a name with ".." or a slash could lead out
    // again once it is joined to the folder.
    if (!FUNCTIONS::IsSafePathPart(fileName, "a shipped image file")) return nullptr;
    const std::filesystem::path file = *dir / fileName;
    if (!engine::fileExists(file)) {
        ROOT_DebugManager::Error("Streaming Assets Error: file path is invalid. File name - " + fileName +
                                 ". Full path - " + file.string());
        return nullptr;
    }
    std::string error;
    // The file can still fail to open after the existence check, so the read has its own error
    // text, which goes into the log.
    const std::optional<std::vector<std::uint8_t>> bytes = engine::readBytes(file, &error);
    if (!bytes) return noFile(directoryPath, fileName, error);
    std::shared_ptr<engine::Sprite> sprite = spriteFromBytes(*bytes, size, file);
    return sprite ? sprite : noFile(directoryPath, fileName, file.string() + " is no readable image");
}

// All parameters are taken by value, since the routine continues in later frames when the caller's
// strings may be gone.
engine::Routine ROOT_StreamingAssetsManager::SetSpriteOnImage(std::string directoryPath, std::string fileName,
                                                              std::pair<int, int> size,
                                                              engine::Ptr<engine::Image> image) const {
    const std::optional<std::filesystem::path> dir = shippedFolder(directoryPath);
    // Both checks come before the request, so a refused path never reaches the file system.
    if (!dir || !FUNCTIONS::IsSafePathPart(fileName, "a shipped image file")) co_return;
    const std::filesystem::path file = *dir / fileName;
    std::shared_ptr<engine::FileRequest> request = engine::FileRequest::read(file);
    co_await request;
    // An empty body decodes to nothing, so the image keeps its picture.
    std::shared_ptr<engine::Sprite> sprite = spriteFromBytes(request->bytes(), size, file);
    // The image may have been destroyed during the wait, so its pointer is tested here, after the
    // read, and not before.
    if (sprite && image) image->setSprite(std::move(sprite));
}

}  // namespace Root
