/*
 * Exercises texture loading, sprite geometry and the sprite lookup by name, using images that are
 * only headers held in memory. The first tests hand bytes or sizes straight to textures and
 * sprites, while the lookup tests write files under a temporary resource folder and go through the
 * registry. That registry and the resource path outlive a test, so the lookup fixture resets both
 * before and after each one. Refusals are checked twice over: by the result and by the number of
 * errors logged.
 */
#include <cstdint>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "engine/base/log.h"
#include "engine/base/tests/expect_near.h"
#include "engine/media/sprite.h"
#include "engine/media/tests/media_test_support.h"
#include "engine/storage/paths.h"

namespace engine {
namespace {

using test::expectNear;

std::shared_ptr<Texture2D> texture(int width, int height) { return std::make_shared<Texture2D>(width, height); }

// Builds the 24 bytes up to the end of the height: the 8-byte signature, the chunk length 13, the
// IHDR tag, then both sizes with the high byte first. A width of 300 becomes 00 00 01 2C. No pixel
// data follows, so the loader has to be content with the header.
std::vector<std::uint8_t> pngHeader(std::uint32_t width, std::uint32_t height) {
    std::vector<std::uint8_t> bytes{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
    for (std::uint32_t value : {width, height}) {
        for (int shift = 24; shift >= 0; shift -= 8) bytes.push_back(static_cast<std::uint8_t>(value >> shift));
    }
    return bytes;
}

// In the JPEG frame header the height comes before the width: 01 E0 is 480 and 02 80 is 640.
TEST(TextureTest, LoadImageTakesTheSizeFromTheHeader) {
    // A JPEG with an APP0 segment, then a baseline frame header of 640 x 480.
    const std::vector<std::uint8_t> jpeg{0xFF, 0xD8, 0xFF, 0xE0, 0x00, 0x04, 'J', 'F', 0xFF, 0xC0, 0x00, 0x11,
                                         0x08, 0x01, 0xE0, 0x02, 0x80, 0x03};
    std::vector<std::uint8_t> truncatedPng = pngHeader(10, 10);
    // Twenty bytes end just after the width, so the signature and tag are intact and only the
    // height is gone.
    truncatedPng.resize(20);
    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
        bool loads;
        // The size expected after the call, whether or not the load succeeds.
        int width, height;
    };
    const Case cases[] = {
        {"png", pngHeader(300, 120), true, 300, 120},
        {"jpeg", jpeg, true, 640, 480},
        {"png of zero width", pngHeader(0, 120), false, 500, 500},
        {"truncated png", truncatedPng, false, 500, 500},
        {"jpeg without a frame", {0xFF, 0xD8, 0xFF, 0xDA, 0x00, 0x02}, false, 500, 500},
        {"jpeg with a segment running past the end", {0xFF, 0xD8, 0xFF, 0xE0, 0xFF, 0xF0, 0x01}, false, 500, 500},
        {"text", {'h', 'e', 'l', 'l', 'o'}, false, 500, 500},
        {"nothing", {}, false, 500, 500},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LogCapture log;
        // The starting size differs from that of each good image, so a refused load shows up as
        // 500 x 500 left untouched.
        Texture2D image(500, 500);
        EXPECT_EQ(image.loadImage(c.bytes), c.loads);
        EXPECT_EQ(image.width(), c.width);
        EXPECT_EQ(image.height(), c.height);
        EXPECT_EQ(log.count(LogLevel::Error), c.loads ? 0u : 1u);
    }
}

// Each case breaks one condition and keeps the rest valid. For example, a rect starting at x 32
// and 64 wide ends at 96, past the 64-pixel texture.
TEST(SpriteTest, CreationRefusesWhatCannotBeDrawn) {
    struct Case {
        const char* name;
        std::shared_ptr<Texture2D> texture;
        Rect rect;
        float pixelsPerUnit;
    };
    const Case cases[] = {
        {"no texture", nullptr, {0, 0, 1, 1}, 100},
        {"outside the texture", texture(64, 64), {32, 0, 64, 64}, 100},
        {"negative corner", texture(64, 64), {-1, 0, 10, 10}, 100},
        {"empty", texture(64, 64), {0, 0, 0, 10}, 100},
        {"zero pixels per unit", texture(64, 64), {0, 0, 10, 10}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new capture for each case, so that the count below holds one case's errors and no
        // earlier ones.
        LogCapture log;
        EXPECT_EQ(Sprite::create(c.texture, c.rect, {0.5f, 0.5f}, c.pixelsPerUnit), nullptr);
        EXPECT_EQ(log.count(LogLevel::Error), 1u);
    }
}

// World size is pixels divided by pixels per unit. The whole 200 x 100 texture at the default of
// 100 spans 2 x 1 units, and a pivot of {0, 0} puts its lower corner on the origin.
TEST(SpriteTest, BoundsSitAroundThePivotInWorldUnits) {
    const auto whole = Sprite::fromTexture(texture(200, 100), {0, 0});
    ASSERT_NE(whole, nullptr);
    expectNear(whole->rect().size(), {200, 100});
    expectNear(whole->bounds().min(), {0, 0, 0});
    expectNear(whole->bounds().max(), {2, 1, 0});

    // Here 100 pixels at 50 per unit make 2 units, so a centred pivot gives a minimum of -1 on
    // both axes. The pivot in pixels counts from the rect's corner: {50, 50}, although the rect
    // itself starts at x 50 in the texture.
    const auto part = Sprite::create(texture(200, 100), {50, 0, 100, 100}, {0.5f, 0.5f}, 50);
    ASSERT_NE(part, nullptr);
    expectNear(part->bounds().min(), {-1, -1, 0});
    expectNear(part->pivotPixels(), {50, 50});

    // A copy is a new sprite object, yet it shares the texture with the one it came from.
    const auto copy = part->copy();
    EXPECT_NE(copy, part);
    EXPECT_EQ(copy->texture(), part->texture());
    EXPECT_EQ(copy->rect(), part->rect());
    EXPECT_FLOAT_EQ(copy->pixelsPerUnit(), 50);
}

TEST(SpriteTest, ABorderIsKeptByCopiesAndNeverNegative) {
    const auto sprite = Sprite::fromTexture(texture(20, 20));
    ASSERT_NE(sprite, nullptr);
    // The values run left, bottom, right, top; the bottom of -1 is expected back as 0, the others
    // unchanged.
    sprite->setBorder({4, -1, 6, 8});
    const Sprite::Border border = sprite->copy()->border();
    EXPECT_EQ(std::vector<float>({border.left, border.bottom, border.right, border.top}), std::vector<float>({4, 0, 6, 8}));
}

// Built-in resources in a temporary folder; the registry starts empty.
class SpriteLookupTest : public testing::Test {
protected:
    // The folder member is already built when this body runs, although it is declared further
    // down.
    SpriteLookupTest() {
        Sprites::clear();
        Paths::setResources(folder / "resources");
    }
    ~SpriteLookupTest() override {
        Sprites::clear();
        Paths::reset();
    }
    void writePng(const std::string& name, std::vector<std::uint8_t> bytes) {
        test::writeFile(folder / "resources" / name, std::string(bytes.begin(), bytes.end()));
    }

    test::TempFolder folder;
    LogCapture log;
};

TEST_F(SpriteLookupTest, AMissReadsThePngIntoASpriteAndATexture) {
    writePng("icons/star.png", pngHeader(64, 32));
    const auto sprite = Sprites::find("icons/star");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->name(), "icons/star");
    EXPECT_EQ(sprite->rect(), (Rect{0, 0, 64, 32}));
    EXPECT_EQ(sprite->pivot(), (Vector2{0.5f, 0.5f}));
    EXPECT_FLOAT_EQ(sprite->pixelsPerUnit(), 100);
    EXPECT_EQ(sprite->texture()->sourcePath(), (folder / "resources/icons/star.png").string());
    EXPECT_EQ(Sprites::findTexture("icons/star"), sprite->texture());
    // With the file gone, a second find can only succeed from what the first one stored.
    std::filesystem::remove(folder / "resources/icons/star.png");
    EXPECT_EQ(Sprites::find("icons/star"), sprite) << "kept after the first read";
}

TEST_F(SpriteLookupTest, AnAddedSpriteWinsOverTheFile) {
    writePng("logo.png", pngHeader(8, 8));
    // The added texture is 2 wide and the file's is 8, so the width tells which source answered.
    Sprites::add("logo", Sprite::fromTexture(texture(2, 2)));
    EXPECT_EQ(Sprites::find("logo")->texture()->width(), 2);
}

TEST_F(SpriteLookupTest, BadNamesAndFilesGiveNoSprite) {
    test::writeFile(folder / "resources/broken.png", "not an image");
    writePng("photo.png", {0xFF, 0xD8, 0xFF, 0xC0, 0, 11, 8, 0, 4, 0, 4});  // JPEG bytes under a .png name
    // This file exists and is a good PNG. A missing file logs nothing, so the error expected for
    // "../outside" shows that the name itself was refused.
    const std::vector<std::uint8_t> outside = pngHeader(4, 4);
    test::writeFile(folder / "outside.png", std::string(outside.begin(), outside.end()));
    const struct {
        const char* name;
        size_t errors;
    } cases[] = {
        {"missing", 0},
        {"", 0},
        {"broken", 1},
        {"photo", 1},
        {"../outside", 1},
        {"/etc/hosts", 1},
        {"a\\b", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The capture belongs to the fixture and is shared by the cases, so it is emptied before
        // each one.
        log.clear();
        EXPECT_EQ(Sprites::find(c.name), nullptr);
        EXPECT_EQ(Sprites::findTexture(c.name), nullptr);
        // The count covers both lookups above: the second must fail without reporting the same
        // name again.
        EXPECT_EQ(log.count(LogLevel::Error), c.errors) << "reported once";
    }
}

}  // namespace
}  // namespace engine
