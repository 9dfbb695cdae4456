/*
 * Checks how a mesh guards its arrays, how a mesh renderer takes its bounds, material and
 * visibility notices from its object, and how scene data builds and copies both. The mesh setters
 * turn down a bad array whole and log their own name, so those tests pair an unchanged array with
 * a LogCapture check. The renderer tests share a fixture whose loop runs the visibility system.
 * There the mesh sits in a MeshFilter beside the MeshRenderer, so a new mesh or transform shows in
 * the bounds at once and in the notices after a tick.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/core/destroy.h"
#include "engine/core/game_object.h"
#include "engine/core/instantiate.h"
#include "engine/core/loop.h"
#include "engine/core/scene_file.h"
#include "engine/core/transform.h"
#include "engine/media/camera.h"
#include "engine/media/material.h"
#include "engine/media/mesh_renderer.h"
#include "engine/media/renderer_visibility.h"
#include "engine/media/screen.h"

namespace engine::test {
namespace {

using Colors = std::vector<Color>;

// Two triangles over the unit square at the origin.
std::shared_ptr<Mesh> squareMesh() {
    auto mesh = std::make_shared<Mesh>();
    mesh->setName("Square");
    mesh->setVertices({{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}});
    // The vertices have to be in place first: setTriangles refuses an index past the current
    // vertex count, so this list would be turned down on an empty mesh.
    mesh->setTriangles({0, 1, 2, 0, 2, 3});
    return mesh;
}

TEST(MeshTest, ColoursAndNormalsMustMatchTheVertexCountOrAreRefusedWithALogLine) {
    auto mesh = squareMesh();
    const Colors four(4, Color{1, 0, 0, 1});
    mesh->setColors(four);
    EXPECT_EQ(mesh->colors(), four);

    // Three and five miss the vertex count by one on either side; one shows that a single colour
    // is not spread over the whole mesh.
    for (const size_t wrong : {size_t{3}, size_t{5}, size_t{1}}) {
        SCOPED_TRACE(wrong);
        LogCapture log;
        mesh->setColors(Colors(wrong, Color{0, 1, 0, 1}));
        EXPECT_EQ(mesh->colors(), four) << "refused whole, nothing written";
        EXPECT_TRUE(log.contains("setColors")) << "the refusal names the call";
        mesh->setNormals(std::vector<Vector3>(wrong));
        // No normals were set before, so here a refusal leaves the list empty, while the colours
        // above keep their four old values.
        EXPECT_TRUE(mesh->normals().empty());
        EXPECT_TRUE(log.contains("setNormals"));
    }
    mesh->setColors({});
    EXPECT_TRUE(mesh->colors().empty()) << "an empty list clears";
}

TEST(MeshTest, PaintingReadsTheColourArrayWholeAndWritesItBackWhole) {
    auto mesh = squareMesh();
    mesh->setColors(Colors(4, Color::clear()));
    Colors colors = mesh->colors();
    // This edits a copy. The mesh sees nothing of it until setColors hands the whole array back.
    colors[1] = colors[2] = Color{0, 0, 1, 1};
    mesh->setColors(colors);
    EXPECT_EQ(mesh->colors(), (Colors{Color::clear(), {0, 0, 1, 1}, {0, 0, 1, 1}, Color::clear()}));
}

TEST(MeshTest, TrianglesMustNameVerticesInWholeTriples) {
    // The square has vertices 0 to 3, so 4 is the first index too large. The first case uses valid
    // indices only, which leaves its length of four as the one thing to refuse.
    const struct {
        const char* what;
        std::vector<int> triangles;
    } refused[] = {
        {"not a multiple of three", {0, 1, 2, 3}},
        {"an index past the vertices", {0, 1, 4}},
        {"a negative index", {0, -1, 2}},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.what);
        auto mesh = squareMesh();
        LogCapture log;
        mesh->setTriangles(c.triangles);
        EXPECT_EQ(mesh->triangles(), (std::vector<int>{0, 1, 2, 0, 2, 3})) << "the old triangles stay";
        EXPECT_TRUE(log.contains("setTriangles"));
    }
}

TEST(MeshTest, NewVerticesOfAnotherCountDropWhatNoLongerFits) {
    auto mesh = squareMesh();
    mesh->setColors(Colors(4));
    mesh->recalculateNormals();

    mesh->setVertices({{0, 0, 0}, {0, 2, 0}, {2, 2, 0}, {2, 0, 0}});
    EXPECT_EQ(mesh->colors().size(), 4u) << "same count: colours kept";
    EXPECT_EQ(mesh->triangles().size(), 6u);

    LogCapture log;
    // With three vertices the first triangle, 0 1 2, would still fit, but the list is dropped
    // whole and not trimmed to the triangles that remain valid.
    mesh->setVertices({{0, 0, 0}, {0, 1, 0}, {1, 1, 0}});
    EXPECT_TRUE(mesh->colors().empty());
    EXPECT_TRUE(mesh->normals().empty());
    EXPECT_TRUE(mesh->triangles().empty()) << "triangle 0 2 3 named a vertex that is gone";
    EXPECT_TRUE(log.contains("setVertices"));
}

TEST(MeshTest, BoundsFollowTheVerticesAndNormalsFaceTheCamera) {
    auto mesh = std::make_shared<Mesh>();
    EXPECT_EQ(mesh->bounds(), Bounds{});
    mesh->setVertices({{-1, 2, 0}, {3, 2, 0.5f}, {1, -2, 0}});
    // The box is taken axis by axis: its low corner (-1, -2, 0) is no vertex, since x comes from
    // the first vertex and y from the third.
    EXPECT_EQ(mesh->bounds(), Bounds::fromMinMax({-1, -2, 0}, {3, 2, 0.5f}));

    // Clockwise as the camera (looking along +z) sees them: the normals point back at it.
    auto square = squareMesh();
    // For triangle 0 1 2 the edges from vertex 0 are (0, 1, 0) and (1, 1, 0), and their cross
    // product is (0, 0, -1). Reversing the index order would turn the normal to +z.
    square->recalculateNormals();
    ASSERT_EQ(square->normals().size(), 4u);
    for (const Vector3& normal : square->normals()) EXPECT_EQ(normal, (Vector3{0, 0, -1}));

    square->setVertices({{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}, {5, 5, 5}});
    square->setTriangles({0, 1, 2});
    square->recalculateNormals();
    EXPECT_EQ(square->normals()[4], Vector3{}) << "in no triangle";
    square->clear();
    EXPECT_EQ(square->vertexCount(), 0);
    EXPECT_TRUE(square->triangles().empty());
    EXPECT_EQ(square->bounds(), Bounds{});
}

class MeshRendererTest : public testing::Test {
protected:
    MeshRendererTest() {
        Screen::reset();
        loop.addSystem(visibility);
    }
    ~MeshRendererTest() override {
        // Members are destroyed in reverse order, so visibility goes before loop. It has to leave
        // the loop here, while both still exist.
        loop.removeSystem(visibility);
        Screen::reset();
        Materials::clear();
    }

    // Each call makes a mesh of its own, so a test can reshape one renderer without touching
    // another. The filter holds the mesh, and the renderer reads it from there.
    static MeshRenderer& makeShape(Vector3 position) {
        GameObject& object = GameObject::create("Shape");
        object.transform().setPosition(position);
        object.addComponent<MeshFilter>()->mesh = squareMesh();
        return *object.addComponent<MeshRenderer>();
    }

    Loop loop;
    RendererVisibility visibility;
};

TEST_F(MeshRendererTest, BoundsAreTheMeshsBoxThroughTheTransform) {
    MeshRenderer& renderer = makeShape({10, 20, 0});
    EXPECT_EQ(renderer.bounds(), Bounds::fromMinMax({10, 20, 0}, {11, 21, 0}));
    // The negative scale turns y 0..1 into 0..-3, and adding 20 gives 17..20, so the low and high
    // ends must be sorted again after the transform. In x, 0..1 becomes 0..2 and then 10..12.
    renderer.transform().setLocalScale({2, -3, 1});
    EXPECT_EQ(renderer.bounds(), Bounds::fromMinMax({10, 17, 0}, {12, 20, 0}));
    // Without a mesh the bounds shrink to a point at the object's position, not to a box at the
    // origin.
    renderer.getComponent<MeshFilter>()->mesh = nullptr;
    EXPECT_EQ(renderer.bounds(), (Bounds{{10, 20, 0}, {}}));
    EXPECT_EQ(renderer.mesh(), nullptr);
}

TEST_F(MeshRendererTest, ItsOwnMaterialIsACopyThatLeavesTheSharedOneAlone) {
    MeshRenderer& first = makeShape({});
    MeshRenderer& second = makeShape({});
    // No material has been assigned yet, and the colour then reads as white.
    EXPECT_EQ(first.materialColor(), Color::white());
    const std::shared_ptr<Material> shared = Materials::find("Stroke");
    shared->color = {0, 1, 0, 1};
    first.sharedMaterial = second.sharedMaterial = shared;

    // The first call to material() copies the shared material and puts the copy in this renderer's
    // sharedMaterial, as the pointer check below shows. The new alpha therefore stays out of the
    // second renderer, which still holds the original.
    first.material().color.a = 0.5f;
    EXPECT_EQ(first.materialColor(), (Color{0, 1, 0, 0.5f}));
    EXPECT_EQ(second.materialColor(), (Color{0, 1, 0, 1}));
    EXPECT_EQ(first.material().shader(), Material::defaultShader);
    EXPECT_EQ(&first.material(), first.sharedMaterial.get()) << "made once";

    // This renderer has no sharedMaterial to copy, so material() has to make one from nothing.
    Material& fresh = makeShape({}).material();
    EXPECT_EQ(fresh.shader(), "Sprites/Default");
}

// The traced stroke's case: a mesh made while playing becomes visible when its bounds reach the camera.
TEST_F(MeshRendererTest, VisibilityNoticesFollowTheMeshBoundsAgainstTheCamera) {
    GameObject& cameraObject = GameObject::create("Camera");
    cameraObject.transform().setPosition({0, 0, -10});
    Camera& camera = *cameraObject.addComponent<Camera>();
    camera.targetWidth = camera.targetHeight = 100;  // a view of -5..5 in x and y

    // The notices go to the components on the renderer's object, so a spy added there records them
    // in the order they arrive.
    struct Spy : Component {
        std::vector<std::string> calls;
        void onBecameVisible() override { calls.push_back("visible"); }
        void onBecameInvisible() override { calls.push_back("invisible"); }
    };
    // The square spans x 5.5 to 6.5, just outside the view's right edge at 5.
    MeshRenderer& renderer = makeShape({5.5f, 0, 0});
    Spy& spy = *renderer.gameObject().addComponent<Spy>();
    auto mesh = renderer.getComponent<MeshFilter>()->mesh;
    loop.tick(0.25);
    EXPECT_TRUE(spy.calls.empty());
    // Reaching left across the view's edge.
    mesh->setVertices({{-1, 0, 0}, {-1, 1, 0}, {1, 1, 0}, {1, 0, 0}});
    loop.tick(0.25);
    EXPECT_EQ(spy.calls, (std::vector<std::string>{"visible"}));
    // At 7 the mesh spans x 6 to 8 and is out of view again. The second tick shows that the notice
    // comes once per change, not once per frame.
    renderer.transform().setPosition({7, 0, 0});
    loop.tick(0.25);
    loop.tick(0.25);
    EXPECT_EQ(spy.calls, (std::vector<std::string>{"visible", "invisible"}));
}

TEST_F(MeshRendererTest, SceneDataBuildsTheMeshInlineAndCopiesGetTheirOwn) {
    auto prefab = SceneFile::buildPrefab(R"({"objects": [{"name": "Stroke", "components": [
        {"type": "engine.MeshFilter", "fields": {"mesh": {"vertices": [[0, 0, 0], [0, 1, 0], [1, 0, 0]],
            "triangles": [0, 1, 2], "colors": [[1, 0, 0, 1], [0, 1, 0, 1], [0, 0, 1, 1]]}}},
        {"type": "engine.MeshRenderer", "fields": {"material": "Stroke", "sortingOrder": 2}}]}]})",
                                         "mesh test");
    ASSERT_NE(prefab, nullptr);
    const auto* filter = prefab->getComponent<MeshFilter>();
    ASSERT_NE(filter, nullptr);
    ASSERT_NE(filter->mesh, nullptr);
    EXPECT_EQ(filter->mesh->vertexCount(), 3);
    EXPECT_EQ(filter->mesh->triangles(), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(filter->mesh->colors()[1], (Color{0, 1, 0, 1}));
    const auto* renderer = prefab->getComponent<MeshRenderer>();
    ASSERT_NE(renderer, nullptr);
    // Scene data names the material, and the name leads to the same object that the table gives
    // out, not to a copy.
    EXPECT_EQ(renderer->sharedMaterial, Materials::find("Stroke"));
    EXPECT_EQ(renderer->sortingOrder, 2);

    GameObject* copy = instantiate(*prefab);
    const auto* copied = copy->getComponent<MeshFilter>();
    ASSERT_NE(copied->mesh, nullptr);
    EXPECT_NE(copied->mesh, filter->mesh) << "painting a copy leaves the template's colours alone";
    EXPECT_EQ(copied->mesh->colors(), filter->mesh->colors());
    // Unlike the mesh, the material stays shared between the copy and its template.
    EXPECT_EQ(copy->getComponent<MeshRenderer>()->sharedMaterial, renderer->sharedMaterial);

    LogCapture log;
    // With one vertex, indices 1 and 2 name nothing and two colours are one too many. The mesh
    // setters refuse both arrays, yet the prefab is still built with what remains.
    auto broken = SceneFile::buildPrefab(R"({"objects": [{"name": "Bad", "components": [
        {"type": "engine.MeshFilter", "fields": {"mesh": {"vertices": [[0, 0, 0]], "triangles": [0, 1, 2],
            "colors": [[1, 0, 0, 1], [0, 1, 0, 1]]}}}]}]})",
                                         "mesh test");
    ASSERT_NE(broken, nullptr);
    const Mesh& bad = *broken->getComponent<MeshFilter>()->mesh;
    EXPECT_TRUE(bad.triangles().empty());
    EXPECT_TRUE(bad.colors().empty());
    EXPECT_TRUE(log.contains("setTriangles"));
    EXPECT_TRUE(log.contains("setColors"));
}

}  // namespace
}  // namespace engine::test
