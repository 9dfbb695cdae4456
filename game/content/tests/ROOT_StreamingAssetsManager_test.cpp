/*
 * Loads images from a temporary folder set as the shipped one and checks the sprites, the logged
 * errors and the effect on an Image. Each test writes its files first, then calls the manager
 * directly or starts its routine and runs a few frames. The shipped path is static, so it is set
 * before each test and reset after it.
 */
#include "game/content/ROOT_StreamingAssetsManager.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/core/game_object.h"
#include "engine/core/loop.h"
#include "engine/ui/image.h"
#include "engine/storage/paths.h"

namespace Root {
namespace {

// The signature and IHDR chunk of a PNG: all the engine reads of it headless.
std::vector<std::uint8_t> pngHeader(std::uint32_t width, std::uint32_t height) {
    // The signature is followed by the chunk length, 13, and the chunk's type. Those 13 bytes are
    // the width and height, four each, and the first five bytes added at the end.
    std::vector<std::uint8_t> bytes{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
    // PNG stores numbers with the highest byte first, so 256 becomes 0, 0, 1, 0.
    for (std::uint32_t value : {width, height})
        for (int shift = 24; shift >= 0; shift -= 8) bytes.push_back(static_cast<std::uint8_t>(value >> shift));
    bytes.insert(bytes.end(), {8, 6, 0, 0, 0, 0, 0, 0, 0});
    return bytes;
}

class StreamingAssetsManagerTest : public testing::Test {
protected:
    void SetUp() override {
        m_root = std::filesystem::path(testing::TempDir()) / "streaming_assets" /
                 testing::UnitTest::GetInstance()->current_test_info()->name();
        // A folder left by an earlier run is removed, so a file expected to be missing really is.
        std::filesystem::remove_all(m_root);
        std::filesystem::create_directories(m_root / "Art" / "MinigamePreviews");
        engine::Paths::setShipped(m_root);
    }
    void TearDown() override { engine::Paths::reset(); }

    void writeFile(const std::filesystem::path& relative, const std::vector<std::uint8_t>& bytes) const {
        // Binary mode matters because the signature contains line-break bytes that text mode can
        // change. The stream creates no folders, so the parent must already exist.
        std::ofstream out(m_root / relative, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }

    std::filesystem::path m_root;
    engine::Loop m_loop;
    ROOT_StreamingAssetsManager& m_manager =
        *engine::GameObject::create("StreamingAssetsManager").addComponent<ROOT_StreamingAssetsManager>();
};

TEST_F(StreamingAssetsManagerTest, PngBecomesSpriteOfItsOwnSizeWithPivotBottomLeft) {
    writeFile("Art/MinigamePreviews/preview.png", pngHeader(256, 128));
    // One size is smaller and one larger than the picture. Both give 256 by 128, so the requested
    // size does not scale the sprite.
    for (const std::pair<int, int>& size : {std::pair{1, 1}, std::pair{512, 512}}) {
        const auto sprite = m_manager.LoadSpriteFromFileBytes("Art/MinigamePreviews", "preview.png", size);
        ASSERT_NE(sprite, nullptr);
        EXPECT_EQ(sprite->texture()->width(), 256);
        EXPECT_EQ(sprite->texture()->height(), 128);
        EXPECT_EQ(sprite->rect().size().x, 256);
        EXPECT_EQ(sprite->rect().size().y, 128);
        EXPECT_EQ(sprite->pivot().x, 0);
        EXPECT_EQ(sprite->pivot().y, 0);
    }
}

TEST_F(StreamingAssetsManagerTest, FailuresGiveNoneWithTheirError) {
    // The file exists but is no image, which separates a failed read from a missing file.
    writeFile("Art/broken.png", {1, 2, 3});
    struct Case {
        std::string directory;
        std::string file;
        std::string error;
    };
    // The third case is refused for its name, although the path would lead to the existing
    // broken.png. Errors are compared by a part of their text.
    const std::vector<Case> cases{
        {"Art/MinigamePreviews", "missing.png",
         "Streaming Assets Error: file path is invalid. File name - missing.png. Full path - " +
             (m_root / "Art/MinigamePreviews/missing.png").string()},
        {"Nowhere", "a.png", "Can't read file a.png from Streaming Assets. Directory doesn't exist: "},
        {"Art", "../Art/broken.png", "a shipped image file"},
        {"Art", "broken.png", "Streaming Assets Error: NO FILE exception. File name: broken.png, Directory Path: Art"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.directory + " / " + c.file);
        engine::LogCapture log;
        EXPECT_EQ(m_manager.LoadSpriteFromFileBytes(c.directory, c.file, {4, 4}), nullptr);
        EXPECT_TRUE(log.contains(c.error));
        EXPECT_GE(log.count(engine::LogLevel::Error), 1u);
    }
}

TEST_F(StreamingAssetsManagerTest, RequestPutsTheSpriteOnTheImageOrLeavesItsPicture) {
    writeFile("Art/MinigamePreviews/preview.png", pngHeader(256, 128));
    // Its width of 8 tells the old picture from the loaded one, which is 256 wide.
    const auto earlier = engine::Sprite::fromTexture(std::make_shared<engine::Texture2D>(8, 8));
    for (const auto& [file, width] : {std::pair{"preview.png", 256}, std::pair{"missing.png", 8}}) {
        SCOPED_TRACE(file);
        engine::Image& image = *engine::GameObject::create("Preview").addComponent<engine::Image>();
        image.setSprite(earlier);
        m_manager.startRoutine(m_manager.SetSpriteOnImage("Art/MinigamePreviews", file, {4, 4}, &image));
        // Three frames let the routine finish. After the missing file the image must still hold
        // the earlier sprite, not null.
        m_loop.runHeadless(3, 1.0 / 60);
        ASSERT_NE(image.sprite(), nullptr);
        EXPECT_EQ(image.sprite()->texture()->width(), width);
    }
}

}  // namespace
}  // namespace Root
