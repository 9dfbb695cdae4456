/*
 * Draws a small skeleton described in JSON and checks single pixels of the saved screenshot. The
 * fixture resets the shared static state (screen, sorting layers, sprites), writes tiny PNG
 * textures, then creates a camera and one actor whose own clock is stopped. A test changes the
 * scale, skin, animation or kind of object, and shoot ticks the loop, saves the picture and reads
 * it back. Where a test flips or animates the skeleton, it calls the actor's update with zero time
 * first, so the new state is posed before the shot.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/skeleton_animation.h"
#include "engine/anim/skeleton_graphic.h"
#include "engine/core/game_object.h"
#include "engine/core/loop.h"
#include "engine/media/camera.h"
#include "engine/media/renderer.h"
#include "engine/media/screen.h"
#include "engine/media/sprite.h"
#include "engine/render/screenshot.h"
#include "engine/render/tests/picture.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace engine::test {
namespace {

// The body hangs 2 units up from the root; the arm sits on the body's right edge, turned to point up.
// The badge (red left, blue right) and the upright tag (the same picture) sit below the root.
constexpr const char* kSkeleton = R"({
  "width": 2, "height": 4,
  "bones": ["root", "body", "arm"],
  "pose": {"body": {"parent": "root", "y": 2}, "arm": {"parent": "body", "x": 1, "rotation": 90}},
  "slots": [
    {"name": "body", "bone": "body", "attachment": "body", "color": [1, 0, 0, 1]},
    {"name": "arm", "bone": "arm", "attachment": "arm", "color": [0, 1, 0, 1]},
    {"name": "badge", "bone": "root", "attachment": "badge"},
    {"name": "tag", "bone": "root", "attachment": "tag"}
  ],
  "skins": [
    {"name": "default", "images": {
      "body": {"body": {"sprite": "Test/white", "width": 2, "height": 2}},
      "arm": {"arm": {"sprite": "Test/white", "x": 1, "width": 2, "height": 0.4}},
      "badge": {"badge": {"sprite": "Test/redblue", "y": -2, "width": 2, "height": 0.6}},
      "tag": {"tag": {"sprite": "Test/redblue", "y": -0.5, "width": 2, "height": 0.6, "upright": true}}
    }},
    {"name": "left", "images": {"body": {"body": {"sprite": "Test/white", "x": -3, "width": 2, "height": 2}}}}
  ],
  "animations": [
    {"name": "slide", "duration": 1,
     "bones": {"body": {"translate": [{"time": 0, "x": 0, "y": 0}, {"time": 1, "x": 4, "y": 0}]}},
     "slots": {"badge": {"attachment": [{"time": 0.5, "name": null}]}}}
  ]
})";

// A 200 x 100 screen; the camera (orthographic size 5) shows 10 pixels per unit, the origin at (100, 50).
class SkeletonPainterTest : public testing::Test {
protected:
    // Static state is reset before anything is built on it, so a size, layer or sprite left by an
    // earlier test cannot leak in. The sprites are registered before the actor gets its data,
    // whose attachments name them.
    SkeletonPainterTest() {
        Screen::reset();
        Screen::setResolution(200, 100, false);
        SortingLayers::reset();
        Sprites::clear();
        addSprite("Test/white", m_white, 1, {255, 255, 255, 255});
        addSprite("Test/redblue", m_redBlue, 2, {255, 0, 0, 255, 0, 0, 255, 255});
        GameObject& camera = GameObject::create("Camera");
        camera.transform().setPosition({0, 0, -10});
        camera.addComponent<Camera>();
        std::string error;
        data = SkeletonData::parse(kSkeleton, "test", &error);
        EXPECT_TRUE(data) << error;
        actor = GameObject::create("Actor").addComponent<SkeletonAnimation>();
        actor->timeScale = 0;  // frames pose, the test moves time
        actor->setData(data);
    }
    ~SkeletonPainterTest() override {
        Sprites::clear();
        Screen::reset();
        SortingLayers::reset();
    }

    // Screen pixel of a world point.
    static Vector2 at(float x, float y) { return {100 + x * 10, 50 + y * 10}; }

    // With timeScale at 0 the quarter second of this tick does not advance the animation. Every
    // shot goes to the same path, so a test that shoots in a loop replaces its earlier picture
    // file.
    Picture shoot() {
        loop.tick(0.25);
        EXPECT_TRUE(saveScreenshot(m_shot.path()));
        return Picture(m_shot.path());
    }

    Loop loop;
    std::shared_ptr<const SkeletonData> data;
    SkeletonAnimation* actor = nullptr;

private:
    // Writes a PNG one pixel high and registers a sprite whose texture has that file as its
    // source. rgba must hold four bytes per pixel: 4 for a width of 1, 8 for a width of 2. With a
    // single row the surface's pitch does not matter, so one flat copy is enough.
    static void addSprite(const std::string& name, const TempFile& file, int width, std::vector<Uint8> rgba) {
        std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface(
            SDL_CreateRGBSurfaceWithFormat(0, width, 1, 32, SDL_PIXELFORMAT_RGBA32), SDL_FreeSurface);
        std::copy(rgba.begin(), rgba.end(), static_cast<Uint8*>(surface->pixels));
        ASSERT_EQ(IMG_SavePNG(surface.get(), file.path().string().c_str()), 0);
        auto texture = std::make_shared<Texture2D>(width, 1);
        texture->setSourcePath(file.path().string());
        Sprites::add(name, Sprite::fromTexture(texture));
    }

    // Members are built before the constructor's body runs, so these paths are ready for
    // addSprite, and they last as long as the fixture.
    TempFile m_shot{".png"};
    TempFile m_white{"_white.png"};
    TempFile m_redBlue{"_redblue.png"};
};

// The body is 2 x 2 around (0, 2), so its left edge is at x -1 and -1.3 is outside. The arm's bone
// sits at (1, 2); turned by 90 degrees, the picture's offset of 1 along x points up and puts its
// centre at (1, 3). It covers x 0.8 to 1.2 and y 2 to 4, which overlaps the body at (0.9, 2.5).
TEST_F(SkeletonPainterTest, EachSlotsPictureSitsWhereItsBoneIsInSlotOrderTintedByTheSlot) {
    const Picture picture = shoot();
    EXPECT_EQ(picture.at(at(0, 2)), red) << "the body, 2 up from the root, in its slot's colour";
    EXPECT_EQ(picture.at(at(-1.3f, 2)), black) << "left of the body";
    EXPECT_EQ(picture.at(at(1, 3.5f)), green) << "the arm, turned up by its bone, carried by the body's bone";
    EXPECT_EQ(picture.at(at(1.5f, 3.5f)), black) << "beside the upright arm";
    EXPECT_EQ(picture.at(at(0.9f, 2.5f)), green) << "the later slot covers the earlier one";
    EXPECT_EQ(picture.at(at(-0.5f, -2)), red) << "the badge's left half";
    EXPECT_EQ(picture.at(at(0.5f, -2)), blue) << "the badge's right half";
}

TEST_F(SkeletonPainterTest, AFlipMirrorsThePicturesButAnUprightOneKeepsReadingLeftToRight) {
    struct Case {
        const char* name;
        bool mirrorObject;
    };
    for (const Case c : {Case{"the object's scale", true}, Case{"the skeleton's own scale", false}}) {
        // One flip at a time, with the other scale put back to 1, since two flips would cancel
        // out. Either one takes the arm from x 1 to x -1.
        actor->transform().setLocalScale({c.mirrorObject ? -1.0f : 1.0f, 1, 1});
        actor->skeleton().scale = {c.mirrorObject ? 1.0f : -1.0f, 1};
        actor->update(0);
        const Picture picture = shoot();
        EXPECT_EQ(picture.at(at(-1, 3.5f)), green) << c.name << ": the arm on the left";
        EXPECT_EQ(picture.at(at(1, 3.5f)), black) << c.name << ": nothing where the arm was";
        EXPECT_EQ(picture.at(at(-0.5f, -2)), blue) << c.name << ": the badge mirrored";
        EXPECT_EQ(picture.at(at(0.5f, -2)), red) << c.name;
        EXPECT_EQ(picture.at(at(-0.5f, -0.5f)), red) << c.name << ": the tag still red on the left";
        EXPECT_EQ(picture.at(at(0.5f, -0.5f)), blue) << c.name;
    }
}

TEST_F(SkeletonPainterTest, TheActiveSkinGivesTheSlotsTheirPictures) {
    // The offset of -3 belongs to the skin's picture and not to the bone, so the body covers x -4
    // to -2 while the arm, carried by the same bone, stays at x 1.
    ASSERT_TRUE(actor->skeleton().setSkin("left"));
    const Picture picture = shoot();
    EXPECT_EQ(picture.at(at(-3, 2)), red) << "the skin's body, 3 units to the left";
    EXPECT_EQ(picture.at(at(0, 2)), black) << "the default skin's body is not drawn";
    EXPECT_EQ(picture.at(at(1, 3.5f)), green) << "the arm comes from the default skin";
}

TEST_F(SkeletonPainterTest, AnAnimationMovesBonesAndSwapsAttachmentsByItsKeys) {
    struct Case {
        float seconds;  // played, looping
        float bodyX;    // where the body's centre is
        bool badgeShown;
    };
    // The body's x is keyed from 0 to 4 over one second: 0.25 s gives 1, 0.5 s gives 2, and 1.25 s
    // wraps to 0.25 s and gives 1 again. The badge is taken off at 0.5 s and no key puts it back,
    // so it is still expected to be hidden after the wrap.
    const Case cases[] = {{0, 0, true}, {0.25f, 1, true}, {0.5f, 2, false}, {1.25f, 1, false}};
    for (const Case& c : cases) {
        actor->state().setAnimation(0, "slide", true);
        actor->state().update(c.seconds);
        actor->update(0);
        const Picture picture = shoot();
        EXPECT_EQ(picture.at(at(c.bodyX, 2)), red) << c.seconds << " s: the body";
        EXPECT_EQ(picture.at(at(c.bodyX - 1.3f, 2)), black) << c.seconds << " s: left of the body";
        EXPECT_EQ(picture.at(at(c.bodyX + 1, 3.5f)), green) << c.seconds << " s: the arm follows its parent";
        EXPECT_EQ(picture.at(at(-0.5f, -2)), c.badgeShown ? red : black) << c.seconds << " s: the badge";
    }
}

TEST_F(SkeletonPainterTest, ASkeletonOnACanvasIsDrawnByItsPoseTintedByItsGraphicsColour) {
    // The world actor covers the same pixels, so if it stayed enabled it could satisfy these
    // checks in place of the canvas one.
    actor->setEnabled(false);
    // Overlay canvas units are screen pixels: scaled by 10, the skeleton lands where the world one did.
    GameObject& canvas = GameObject::create("Canvas", nullptr, std::make_unique<RectTransform>());
    canvas.addComponent<Canvas>();
    GameObject& object = GameObject::create("Skeleton", &canvas, std::make_unique<RectTransform>());
    object.transform().setLocalScale({10, 10, 1});
    SkeletonGraphic& graphic = *object.addComponent<SkeletonGraphic>();
    // This multiplies the slots' colours: the body's (1, 0, 0) stays as it is, and the arm's (0,
    // 1, 0) becomes (0, 0.5, 0). Half of 255 is no whole byte, hence the comparison with near.
    graphic.color = {1, 0.5f, 1, 1};
    graphic.setData(data);
    const Picture picture = shoot();
    EXPECT_EQ(picture.at(at(0, 2)), red) << "the body";
    EXPECT_TRUE(near(picture.at(at(1, 3.5f)), {0, 128, 0})) << "the arm, half its green: " << picture.at(at(1, 3.5f));
    EXPECT_EQ(picture.at(at(1.5f, 3.5f)), black) << "beside the arm";
}

}  // namespace
}  // namespace engine::test
