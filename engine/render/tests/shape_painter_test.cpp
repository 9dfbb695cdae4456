/*
 * Checks meshes, lines and particles by drawing them into a screenshot and probing pixels at world
 * positions, and checks the triangle lists directly where a count says more than a picture. The
 * fixture supplies the screen and one camera; a test adds its shapes, calls shoot, and may change
 * them and shoot again. Probes are chosen just inside or outside an edge, so a shape that is
 * shifted, missing or too wide fails.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/loop.h"
#include "engine/core/transform.h"
#include "engine/media/camera.h"
#include "engine/media/line_renderer.h"
#include "engine/media/mesh_renderer.h"
#include "engine/media/particle_system.h"
#include "engine/media/screen.h"
#include "engine/media/sprite_renderer.h"
#include "engine/render/screenshot.h"
#include "engine/render/shape_painter.h"
#include "engine/render/tests/picture.h"

namespace engine::test {
namespace {

// A 200 x 100 screen; the camera (orthographic size 5) shows 10 pixels per world unit with the world
// origin at the screen centre, on black.
class ShapePainterTest : public testing::Test {
protected:
    // The camera can be created here because the loop member is constructed before this body runs.
    ShapePainterTest() {
        Screen::reset();
        Screen::setResolution(200, 100, false);
        GameObject& object = GameObject::create("Camera");
        object.transform().setPosition({0, 0, -10});
        object.addComponent<Camera>()->backgroundColor = Color::black();
    }
    ~ShapePainterTest() override { Screen::reset(); }

    // From world units to the screen pixel the camera shows them at: (2.5, 2.5) becomes (125, 75).
    static Vector2 pixel(float x, float y) { return {100 + 10 * x, 50 + 10 * y}; }

    // The filter and the caller share the mesh, so changes made through the returned pointer
    // appear in the next shot. The renderer comes back through the parameter, for tests that set
    // its material or order.
    static std::shared_ptr<Mesh> makeMesh(MeshRenderer*& renderer, Vector3 position = {}) {
        GameObject& object = GameObject::create("Shape");
        object.transform().setPosition(position);
        auto mesh = std::make_shared<Mesh>();
        object.addComponent<MeshFilter>()->mesh = mesh;
        renderer = object.addComponent<MeshRenderer>();
        return mesh;
    }

    Picture shoot() {
        loop.tick(0.25);
        EXPECT_TRUE(saveScreenshot(m_shot.path()));
        return Picture(m_shot.path());
    }

    Loop loop;

private:
    TempFile m_shot{".png"};
};

TEST_F(ShapePainterTest, AMeshTriangleIsFilledWithItsVertexColourWhereItsVerticesSit) {
    MeshRenderer* renderer = nullptr;
    auto mesh = makeMesh(renderer, {1, 0, 0});
    // The object's shift by 1 puts the corners at (-3, -4), (-3, 4) and (5, -4), with the long
    // side along x + y = 1. The probe (2.5, 2.5) lies beyond that side; (-3.5, 0) would be inside
    // the triangle if the shift were ignored.
    mesh->setVertices({{-4, -4, 0}, {-4, 4, 0}, {4, -4, 0}});
    mesh->setTriangles({0, 1, 2});
    mesh->setColors({colorOf(red), colorOf(red), colorOf(red)});

    const Picture picture = shoot();
    EXPECT_EQ(picture.at(pixel(-2, -2)), red) << "inside, near the right angle";
    EXPECT_EQ(picture.at(pixel(2.5f, 2.5f)), black) << "beyond the long side";
    EXPECT_EQ(picture.at(pixel(-3.5f, 0)), black) << "left of the shifted triangle";
}

TEST_F(ShapePainterTest, VertexColoursBlendAcrossTheTrianglesAndClearOnesShowNothing) {
    MeshRenderer* renderer = nullptr;
    auto mesh = makeMesh(renderer);
    mesh->setVertices({{-5, -2, 0}, {-5, 2, 0}, {5, 2, 0}, {5, -2, 0}});
    // Two triangles sharing the diagonal from vertex 0 to vertex 2.
    mesh->setTriangles({0, 1, 2, 0, 2, 3});
    mesh->setColors({colorOf(red), colorOf(red), colorOf(blue), colorOf(blue)});
    Picture picture = shoot();
    const Rgb left = picture.at(pixel(-4.5f, 0));
    const Rgb middle = picture.at(pixel(0, 0));
    const Rgb right = picture.at(pixel(4.5f, 0));
    // At x -4.5 the blend is 5% of the way from red to blue, about 242 red and 13 blue; at the
    // centre each is about 127. The bounds leave room for rounding.
    EXPECT_GT(left.r, 200) << left;
    EXPECT_LT(left.b, 40) << left;
    EXPECT_GT(right.b, 200) << right;
    EXPECT_TRUE(middle.r > 90 && middle.r < 165 && middle.b > 90 && middle.b < 165) << middle;

    // An unpainted stroke: every vertex clear, nothing shows; painting two vertices shows their half.
    std::vector<Color> colors(4, Color::clear());
    mesh->setColors(colors);
    EXPECT_EQ(shoot().at(pixel(0, 0)), black);
    colors[0] = colors[1] = colorOf(green);
    // Green with zero alpha, so only the opacity falls along the quad and the hue stays the same:
    // about 242 green at x -4.5 and 13 at 4.5.
    colors[2] = colors[3] = {0, 1, 0, 0};
    mesh->setColors(colors);
    picture = shoot();
    EXPECT_GT(picture.at(pixel(-4.5f, 0)).g, 200);
    EXPECT_LT(picture.at(pixel(4.5f, 0)).g, 40);
}

TEST_F(ShapePainterTest, TheMaterialColourTintsMeshesAndSprites) {
    MeshRenderer* renderer = nullptr;
    auto mesh = makeMesh(renderer);
    mesh->setVertices({{-5, -2, 0}, {-5, 2, 0}, {-1, 2, 0}, {-1, -2, 0}});
    mesh->setTriangles({0, 1, 2, 0, 2, 3});
    renderer->material().color = colorOf(green);  // white vertices without colours

    GameObject& object = GameObject::create("Sprite");
    object.transform().setPosition({3, 0, 0});
    auto& sprite = *object.addComponent<SpriteRenderer>();
    sprite.size = {2, 2};
    // Half opacity from the material alone: white over black comes to about 128.
    sprite.material().color = {1, 1, 1, 0.5f};

    const Picture picture = shoot();
    EXPECT_EQ(picture.at(pixel(-3, 0)), green);
    EXPECT_TRUE(near(picture.at(pixel(3, 0)), {128, 128, 128})) << picture.at(pixel(3, 0));
}

TEST_F(ShapePainterTest, ALineIsABandOfItsWidthThroughItsPointsWithTheCornersFilled) {
    GameObject& object = GameObject::create("Line");
    LineRenderer& line = *object.addComponent<LineRenderer>();
    line.setPositions({{-6, -2, 0}, {2, -2, 0}, {2, 6, 0}});
    line.startWidth = line.endWidth = 1;
    line.startColor = line.endColor = colorOf(green);

    const Picture picture = shoot();
    EXPECT_EQ(picture.at(pixel(-2, -2)), green) << "on the first segment";
    // The band reaches half a unit to each side, up to y -1.5, so -1.3 is outside.
    EXPECT_EQ(picture.at(pixel(-2, -1.3f)), black) << "past half the width";
    EXPECT_EQ(picture.at(pixel(2, 2)), green) << "on the second segment";
    // The first band ends at x 2 and the second begins at y -2, so neither covers this point. The
    // bevel's corners are (2, -2), (2, -2.5) and (2.5, -2), and 0.2 + 0.2 is less than 0.5, which
    // puts the point inside.
    EXPECT_EQ(picture.at(pixel(2.2f, -2.2f)), green) << "in the bevel at the outer corner, off both bands";
    EXPECT_EQ(picture.at(pixel(0, 2)), black);
}

TEST_F(ShapePainterTest, ALinesColourRunsFromStartToEnd) {
    GameObject& object = GameObject::create("Line");
    LineRenderer& line = *object.addComponent<LineRenderer>();
    line.setPositions({{-8, 0, 0}, {8, 0, 0}});
    line.startWidth = line.endWidth = 2;
    line.startColor = colorOf(red);
    line.endColor = colorOf(blue);
    const Picture picture = shoot();
    EXPECT_GT(picture.at(pixel(-7.5f, 0)).r, 200);
    EXPECT_GT(picture.at(pixel(7.5f, 0)).b, 200);
}

TEST_F(ShapePainterTest, ParticlesAreSquaresOfTheirSizeAndColour) {
    GameObject& object = GameObject::create("Sparks");
    object.transform().setPosition({-3, 1, 0});
    ParticleSystem& effect = *object.addComponent<ParticleSystem>();
    // Ends the effect's own emission, so the particle under test is the one emitted below.
    effect.stop(true);
    // Without speed the particle is still at the object's position after shoot's tick of 0.25, and
    // its lifetime of 10 far outlasts that tick.
    effect.startSpeed = 0;
    effect.startSize = 2;
    effect.startLifetime = 10;
    // Equal start and end colours keep the particle's age out of the check.
    effect.startColor = effect.endColor = colorOf(red);
    effect.emit(1);

    const Picture picture = shoot();
    EXPECT_EQ(picture.at(pixel(-3, 1)), red);
    // Near the corner of the 2 x 2 square: 0.8 off on both axes is 1.13 from the middle, so a disc
    // of radius 1 would miss it.
    EXPECT_EQ(picture.at(pixel(-3.8f, 1.8f)), red);
    EXPECT_EQ(picture.at(pixel(-4.3f, 1)), black);
}

TEST_F(ShapePainterTest, ShapesSortWithSpritesByOrder) {
    GameObject& object = GameObject::create("Sprite");
    auto& sprite = *object.addComponent<SpriteRenderer>();
    sprite.size = {4, 4};
    sprite.color = colorOf(blue);
    sprite.sortingOrder = 1;
    MeshRenderer* renderer = nullptr;
    auto mesh = makeMesh(renderer);
    // Lies wholly within the 4 x 4 sprite, so the order alone decides what shows at the centre.
    mesh->setVertices({{-1, -1, 0}, {-1, 1, 0}, {1, 1, 0}, {1, -1, 0}});
    mesh->setTriangles({0, 1, 2, 0, 2, 3});
    EXPECT_EQ(shoot().at(pixel(0, 0)), blue) << "the sprite's higher order covers the mesh";
    renderer->sortingOrder = 2;
    EXPECT_EQ(shoot().at(pixel(0, 0)), white);
}

TEST(ShapeTriangles, ALineOfCoincidentPointsOrOtherRenderersGiveNoTriangles) {
    // This test has no fixture, so it brings its own loop for the objects. It needs no camera, as
    // the triangles are asked for directly.
    Loop loop;
    GameObject& object = GameObject::create("Line");
    LineRenderer& line = *object.addComponent<LineRenderer>();
    // Stands in for a camera by dropping z, so world units serve as pixels.
    const auto toScreen = [](Vector3 world) { return world.xy(); };
    // A segment without length has no direction to build a band across.
    line.setPositions({{1, 1, 0}, {1, 1, 0}});
    EXPECT_TRUE(shapeTriangles(line, toScreen).indices.empty());
    line.setPositions({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}});
    const ShapeTriangles bent = shapeTriangles(line, toScreen);
    // Two bands of two triangles and a bevel of two make six triangles, with three indices each.
    EXPECT_EQ(bent.indices.size(), 18u) << "two bands and a two-triangle bevel";
    auto& sprite = *GameObject::create("Sprite").addComponent<SpriteRenderer>();
    EXPECT_FALSE(isShapeRenderer(sprite));
    EXPECT_TRUE(shapeTriangles(sprite, toScreen).points.empty());
}

}  // namespace
}  // namespace engine::test
