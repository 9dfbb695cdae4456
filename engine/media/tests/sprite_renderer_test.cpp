/*
 * Checks how a sprite renderer works out its world box, how renderers are put in drawing order,
 * and how one is filled from scene data. The box starts from the sprite's size and pivot, then
 * goes through the flips and the transform. The order compares layer, then order number, then
 * depth, with an enabled sorting group standing in for the renderers below it. Sprites and layers
 * live in static tables, which the fixture resets around each test so that names and layer indices
 * start afresh.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/base/tests/expect_near.h"
#include "engine/core/game_object.h"
#include "engine/core/loop.h"
#include "engine/core/scene_file.h"
#include "engine/core/transform.h"
#include "engine/media/renderer.h"
#include "engine/media/sprite.h"
#include "engine/media/sprite_renderer.h"

namespace engine::test {
namespace {

class SpriteRendererTest : public testing::Test {
protected:
    SpriteRendererTest() {
        Sprites::clear();
        SortingLayers::reset();
    }
    ~SpriteRendererTest() override {
        Sprites::clear();
        SortingLayers::reset();
    }

    static SpriteRenderer& makeRenderer(const char* name, GameObject* parent = nullptr) {
        return *GameObject::create(name, parent).addComponent<SpriteRenderer>();
    }

    Loop loop;
};

// A 200 x 100 pixel sprite at 100 pixels per unit: 2 x 1 world units.
std::shared_ptr<Sprite> wideSprite(Vector2 pivot) {
    // The pivot is a fraction of the sprite: (0.5, 0.5) puts the origin in the middle, for x -1..1
    // and y -0.5..0.5, while (0, 0) gives 0..2 and 0..1.
    return Sprite::create(std::make_shared<Texture2D>(200, 100), {0, 0, 200, 100}, pivot);
}

TEST_F(SpriteRendererTest, BoundsFollowPivotFlipsAndTransform) {
    // The expected corners follow by hand. For "moved and scaled", x 0..2 doubles to 0..4 and
    // moves by 3 to 3..7, while y 0..1 triples to 0..3 and moves by 4 to 4..7. For the quarter
    // turn, half sizes of 1 and 0.5 trade places.
    const struct {
        const char* what;
        Vector2 pivot;
        bool flipX, flipY;
        Vector3 position, scale, euler;
        Vector3 min, max;
    } cases[] = {
        {"centred", {0.5f, 0.5f}, false, false, {}, {1, 1, 1}, {}, {-1, -0.5f, 0}, {1, 0.5f, 0}},
        {"bottom-left pivot", {0, 0}, false, false, {}, {1, 1, 1}, {}, {0, 0, 0}, {2, 1, 0}},
        {"flipX mirrors through the pivot", {0, 0}, true, false, {}, {1, 1, 1}, {}, {-2, 0, 0}, {0, 1, 0}},
        {"flipY mirrors through the pivot", {0, 0}, false, true, {}, {1, 1, 1}, {}, {0, -1, 0}, {2, 0, 0}},
        {"flips leave a centred pivot alone", {0.5f, 0.5f}, true, true, {}, {1, 1, 1}, {}, {-1, -0.5f, 0}, {1, 0.5f, 0}},
        {"moved and scaled", {0, 0}, false, false, {3, 4, 5}, {2, 3, 1}, {}, {3, 4, 5}, {7, 7, 5}},
        {"negative scale flips too", {0, 0}, false, false, {}, {-1, 1, 1}, {}, {-2, 0, 0}, {0, 1, 0}},
        {"a quarter turn swaps the sides", {0.5f, 0.5f}, false, false, {}, {1, 1, 1}, {0, 0, 90}, {-0.5f, -1, 0},
         {0.5f, 1, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SpriteRenderer& renderer = makeRenderer("Sprite");
        renderer.setSprite(wideSprite(c.pivot));
        renderer.flipX = c.flipX;
        renderer.flipY = c.flipY;
        renderer.transform().setPosition(c.position);
        renderer.transform().setLocalScale(c.scale);
        renderer.transform().setEulerAngles(c.euler);
        const Bounds bounds = renderer.bounds();
        // The tolerance is needed for the turned case, where the sine and cosine of 90 degrees are
        // not exact in floats.
        expectNear(bounds.min(), c.min, 1e-4f);
        expectNear(bounds.max(), c.max, 1e-4f);
    }
}

TEST_F(SpriteRendererTest, WithoutASpriteTheSizeIsUsedAroundTheCentre) {
    SpriteRenderer& renderer = makeRenderer("Plain");
    // Half of 4 x 2 around the position (1, 1) gives x -1..3 and y 0..2. The box is symmetrical
    // about its centre, so the flip must not move it.
    renderer.size = {4, 2};
    renderer.flipX = true;
    renderer.transform().setPosition({1, 1, 0});
    expectNear(renderer.bounds().min(), {-1, 0, 0});
    expectNear(renderer.bounds().max(), {3, 2, 0});
}

TEST_F(SpriteRendererTest, SortingLayersKeepTheOrderTheyWereAddedInAfterDefault) {
    EXPECT_EQ(SortingLayers::indexOf("Default"), 0);
    EXPECT_EQ(SortingLayers::add("Background"), 1);
    EXPECT_EQ(SortingLayers::add("Foreground"), 2);
    EXPECT_EQ(SortingLayers::add("Background"), 1) << "a known layer keeps its place";
    EXPECT_EQ(SortingLayers::indexOf("Nope"), -1);
    LogCapture log;
    // An empty name gets the same -1 as an unknown layer, but it is logged and leaves the list of
    // names as it was.
    EXPECT_EQ(SortingLayers::add(""), -1);
    EXPECT_EQ(log.count(LogLevel::Error), 1u);
    EXPECT_EQ(SortingLayers::names(), (std::vector<std::string>{"Default", "Background", "Foreground"}));
}

TEST_F(SpriteRendererTest, DrawingOrderIsLayerThenOrderThenFartherFirst) {
    SortingLayers::add("Back");
    SortingLayers::add("Front");
    // The renderer drawn first ends up behind the other. In the first case Back has index 1 and
    // Front index 2, so A goes first although its order 10 is above -10. In the depth case B lies
    // farther away, at z 5 against 1, so A is not first.
    const struct {
        const char* what;
        const char* layerA;
        int orderA;
        float zA;
        const char* layerB;
        int orderB;
        float zB;
        bool aFirst;
    } cases[] = {
        {"layer beats order", "Back", 10, 0, "Front", -10, 0, true},
        {"order within a layer", "Front", 1, 0, "Front", 2, 0, true},
        {"depth breaks ties: farther first", "Default", 0, 1, "Default", 0, 5, false},
        {"an unknown layer sorts as Default", "Missing", 0, 0, "Back", 0, 0, true},
        {"Default comes before added layers", "Default", 99, 0, "Back", 0, 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SpriteRenderer& a = makeRenderer("A");
        SpriteRenderer& b = makeRenderer("B");
        a.sortingLayerName = c.layerA;
        a.sortingOrder = c.orderA;
        a.transform().setPosition({0, 0, c.zA});
        b.sortingLayerName = c.layerB;
        b.sortingOrder = c.orderB;
        b.transform().setPosition({0, 0, c.zB});
        EXPECT_EQ(Renderer::drawsBefore(a, b), c.aFirst);
        // No case is a full tie, so exactly one direction must hold. Checking both catches a
        // comparison that answers true either way, which sorting could not use.
        EXPECT_EQ(Renderer::drawsBefore(b, a), !c.aFirst);
    }
}

TEST_F(SpriteRendererTest, AnEnabledSortingGroupSortsItsRenderersAsOne) {
    SortingLayers::add("Front");
    GameObject& character = GameObject::create("Character");
    SortingGroup& group = *character.addComponent<SortingGroup>();
    group.sortingOrder = 5;
    SpriteRenderer& body = makeRenderer("Body", &character);
    SpriteRenderer& hat = makeRenderer("Hat", &character);
    body.sortingOrder = 100;
    hat.sortingOrder = 101;
    SpriteRenderer& tree = makeRenderer("Tree");
    // The tree's 6 lies between the group's 5 and the hat's own 101, so the answer tells which of
    // the two numbers was compared.
    tree.sortingOrder = 6;
    EXPECT_TRUE(Renderer::drawsBefore(hat, tree)) << "the group's order counts, not the hat's";
    EXPECT_TRUE(Renderer::drawsBefore(body, hat)) << "inside the group, their own order";
    // With the group switched off the hat's own 101 counts against the tree's 6, and the result
    // turns round.
    group.setEnabled(false);
    EXPECT_FALSE(Renderer::drawsBefore(hat, tree));
    group.setEnabled(true);
    group.sortingLayerName = "Front";
    // Even an order of 1000 can't lift the tree, still in Default, above a group in the later
    // layer Front. The body's own layer was never changed; it is the group's that counts.
    tree.sortingOrder = 1000;
    EXPECT_TRUE(Renderer::drawsBefore(tree, body));
}

TEST_F(SpriteRendererTest, ShaderValuesAreKeptPerRenderer) {
    SpriteRenderer& a = makeRenderer("A");
    SpriteRenderer& b = makeRenderer("B");
    a.setInt("_UseHighlight", 1);
    a.setFloat("_FillPhase", 0.5f);
    EXPECT_EQ(a.getInt("_UseHighlight"), 1);
    EXPECT_FLOAT_EQ(a.getFloat("_FillPhase"), 0.5f);
    // The value set on the first renderer must not show on the second, where an unset value reads
    // as zero.
    EXPECT_EQ(b.getInt("_UseHighlight"), 0);
}

TEST_F(SpriteRendererTest, ReadsItsSpriteByNameFromSceneData) {
    // The scene data holds only the sprite's name, so the table needs the entry before that name
    // is looked up.
    Sprites::add("props/barrel", wideSprite({0.5f, 0.5f}));
    // The argument is spliced into the JSON as it stands, so it must be a complete object with its
    // own braces.
    const auto build = [](const char* fields) {
        return SceneFile::buildPrefab(std::string(R"({"objects": [{"name": "Prop", "components": [
            {"type": "engine.SpriteRenderer", "fields": )") + fields + "}]}]}",
                                      "sprite renderer test");
    };
    auto barrel = build(R"({"sprite": "props/barrel", "color": [1, 0, 0, 0.5], "flipX": true,
                           "sortingLayerName": "Props", "sortingOrder": 3})");
    ASSERT_NE(barrel, nullptr);
    const auto* renderer = barrel->getComponent<SpriteRenderer>();
    ASSERT_NE(renderer, nullptr);
    EXPECT_EQ(renderer->sprite(), Sprites::find("props/barrel"));
    EXPECT_EQ(renderer->color, (Color{1, 0, 0, 0.5f}));
    EXPECT_TRUE(renderer->flipX);
    // No layer called "Props" was added in this test; the renderer keeps the name as given, and an
    // unknown layer is no reason to refuse the data.
    EXPECT_EQ(renderer->sortingLayerName, "Props");
    EXPECT_EQ(renderer->sortingOrder, 3);

    // A missing name is reported once per run: a fresh one each time this test runs.
    static int run = 0;
    // Repeated runs can share one process, where a fixed name would be reported the first time
    // only and the log check would then fail.
    const std::string missing = "props/none" + std::to_string(run++);
    LogCapture log;
    // A missing sprite does not stop the build: the prefab and its renderer exist, with a null
    // sprite and the name in the log.
    auto ghost = build(("{\"sprite\": \"" + missing + "\"}").c_str());
    ASSERT_NE(ghost, nullptr);
    EXPECT_EQ(ghost->getComponent<SpriteRenderer>()->sprite(), nullptr);
    EXPECT_TRUE(log.contains(missing));
}

}  // namespace
}  // namespace engine::test
