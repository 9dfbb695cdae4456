/*
 * Checks how Image and RawImage size, draw, fill and take hits, and how sprites are found by name.
 * Tests build a rectangle with the component on it, change its settings and compare the result
 * with hand-worked numbers. Sprites and Materials are static registries shared by the whole
 * process, so the fixture empties them after each test. The scene-data test goes further: it loads
 * images from JSON, clones the object and inspects the clone.
 */
#include <vector>

#include <gtest/gtest.h>

#include "engine/base/log.h"
#include "engine/core/instantiate.h"
#include "engine/core/loop.h"
#include "engine/core/methods.h"
#include "engine/core/scene_file.h"
#include "engine/data/fields.h"
#include "engine/ui/image.h"
#include "engine/media/sprite.h"
#include "engine/ui/tests/rect_test_support.h"

namespace engine {
namespace {

using test::expectNear;
using test::makeRect;

// Gives the texture a size and nothing else, since the expectations here depend on dimensions and
// not on pixels.
std::shared_ptr<Texture2D> texture(int width, int height) { return std::make_shared<Texture2D>(width, height); }

class ImageTest : public testing::Test {
protected:
    // Runs before the fixture's members are destroyed, so the loop still exists while the
    // registries let go of their entries. Without it a name such as "ui/ok" would still resolve in
    // a later test.
    void TearDown() override {
        Sprites::clear();
        Materials::clear();
    }

    // Makes a new parentless object on each call, so tests that loop over cases can call it
    // repeatedly without one image affecting the next.
    Image& makeImage(Vector2 size = {200, 100}) {
        return *makeRect("Image", nullptr, size).gameObject().addComponent<Image>();
    }

    // No test here ticks it; it is constructed before the test body and lives until after
    // TearDown.
    Loop loop;
};

TEST_F(ImageTest, NativeSizeComesFromTheSprite) {
    Image& image = makeImage();
    EXPECT_FLOAT_EQ(image.preferredWidth(), 0);
    // With no sprite there is no native size to adopt, so the 200x100 rectangle has to survive the
    // call.
    image.setNativeSize();
    expectNear(image.rectTransform().sizeDelta(), {200, 100});

    // The last argument, 200, halves the size in UI units: 64x32 pixels become 32x16.
    image.setSprite(Sprite::fromTexture(texture(64, 32), {0.5f, 0.5f}, 200));
    EXPECT_FLOAT_EQ(image.preferredWidth(), 32);
    EXPECT_FLOAT_EQ(image.preferredHeight(), 16);
    // Stretched anchors would make the size delta an offset from the parent's size. setNativeSize
    // therefore has to pull anchorMax back onto anchorMin, here {0, 0}, for the rectangle to
    // measure exactly 32x16.
    image.rectTransform().setAnchorMin({0, 0});
    image.rectTransform().setAnchorMax({1, 1});
    image.setNativeSize();
    expectNear(image.rectTransform().anchorMax(), {0, 0});
    expectNear(image.rectTransform().rect().size(), {32, 16});
}

TEST_F(ImageTest, PreservedAspectFitsTheSpriteInsideTheRect) {
    struct Case {
        const char* name;
        Vector2 spriteSize;
        Vector2 pivot;
        Image::Type type;
        // Given as x, y, width, height relative to the pivot, with y upwards; a centred 200x100
        // rectangle starts at (-100, -50).
        Rect drawn;
    };
    // The sprite grows until one side touches the 200x100 rectangle. 100x25 is 4:1, so it becomes
    // 200x50; 10x20 is 1:2, so it becomes 50x100.
    const Case cases[] = {
        {"wide sprite, centred", {100, 25}, {0.5f, 0.5f}, Image::Type::Simple, {-100, -25, 200, 50}},
        {"tall sprite, centred", {10, 20}, {0.5f, 0.5f}, Image::Type::Filled, {-25, -50, 50, 100}},
        {"tall sprite kept at the pivot's side", {10, 20}, {0, 0}, Image::Type::Simple, {0, 0, 50, 100}},
        {"sliced images stretch", {10, 20}, {0.5f, 0.5f}, Image::Type::Sliced, {-100, -50, 200, 100}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Image& image = makeImage();
        // The pivot shares out the room left over. The tall sprite leaves 150 units of width:
        // pivot 0.5 puts half on each side, so x is -100 + 75 = -25, while pivot 0 leaves x at 0.
        image.rectTransform().setPivot(c.pivot);
        image.type = c.type;
        image.preserveAspect = true;
        image.setSprite(Sprite::fromTexture(texture(static_cast<int>(c.spriteSize.x), static_cast<int>(c.spriteSize.y))));
        expectNear(image.drawnRect(), c.drawn);
    }
}

TEST_F(ImageTest, OnlyTheFilledPartTakesHits) {
    using Method = Image::FillMethod;
    struct Case {
        const char* name;
        Method method;
        int origin;
        bool clockwise;
        float amount;
        Vector2 uv;  // point as a fraction of the image
        bool hit;
    };
    // Radial cases compare the point's angle with the filled sweep. From the bottom, clockwise
    // heads left first: 0.3 of 360 is 108 degrees, and (0.1, 0.4) lies about 76 degrees round, so
    // it hits. Its mirror (0.9, 0.4) lies about 284 degrees round and misses until the direction
    // is flipped. Radial180 turns about the middle of an edge and Radial90 about a corner. The
    // empty fill is probed at x = 0, where an inclusive comparison with the amount would wrongly
    // hit.
    const Case cases[] = {
        {"horizontal from the left, inside", Method::Horizontal, 0, true, 0.3f, {0.25f, 0.5f}, true},
        {"horizontal from the left, past the fill", Method::Horizontal, 0, true, 0.3f, {0.35f, 0.5f}, false},
        {"horizontal from the right", Method::Horizontal, 1, true, 0.3f, {0.75f, 0.5f}, true},
        {"vertical from the top", Method::Vertical, 1, true, 0.5f, {0.5f, 0.25f}, false},
        {"vertical from the bottom", Method::Vertical, 0, true, 0.5f, {0.5f, 0.25f}, true},
        {"empty fill", Method::Horizontal, 0, true, 0, {0, 0.5f}, false},
        {"full radial", Method::Radial360, 0, true, 1, {0.9f, 0.9f}, true},
        {"radial from the bottom, clockwise, left quarter", Method::Radial360, 0, true, 0.3f, {0.1f, 0.4f}, true},
        {"radial from the bottom, clockwise, right side", Method::Radial360, 0, true, 0.3f, {0.9f, 0.4f}, false},
        {"radial from the bottom, anticlockwise", Method::Radial360, 0, false, 0.3f, {0.9f, 0.4f}, true},
        {"radial from the top, half", Method::Radial360, 2, true, 0.5f, {0.9f, 0.5f}, true},
        {"radial from the top, half, left", Method::Radial360, 2, true, 0.5f, {0.1f, 0.5f}, false},
        {"radial 180 from the bottom, clockwise", Method::Radial180, 0, true, 0.4f, {0.1f, 0.3f}, true},
        {"radial 180 from the bottom, clockwise, right", Method::Radial180, 0, true, 0.4f, {0.9f, 0.3f}, false},
        {"radial 90 from the bottom left, clockwise", Method::Radial90, 0, true, 0.4f, {0.1f, 0.9f}, true},
        {"radial 90 from the bottom left, clockwise, low", Method::Radial90, 0, true, 0.4f, {0.9f, 0.1f}, false},
        {"radial 90 from the bottom left, anticlockwise", Method::Radial90, 0, false, 0.4f, {0.9f, 0.1f}, true},
        {"an unknown origin reads as the first", Method::Horizontal, 7, true, 0.3f, {0.25f, 0.5f}, true},
    };
    Image& image = makeImage({100, 100});
    // Puts the 100x100 image over 0 to 100 on both axes, so a case's fraction times 100 is the
    // point to test.
    image.rectTransform().setPosition({50, 50, 0});
    image.type = Image::Type::Filled;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        image.fillMethod = c.method;
        image.fillOrigin = c.origin;
        image.fillClockwise = c.clockwise;
        image.setFillAmount(c.amount);
        EXPECT_EQ(image.raycast(c.uv * 100, nullptr), c.hit);
    }
    // The last case leaves a horizontal fill of 0.3, which would reject x = 90. A Simple image
    // must ignore those leftover fill settings.
    image.type = Image::Type::Simple;
    EXPECT_TRUE(image.raycast({90, 10}, nullptr));
}

TEST_F(ImageTest, FillAmountIsClamped) {
    Image& image = makeImage();
    // NaN needs its own case because comparisons with it are false, so a plain min/max clamp can
    // let it through; it has to end up as 0.
    const std::pair<float, float> cases[] = {{-1, 0}, {0.25f, 0.25f}, {3, 1}, {std::nanf(""), 0}};
    for (const auto& [given, kept] : cases) {
        image.setFillAmount(given);
        EXPECT_FLOAT_EQ(image.fillAmount(), kept);
    }
}

// Animator clip events and tweens fade a graphic by name.
TEST_F(ImageTest, SetAlphaByNameChangesOnlyTheColoursAlpha) {
    Image& image = makeImage();
    image.color = {0.5f, 0.25f, 1, 1};
    // The method is reached by its string name, so renaming it breaks callers at run time and not
    // at compile time. The assert stops the test there, before the colour checks.
    ASSERT_TRUE(Methods::invoke(image, "SetAlpha", 0.25f));
    // Exact comparison works because 0.5 and 0.25 have exact binary forms and these channels
    // should not be recalculated.
    EXPECT_EQ(image.color.r, 0.5f);
    EXPECT_EQ(image.color.g, 0.25f);
    EXPECT_EQ(image.color.a, 0.25f);
}

TEST_F(ImageTest, SceneDataNamesTheSpriteAndAnUnknownOneIsReportedOnce) {
    Sprites::add("ui/ok", Sprite::fromTexture(texture(40, 20)));
    // The first image sets its fields to values that can be told apart after loading. The other
    // two name the same missing sprite, which is what shows that the error is logged per name and
    // not per use.
    const char* prefab = R"({"objects": [{"name": "Panel", "transform": {"type": "engine.RectTransform"},
        "components": [
          {"type": "engine.Image", "fields": {"sprite": "ui/ok", "color": [1, 0, 0, 0.5], "type": "Filled",
                                              "fillMethod": "Vertical", "fillOrigin": 1, "fillAmount": 0.25,
                                              "fillClockwise": false, "preserveAspect": true,
                                              "material": "UI/Greyscale"}},
          {"type": "engine.Image", "fields": {"sprite": "ui/missing"}},
          {"type": "engine.Image", "fields": {"sprite": "ui/missing"}}]}]})";
    // Must exist before the prefab is built, because the missing sprite is reported during
    // loading.
    LogCapture log;
    const std::unique_ptr<GameObject> original = SceneFile::buildPrefab(prefab, "test");
    ASSERT_NE(original, nullptr);
    EXPECT_EQ(log.count(LogLevel::Error), 1u);
    EXPECT_TRUE(log.contains("ui/missing"));

    // The checks below read the clone, so a field has to survive both loading and copying to pass.
    GameObject* copy = instantiate(*original, nullptr);
    ASSERT_NE(copy, nullptr);
    const std::vector<Image*> images = copy->getComponents<Image>();
    ASSERT_EQ(images.size(), 3u);
    const Image& image = *images[0];
    EXPECT_EQ(image.sprite(), Sprites::find("ui/ok"));
    EXPECT_EQ(image.color, (Color{1, 0, 0, 0.5f}));
    EXPECT_EQ(image.type, Image::Type::Filled);
    EXPECT_EQ(image.fillMethod, Image::FillMethod::Vertical);
    EXPECT_EQ(image.fillOrigin, 1);
    EXPECT_FLOAT_EQ(image.fillAmount(), 0.25f);
    EXPECT_FALSE(image.fillClockwise);
    EXPECT_TRUE(image.preserveAspect);
    EXPECT_EQ(image.material, Materials::find("UI/Greyscale")) << "a copy shares the named material";
    EXPECT_EQ(images[1]->sprite(), nullptr);
    EXPECT_EQ(images[1]->material, nullptr);
    // Still one error: cloning does not report the missing sprite again.
    EXPECT_EQ(log.count(LogLevel::Error), 1u);
}

TEST_F(ImageTest, SpritesRegistryNamesAndReplacesEntries) {
    const auto first = Sprite::fromTexture(texture(4, 4));
    const auto second = Sprite::fromTexture(texture(8, 8));
    Sprites::add("icons/star", first);
    // Registering a sprite also writes the registry name into the sprite itself.
    EXPECT_EQ(first->name(), "icons/star");
    Sprites::add("icons/star", second);
    EXPECT_EQ(Sprites::find("icons/star"), second);
    EXPECT_EQ(Sprites::find("icons/none"), nullptr);
    LogCapture log;
    // A null sprite is refused with an error and leaves no entry behind.
    Sprites::add("icons/null", nullptr);
    EXPECT_EQ(log.count(LogLevel::Error), 1u);
    EXPECT_EQ(Sprites::find("icons/null"), nullptr);
}

TEST_F(ImageTest, RawImagePrefersItsTexturesShownPart) {
    auto* raw = makeRect("Raw").gameObject().addComponent<RawImage>();
    EXPECT_FLOAT_EQ(raw->preferredWidth(), 0);
    Sprites::addTexture("photos/beach", texture(300, 200));
    // Shows the left half of the texture, so the preferred width is 300 * 0.5 = 150 while the
    // height stays 200.
    raw->uvRect = {0, 0, 0.5f, 1};
    raw->setTexture(Sprites::findTexture("photos/beach"));
    EXPECT_FLOAT_EQ(raw->preferredWidth(), 150);
    EXPECT_FLOAT_EQ(raw->preferredHeight(), 200);
}

}  // namespace
}  // namespace engine
