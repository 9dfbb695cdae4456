/*
 * Checks whole frames by their pixels: tests build a scene from game objects, tick the loop, save
 * a screenshot and read colours back through Picture. The fixture resets the static Screen and
 * SortingLayers around each test, so that size, layers and expected coordinates start out the
 * same. Tests that run a table of cases give each case a Loop of its own, and take the shot before
 * that Loop ends and its objects go with it. Positions are mostly written as offsets from the
 * screen centre, with y up as in Picture.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/core/game_object.h"
#include "engine/core/loop.h"
#include "engine/media/camera.h"
#include "engine/media/renderer.h"
#include "engine/media/screen.h"
#include "engine/media/sprite_renderer.h"
#include "engine/render/screenshot.h"
#include "engine/render/tests/picture.h"
#include "engine/ui/camera_image.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace engine::test {
namespace {

// A 200 x 100 screen. Overlay canvases put screen pixels in world units, so an element at anchored
// position p is centred on (100, 50) + p. The camera (orthographic size 5) shows 10 pixels per world unit
// with the world origin at the screen centre.
class FramePainterTest : public testing::Test {
protected:
    static constexpr Vector2 centre{100, 50};

    // Screen and SortingLayers are static and outlive a test. Resetting them here as well as in
    // the destructor keeps a test independent of what ran before it in the same process.
    FramePainterTest() {
        Screen::reset();
        Screen::setResolution(200, 100, false);
        SortingLayers::reset();
    }
    ~FramePainterTest() override {
        Screen::reset();
        SortingLayers::reset();
    }

    // The RectTransform is handed over at creation, in place of a default transform. Without a
    // parent the canvas is a root; with one it is a nested canvas inside the parent's tree.
    static Canvas& makeCanvas(std::string name, int sortingOrder = 0, GameObject* parent = nullptr) {
        GameObject& object = GameObject::create(std::move(name), parent, std::make_unique<RectTransform>());
        Canvas& canvas = *object.addComponent<Canvas>();
        canvas.sortingOrder = sortingOrder;
        return canvas;
    }

    // Makes a child of parent with the given component, 40 x 40 pixels unless told otherwise, so
    // it reaches 20 pixels from its middle. The cast to RectTransform holds because create was
    // given one. The colour comes out opaque; a test that wants transparency changes alpha
    // afterwards.
    template <class G = Graphic>
    static G& makeGraphic(std::string name, GameObject& parent, Rgb color, Vector2 offset = {}, Vector2 size = {40, 40}) {
        GameObject& object = GameObject::create(std::move(name), &parent, std::make_unique<RectTransform>());
        auto& rect = static_cast<RectTransform&>(object.transform());
        rect.setAnchoredPosition(offset);
        rect.setSizeDelta(size);
        G& graphic = *object.template addComponent<G>();
        graphic.color = colorOf(color);
        return graphic;
    }

    // Stands 10 units back on z, so that objects at z 0 lie in its view. The background is set
    // explicitly because the pixel checks compare against it.
    static Camera& makeCamera(Rgb background = black) {
        GameObject& object = GameObject::create("Camera");
        object.transform().setPosition({0, 0, -10});
        Camera& camera = *object.addComponent<Camera>();
        camera.backgroundColor = colorOf(background);
        return camera;
    }

    // Position and size are in world units: the default 2 x 2 box covers 20 x 20 pixels. No sprite
    // is assigned, so the renderer shows as a plain box of its colour until a test sets one.
    static SpriteRenderer& makeSprite(std::string name, Rgb color, Vector3 position, Vector2 size = {2, 2}) {
        GameObject& object = GameObject::create(std::move(name));
        object.transform().setPosition(position);
        SpriteRenderer& renderer = *object.addComponent<SpriteRenderer>();
        renderer.color = colorOf(color);
        renderer.size = size;
        return renderer;
    }

    // A texture file of two pixels: red on the left, blue on the right.
    std::shared_ptr<Texture2D> redBlueTexture() {
        std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface(
            SDL_CreateRGBSurfaceWithFormat(0, 2, 1, 32, SDL_PIXELFORMAT_RGBA32), SDL_FreeSurface);
        // RGBA32 means the bytes r, g, b, a in memory order on any machine, so they can be copied
        // in directly. The two pixels take 8 bytes in a single row, which leaves the pitch out of
        // it.
        auto* pixels = static_cast<Uint8*>(surface->pixels);
        const Uint8 values[] = {255, 0, 0, 255, 0, 0, 255, 255};
        std::copy(std::begin(values), std::end(values), pixels);
        EXPECT_EQ(IMG_SavePNG(surface.get(), m_texture.path().string().c_str()), 0);
        // The texture gets its size and the path, not the pixels, so the size must match the saved
        // file and the file must still exist when the frame is painted. m_texture keeps it until
        // the fixture goes.
        auto texture = std::make_shared<Texture2D>(2, 1);
        texture->setSourcePath(m_texture.path().string());
        return texture;
    }

    // Advances the scene by one tick before saving, so changes made since the last shot take
    // effect. Repeated calls write the same file, yet an earlier Picture stays valid because it
    // holds its own copy of the pixels.
    Picture shoot(const std::string& font = FramePainter::defaultFont) {
        loop.tick(0.25);
        EXPECT_TRUE(saveScreenshot(m_shot.path(), font));
        return Picture(m_shot.path());
    }

    Loop loop;

private:
    TempFile m_shot{".png"};
    // Needs a suffix different from the screenshot's: TempFile builds its path from the test's
    // name, the process id and the suffix, so equal suffixes would mean one file.
    TempFile m_texture{"_texture.png"};
};

TEST_F(FramePainterTest, TheShotHasTheScreensSizeAndABlackBackgroundWithoutCameras) {
    const Picture picture = shoot();
    ASSERT_TRUE(picture.ok());
    EXPECT_EQ(picture.width(), 200);
    EXPECT_EQ(picture.height(), 100);
    EXPECT_EQ(picture.at(10, 10), black);
}

TEST_F(FramePainterTest, CanvasGraphicsAreRectanglesOfTheirColourWhereTheirRectTransformsSit) {
    struct Case {
        Vector2 offset;
        Vector2 size;
        Rgb color;
    };
    const Case cases[] = {
        {{-60, 0}, {40, 40}, red},
        {{0, 30}, {100, 20}, green},   // y up: towards the top of the picture
        {{60, -30}, {20, 30}, blue},
    };
    Canvas& canvas = makeCanvas("Canvas");
    for (const Case& c : cases) makeGraphic("Rect", canvas.gameObject(), c.color, c.offset, c.size);

    const Picture picture = shoot();
    for (const Case& c : cases) {
        const Vector2 middle = centre + c.offset;
        EXPECT_EQ(picture.at(middle), c.color) << "inside the rect at " << c.offset.x << ", " << c.offset.y;
        // Both probes lie 2 pixels past an edge. The blue rect's middle is (160, 20), its right
        // edge 170 and its top 35, so they fall on (172, 20) and (160, 37). The red one's upper
        // probe, (40, 72), stays clear of the green rect, which starts at x 50.
        EXPECT_EQ(picture.at(middle + Vector2{c.size.x / 2 + 2, 0}), black) << "right of it";
        EXPECT_EQ(picture.at(middle + Vector2{0, c.size.y / 2 + 2}), black) << "above it";
    }
}

TEST_F(FramePainterTest, WhatIsDrawnLaterCoversWhatIsDrawnEarlier) {
    // Each case makes a red graphic that must end up over a green one at the screen centre.
    struct Case {
        const char* name;
        std::function<void()> build;
    };
    const Case cases[] = {
        {"higher canvas order on top, whatever the creation order",
         [] {
             // The graphic that must win is created first, so drawing in creation order would
             // leave green on top.
             makeGraphic("Over", makeCanvas("High", 5).gameObject(), red);
             makeGraphic("Under", makeCanvas("Low", 1).gameObject(), green);
         }},
        {"a later sibling over an earlier one",
         [] {
             GameObject& root = makeCanvas("Canvas").gameObject();
             makeGraphic("Under", root, green);
             makeGraphic("Over", root, red);
         }},
        {"a child over its parent",
         [] {
             Graphic& parent = makeGraphic("Under", makeCanvas("Canvas").gameObject(), green);
             makeGraphic("Over", parent.gameObject(), red);
         }},
        {"an overlay over a camera canvas of a higher order",
         [] {
             Canvas& world = makeCanvas("CameraCanvas", 10);
             world.renderMode = Canvas::RenderMode::ScreenSpaceCamera;
             world.worldCamera = &makeCamera();
             // Larger than the 200 x 100 screen, so it covers the centre that is checked.
             makeGraphic("Under", world.gameObject(), green, {}, {400, 400});
             makeGraphic("Over", makeCanvas("Overlay", 0).gameObject(), red);
         }},
        {"a nested canvas with its own lower order under its parent canvas",
         [] {
             Canvas& root = makeCanvas("Canvas", 0);
             Canvas& nested = makeCanvas("Nested", -1, &root.gameObject());
             // Makes the nested canvas sort by its own order: -1 comes before the root's 0, so its
             // graphics are painted first.
             nested.overrideSorting = true;
             makeGraphic("Under", nested.gameObject(), green);
             makeGraphic("Over", root.gameObject(), red);
         }},
    };
    for (const Case& c : cases) {
        Loop caseLoop;  // its end destroys the case's objects
        c.build();
        loop.tick(0.25);
        TempFile shot(".png");
        // Must run while caseLoop is alive. A failed save leaves the test at once, as there would
        // be no picture to compare.
        ASSERT_TRUE(saveScreenshot(shot.path()));
        EXPECT_EQ(Picture(shot.path()).at(centre), red) << c.name;
    }
}

TEST_F(FramePainterTest, CanvasGroupAndColourAlphaBlendOverTheBackground) {
    Canvas& canvas = makeCanvas("Canvas");
    Graphic& half = makeGraphic("Half", canvas.gameObject(), {255, 255, 255}, {-50, 0});
    half.gameObject().addComponent<CanvasGroup>()->alpha = 0.5f;
    Graphic& quarter = makeGraphic("Quarter", canvas.gameObject(), {255, 255, 255}, {50, 0});
    quarter.color.a = 0.25f;

    const Picture picture = shoot();
    // White over black leaves 255 times alpha: 0.5 gives 127.5 and 0.25 gives 63.75. The
    // comparison allows for rounding. The first alpha comes from the group, the second from the
    // graphic's own colour.
    EXPECT_TRUE(near(picture.at(centre + Vector2{-50, 0}), {128, 128, 128})) << picture.at(centre + Vector2{-50, 0});
    EXPECT_TRUE(near(picture.at(centre + Vector2{50, 0}), {64, 64, 64})) << picture.at(centre + Vector2{50, 0});
}

TEST_F(FramePainterTest, InactiveObjectsDisabledGraphicsAndDisabledCanvasesAreNotDrawn) {
    Canvas& canvas = makeCanvas("Canvas");
    // Each way of hiding a graphic gets its own place on the screen, so a failure tells which one
    // still draws.
    makeGraphic("Inactive", canvas.gameObject(), red, {-60, 0}).gameObject().setActive(false);
    makeGraphic("Disabled", canvas.gameObject(), red, {0, 0}).setEnabled(false);
    Canvas& off = makeCanvas("Off");
    makeGraphic("OnDisabledCanvas", off.gameObject(), red, {60, 0});
    off.setEnabled(false);
    // A disabled nested canvas hides its part of the tree too.
    Canvas& nested = makeCanvas("Nested", 0, &canvas.gameObject());
    makeGraphic("UnderDisabledNestedCanvas", nested.gameObject(), red, {0, 30});
    nested.setEnabled(false);

    const Picture picture = shoot();
    // The rects at (0, 0) and (0, 30) overlap between rows 60 and 70, but the probes at rows 50
    // and 80 each fall inside just one of them.
    for (const Vector2 at : {Vector2{-60, 0}, Vector2{0, 0}, Vector2{60, 0}, Vector2{0, 30}}) {
        EXPECT_EQ(picture.at(centre + at), black) << at.x << ", " << at.y;
    }
}

TEST_F(FramePainterTest, TheCameraClearsWithItsColourAndDrawsTheSpriteRenderersItSees) {
    Camera& camera = makeCamera(blue);
    makeSprite("Seen", red, {3, 1, 0});
    SpriteRenderer& culled = makeSprite("Culled", green, {-3, -1, 0});
    culled.gameObject().setLayer(3);
    // One bit per layer: clearing bit 3 drops layer 3 and leaves the other layers, the red
    // sprite's among them, visible.
    camera.cullingMask = ~(1 << 3);

    const Picture picture = shoot();
    // World (3, 1) is 30 pixels right of and 10 above the centre; the 2 x 2 box spans 20 pixels.
    EXPECT_EQ(picture.at(130, 60), red);
    // The box ends 10 pixels from its middle, so 12 is just outside it.
    EXPECT_EQ(picture.at(130 + 12, 60), blue);
    EXPECT_EQ(picture.at(130, 60 - 12), blue);
    // World (-3, -1) falls on (100 - 30, 50 - 10), the middle of the culled sprite.
    EXPECT_EQ(picture.at(70, 40), blue) << "a layer the camera does not draw";
}

TEST_F(FramePainterTest, SpriteRenderersStackBySortingLayerThenOrder) {
    makeCamera();
    SortingLayers::add("Front");
    // Two separate pairs, at x 60 and x 140 on the screen. In both the red sprite is created
    // first, so sorting by creation alone would show green.
    SpriteRenderer& front = makeSprite("FrontLayer", red, {-4, 0, 0});
    front.sortingLayerName = "Front";
    // Far below the other sprite's 5, to show that the order counts only between sprites of the
    // same layer.
    front.sortingOrder = -5;
    makeSprite("DefaultLayer", green, {-4, 0, 0}).sortingOrder = 5;
    makeSprite("HighOrder", red, {4, 0, 0}).sortingOrder = 2;
    makeSprite("LowOrder", green, {4, 0, 0}).sortingOrder = 1;

    const Picture picture = shoot();
    EXPECT_EQ(picture.at(60, 50), red) << "a later layer over a higher order";
    EXPECT_EQ(picture.at(140, 50), red) << "a higher order over a later creation";
}

TEST_F(FramePainterTest, TexturedSpritesShowTheirRectangleOfTheImageMirroredByTheFlips) {
    struct Case {
        const char* name;
        Rect rect;
        bool flipX;
        Rgb left;
        Rgb right;
    };
    const Case cases[] = {
        {"whole image", {0, 0, 2, 1}, false, red, blue},
        {"mirrored", {0, 0, 2, 1}, true, blue, red},
        {"right pixel only", {1, 0, 1, 1}, false, blue, blue},
    };
    makeCamera();
    const std::shared_ptr<Texture2D> texture = redBlueTexture();
    for (const Case& c : cases) {
        Loop caseLoop;
        makeCamera();
        // White, so that the tint leaves the texture's colours as they are and exact comparison
        // works.
        SpriteRenderer& renderer = makeSprite("Sprite", {255, 255, 255}, {});
        // One world unit per texture pixel: 10 screen pixels each.
        renderer.setSprite(Sprite::create(texture, c.rect, {0.5f, 0.5f}, 0.1f));
        renderer.flipX = c.flipX;
        loop.tick(0.25);
        TempFile shot(".png");
        ASSERT_TRUE(saveScreenshot(shot.path()));
        const Picture picture(shot.path());
        // Half the drawn width in pixels; the probes sit in the middle of each half, away from the
        // seam and the edges. A two-pixel rect gives 10 and probes at x 95 and 105; a one-pixel
        // rect gives 5, and both probes hit the same texture pixel.
        const float half = c.rect.width * 10 / 2;
        EXPECT_EQ(picture.at(centre + Vector2{-half / 2, 0}), c.left) << c.name;
        EXPECT_EQ(picture.at(centre + Vector2{half / 2, 0}), c.right) << c.name;
    }
}

TEST_F(FramePainterTest, ImagesShowTheirSpriteAndOnlyTheFilledPartOfAStraightFill) {
    struct Case {
        const char* name;
        Image::Type type;
        int fillOrigin;
        Rgb left;
        Rgb right;
    };
    const Case cases[] = {
        {"simple", Image::Type::Simple, 0, red, blue},
        {"half filled from the left", Image::Type::Filled, 0, red, black},
        {"half filled from the right", Image::Type::Filled, 1, black, blue},
    };
    const std::shared_ptr<Texture2D> texture = redBlueTexture();
    for (const Case& c : cases) {
        Loop caseLoop;
        Image& image = makeGraphic<Image>("Image", makeCanvas("Canvas").gameObject(), {255, 255, 255}, {}, {80, 40});
        image.setSprite(Sprite::fromTexture(texture));
        image.type = c.type;
        image.fillMethod = Image::FillMethod::Horizontal;
        image.fillOrigin = c.fillOrigin;
        // Set for the Simple case too, which must ignore it and show both halves.
        image.setFillAmount(0.5f);
        loop.tick(0.25);
        TempFile shot(".png");
        ASSERT_TRUE(saveScreenshot(shot.path()));
        const Picture picture(shot.path());
        // The image spans x 60 to 140 with the colour change at 100, so the probes at 80 and 120
        // fall in the middle of each texture pixel. A filled image is cut off, not squeezed: the
        // half that remains keeps its colour in place and the other shows the black background.
        EXPECT_EQ(picture.at(centre + Vector2{-20, 0}), c.left) << c.name;
        EXPECT_EQ(picture.at(centre + Vector2{20, 0}), c.right) << c.name;
    }
}

TEST_F(FramePainterTest, AnImageFileThatCannotBeDecodedIsLoggedAndDrawnAsAPlainRectangle) {
    TempFile broken(".png");
    // The stream is a temporary, so the text is flushed and the file closed at the end of this
    // statement, before anything reads it.
    std::ofstream(broken.path()) << "not a picture";
    auto texture = std::make_shared<Texture2D>(4, 4);
    texture->setSourcePath(broken.path().string());
    Image& image = makeGraphic<Image>("Image", makeCanvas("Canvas").gameObject(), green);
    image.setSprite(Sprite::fromTexture(texture));

    // Has to exist before shoot, since the file is decoded, and the error logged, while the frame
    // is made.
    LogCapture log;
    const Picture picture = shoot();
    EXPECT_TRUE(log.contains(broken.path().string())) << "the file named in the error";
    EXPECT_EQ(picture.at(centre), green);
}

// A camera that renders to a 40 x 30 target (orthographic size 1.5: 10 pixels per world unit) looks at
// (100, 100), far from the screen camera's view; a 40 x 30 camera image left of the screen centre shows it.
TEST_F(FramePainterTest, ACameraImageShowsItsTargetCamerasSpritesInItsRectangleClippedToItAtItsPlace) {
    makeCamera();
    makeSprite("OnScreen", green, {0, 0, 0});
    GameObject& targetObject = GameObject::create("TargetCamera");
    targetObject.transform().setPosition({100, 100, -10});
    Camera& target = *targetObject.addComponent<Camera>();
    // The view is 4 x 3 world units, from x 98 to 102 and y 98.5 to 101.5, which matches the 40 x
    // 30 target in shape.
    target.orthographicSize = 1.5f;
    target.targetWidth = 40;
    target.targetHeight = 30;
    target.clearFlags = CameraClearFlags::SolidColor;
    target.backgroundColor = colorOf(white);
    // Centred on the view, and a wide one running out of it on the right.
    makeSprite("Seen", red, {100, 100, 0}, {1, 1});
    // Spans x 100 to 103, one unit past the view's right edge at 102. In the image that means 0 to
    // 30 pixels right of its middle, where the image ends at 20.
    makeSprite("Wide", blue, {101.5f, 99, 0}, {3, 0.6f});
    Canvas& canvas = makeCanvas("Canvas");
    // Reaches 10 pixels beyond the image on every side, so that anything drawn outside the image
    // would cover its green.
    makeGraphic("Under", canvas.gameObject(), green, {-50, 0}, {60, 50});
    auto& image = makeGraphic<CameraImage>("Picture", canvas.gameObject(), white, {-50, 0}, {40, 30});
    image.camera = &target;
    // Lies at (10, 10) from the image's middle and comes after it among the siblings, so it must
    // be drawn on top.
    makeGraphic("Over", canvas.gameObject(), black, {-40, 10}, {4, 4});

    const Picture picture = shoot();
    const Vector2 middle = centre + Vector2{-50, 0};
    EXPECT_EQ(picture.at(middle), red) << "the target's view centre at the image's centre";
    EXPECT_EQ(picture.at(middle + Vector2{-15, 10}), white) << "the target's background";
    EXPECT_EQ(picture.at(middle + Vector2{15, -10}), blue) << "the wide sprite inside the image";
    // 24 pixels out is past the image's edge at 20, but still within the sprite's unclipped 30 and
    // the green rect's 30.
    EXPECT_EQ(picture.at(middle + Vector2{24, -10}), green) << "and clipped at its right edge";
    EXPECT_EQ(picture.at(middle + Vector2{10, 10}), black) << "a later graphic covers the picture";
    EXPECT_EQ(picture.at(centre), green) << "the screen camera draws its own sprite, and not the target's";
    EXPECT_EQ(picture.at(centre + Vector2{50, 0}), black) << "the screen camera's background";

    image.camera = nullptr;
    // The green rect below shows through, where before the target's picture covered it.
    EXPECT_EQ(shoot().at(middle), green) << "without a camera the image draws nothing";
}

TEST_F(FramePainterTest, TextsAreDrawnInsideTheirRectangleWithTheFont) {
    Canvas& canvas = makeCanvas("Canvas");
    Text& label = makeGraphic<Text>("Label", canvas.gameObject(), {255, 255, 255}, {-40, 0}, {100, 60});
    label.setText("Hi");
    label.setFontSize(40);
    label.setAlignment(TextAnchor::MiddleCenter);

    const Picture picture = shoot();
    EXPECT_GT(picture.lightPixels(centre + Vector2{-40, 0}, {100, 60}), 0);
    // The label covers x 10 to 110 and this box x 110 to 190, so they meet without overlapping.
    // There is no camera, so the background is black and a light pixel can only come from a glyph.
    EXPECT_EQ(picture.lightPixels(centre + Vector2{50, 0}, {80, 80}), 0) << "nothing drawn outside the label";
}

TEST_F(FramePainterTest, AMissingFontIsLoggedAndOnlyTheTextsAreLeftOut) {
    Canvas& canvas = makeCanvas("Canvas");
    Text& label = makeGraphic<Text>("Label", canvas.gameObject(), {255, 255, 255}, {-40, 0}, {100, 60});
    label.setText("Hi");
    label.setFontSize(40);
    // Placed at x 140 to 180, outside the label's box: lightPixels looks at the red channel and
    // would count this box as glyphs.
    makeGraphic("Box", canvas.gameObject(), red, {60, 0});

    LogCapture log;
    const Picture picture = shoot("/no/such/font.ttf");
    EXPECT_TRUE(log.contains("/no/such/font.ttf"));
    EXPECT_EQ(picture.lightPixels(centre + Vector2{-40, 0}, {100, 60}), 0);
    EXPECT_EQ(picture.at(centre + Vector2{60, 0}), red);
}

TEST_F(FramePainterTest, AScreenshotThatCannotBeWrittenIsLoggedAndReported) {
    LogCapture log;
    // Called directly, since shoot expects the save to succeed. The caller learns of the failure
    // from the result, and the log names the path.
    EXPECT_FALSE(saveScreenshot("/no/such/folder/shot.png"));
    EXPECT_TRUE(log.contains("/no/such/folder/shot.png"));
}

}  // namespace
}  // namespace engine::test
