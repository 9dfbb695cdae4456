/*
 * Checks what a piece looks like by drawing a small board, saving a screenshot and reading single
 * pixels from it. The fixture sets up the screen, the camera and the piece template before a test
 * builds its board, so the built views carry the test colours. Each shot overwrites the same
 * temporary file, and the returned picture is read from it.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/media/camera.h"
#include "engine/media/renderer.h"
#include "engine/media/screen.h"
#include "engine/media/sprite_renderer.h"
#include "engine/render/screenshot.h"
#include "engine/render/tests/picture.h"
#include "game/merge/board/grid/tests/MergeBoardTestKit.h"

namespace Merge {
namespace {

using engine::test::Picture;
using engine::test::Rgb;
using testing_support::MergeBoardTest;

// The board drawn in memory: a 200 x 100 screen whose camera shows 10 pixels per world unit with the
// world origin at the screen's centre. Pieces are green squares; their lock overlay is a red one on top.
class PieceViewPicture : public MergeBoardTest {
protected:
    PieceViewPicture() {
        engine::Screen::reset();
        engine::Screen::setResolution(200, 100, false);
        engine::GameObject& camera = engine::GameObject::create("Camera");
        camera.transform().setPosition({0, 0, -10});
        camera.addComponent<engine::Camera>()->backgroundColor = {0, 0, 0, 1};
        // Changed on the template, before Build, because the board's views are copies of it.
        MRG_ClickableNode& pieceTemplate = *look->pieceTemplate;
        pieceTemplate.spriteRenderer->color = {0, 1, 0, 1};
        engine::SpriteRenderer& lock = *pieceTemplate.LockedObjectSprite();
        lock.color = {1, 0, 0, 1};
        lock.size = {0.5F, 0.5F};
        lock.sortingOrder = 1;
        // Hidden so that neither picture can cover the pixels the test reads.
        for (engine::SpriteRenderer* hidden : {pieceTemplate.hourglassSprite.get(), pieceTemplate.bubbleSprite.get()}) {
            hidden->gameObject().setActive(false);
        }
        look->border = nullptr;
        look->invisible = nullptr;
    }
    // Resets the screen so that its size does not carry over into other tests.
    ~PieceViewPicture() override { engine::Screen::reset(); }

    Picture Shoot() {
        EXPECT_TRUE(engine::saveScreenshot(shot.path()));
        return Picture(shot.path());
    }
    // The screen pixel at the centre of a piece's view.
    static engine::Vector2 PixelOf(const MRG_ClickableNode& view) {
        // A view at world (1, -1) is read at pixel (110, 40).
        const engine::Vector3 at = view.transform().position();
        return {100 + 10 * at.x, 50 + 10 * at.y};
    }

    engine::test::TempFile shot{".png"};
};

TEST_F(PieceViewPicture, ALockedPieceShowsItsLockOverItsPictureUntilItIsUnlocked) {
    ASSERT_TRUE(Build({{"flower1(2)", "bush1"}}));
    Frames();
    const Rgb green{0, 255, 0};
    const Rgb red{255, 0, 0};
    MRG_ClickableNode& locked = *ViewAt(0, 0);
    MRG_ClickableNode& free = *ViewAt(1, 0);
    Picture picture = Shoot();
    ASSERT_TRUE(picture.ok());
    EXPECT_EQ(picture.at(PixelOf(locked)), red);
    // The lock is 0.5 units wide, which is 5 pixels, so it reaches 2.5 pixels from the centre and
    // a probe 4 pixels off in both directions misses it.
    EXPECT_EQ(picture.at(PixelOf(locked) + engine::Vector2{4, 4}), green) << "the lock covers the middle only";
    EXPECT_EQ(picture.at(PixelOf(free)), green);
    EXPECT_EQ(picture.at(PixelOf(free) + engine::Vector2{20, 0}), (Rgb{0, 0, 0})) << "nothing beside the board";

    // Takes the lock from 2 to 0, which hides the overlay and leaves the green picture.
    At(0, 0)->AbsorbEnergy(2);
    picture = Shoot();
    EXPECT_EQ(picture.at(PixelOf(locked)), green);
}

}  // namespace
}  // namespace Merge
