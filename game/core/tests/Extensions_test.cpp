/*
 * Checks the Extensions helpers with small scenes and tables of cases, from box arithmetic and
 * object trees through collections, random picks and class lookup to UI rectangles, scrolling,
 * widgets and tweens. The scene fixtures form a chain: the base owns a loop, the UI one adds a
 * reset of the process-wide screen, and the scroll one adds a ready view and content. Random
 * helpers have their own fixture, which reseeds the shared generator. Destruction is observed
 * through a component that appends its object's name to one global list, which has to be emptied
 * between tests.
 */
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "engine/anim/tween.h"
#include "engine/anim/tween_system.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/base/text.h"
#include "engine/core/layers.h"
#include "engine/core/loop.h"
#include "engine/data/type_registry.h"
#include "engine/media/camera.h"
#include "engine/media/screen.h"
#include "engine/media/sprite_renderer.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "game/core/util/Extensions.h"

namespace ExtensionsTest {

// Shape is the base asked for in the class lookup. Circle derives from it, while Label shares just
// the reflected root and so has to be refused.
struct Shape : engine::Reflected {};
struct Circle : Shape {};
struct Label : engine::Reflected {};
struct Polygon : Shape {
    // Declaring this constructor removes the implicit default one, so Polygon is a Shape that
    // can't be built from its name alone.
    explicit Polygon(std::string) {}
};

// The first two arguments form the reference string, such as "ExtensionsTest.Circle"; the third
// names the base class.
ENGINE_REGISTER(ExtensionsTest, Shape, engine::Reflected);
ENGINE_REGISTER(ExtensionsTest, Circle, ExtensionsTest::Shape);
ENGINE_REGISTER(ExtensionsTest, Label, engine::Reflected);
ENGINE_REGISTER_WITH_ARG(ExtensionsTest, Polygon, ExtensionsTest::Shape);

namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using Box = Extensions::Vector4;

// Records the order in which objects are destroyed.
std::vector<std::string> destroyedNames;

// Besides recording destruction, it serves as a plain component where a test needs one, as in the
// closest-object search or as host of a routine.
class DestroyRecorder : public engine::Component {
protected:
    void onDestroy() override { destroyedNames.push_back(name()); }
};

// Compares coordinate by coordinate with a tolerance of 1e-5. A failure is reported at these lines
// and not at the caller's, so callers that loop over cases set a SCOPED_TRACE first to tell which
// one failed.
void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-5f);
    EXPECT_NEAR(actual.y, expected.y, 1e-5f);
    EXPECT_NEAR(actual.z, expected.z, 1e-5f);
}

// A seed whose first draw from [0, count) is index.
std::uint64_t SeedDrawing(int index, int count) {
    // Tries 1, 2, 3 and so on, each in a fresh generator, so the result is repeatable. The index
    // has to lie in [0, count), or no seed matches and the search doesn't end.
    std::uint64_t seed = 1;
    while (engine::Random(seed).range(0, count) != index) ++seed;
    return seed;
}

class ExtensionsSceneTest : public testing::Test {
protected:
    // The list is a global that outlives the fixture, so names left by one test would show up in
    // the next one's expectations.
    void TearDown() override { destroyedNames.clear(); }

    // Built anew for each test. As a base-class member it exists before the members of derived
    // fixtures, whose initializers already create objects.
    engine::Loop loop;
};

TEST_F(ExtensionsSceneTest, ClampToBoundariesKeepsTheSpriteInsideExceptTheAllowedShare) {
    struct Case {
        const char* name;
        Box box;
        Vector2 sprite;
        // Share of the sprite's size that may leave the box; values outside 0..1 are clamped.
        float percent;
        Vector3 start;
        Vector3 expected;
    };
    // The order is left, right, bottom, top.
    const Box box{0, 10, 0, 10};
    // The centre is held between the edges moved inwards by half the sprite and outwards by the
    // allowed share of its size. For a 2 x 2 sprite and share 0 the limits are 0 + 1 and 10 - 1,
    // so (11, -5) ends at (9, 1); with share 1 they are -1 and 11, giving (11, -1). A sprite 14
    // wide gets 7 as lower and 3 as upper limit, and the lower one wins. Depth stays as it was.
    const Case cases[] = {
        {"whole sprite inside", box, {2, 2}, 0, {11, -5, 3}, {9, 1, 3}},
        {"sprite may leave up to the edge", box, {2, 2}, 1, {11, -5, 3}, {11, -1, 3}},
        {"centre may reach the edge", box, {2, 2}, 0.5f, {11, -5, 3}, {10, 0, 3}},
        {"share above one counts as one", box, {2, 2}, 7, {11, -5, 3}, {11, -1, 3}},
        {"negative share counts as zero", box, {2, 2}, -1, {11, -5, 3}, {9, 1, 3}},
        {"inside stays", box, {2, 2}, 0, {4, 6, 1}, {4, 6, 1}},
        {"left equal to right changes nothing", {5, 5, 0, 10}, {2, 2}, 0, {11, -5, 3}, {11, -5, 3}},
        {"bottom above top changes nothing", {0, 10, 4, 2}, {2, 2}, 0, {11, -5, 3}, {11, -5, 3}},
        {"sprite wider than the box stops at the minimum", box, {14, 2}, 0, {5, 5, 0}, {7, 5, 0}},
    };
    // Under a moved parent, so that a mix-up of local and world positions shows.
    GameObject& parent = GameObject::create("Parent");
    parent.transform().setPosition({5, 5, 0});
    GameObject& object = GameObject::create("Object", &parent);
    for (const Case& c : cases) {
        object.transform().setPosition(c.start);
        Extensions::ClampToBoundaries(object.transform(), c.box, c.percent, c.sprite);
        SCOPED_TRACE(c.name);
        ExpectNear(object.transform().position(), c.expected);
    }

    object.transform().setPosition({11, -5, 3});
    // With no size argument and no sprite renderer on the object, it is clamped as a point, so the
    // centre may go to the edge itself.
    Extensions::ClampToBoundaries(object.transform(), box, 0);
    ExpectNear(object.transform().position(), {10, 0, 3});
}

TEST(ExtensionsBoxes, CollisionCountsEdgesAndCrossSectionMayBeEmpty) {
    const Box box{0, 10, 0, 5};
    struct Case {
        Vector2 point;
        bool inside;
    };
    // Points on an edge or corner count as inside, while 0.01 beyond an edge already misses.
    const Case cases[] = {
        {{0, 0}, true}, {{10, 5}, true}, {{5, 2}, true}, {{-0.01f, 2}, false}, {{5, 5.01f}, false}, {{11, -1}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Extensions::CheckCollision(box, c.point), c.inside) << c.point.x << "," << c.point.y;
    }

    // The overlap takes the larger of the lower edges and the smaller of the upper ones: left
    // max(0, 5), right min(10, 20), bottom max(0, -3), top min(5, 2).
    EXPECT_EQ(Extensions::CrossSection(box, {5, 20, -3, 2}), (Box{5, 10, 0, 2}));
    // Boxes that don't meet give no special value: left becomes 12 and right 10, so an empty
    // overlap is recognised by left lying beyond right.
    const Box apart = Extensions::CrossSection(box, {12, 20, 0, 5});
    EXPECT_GT(apart.x, apart.y);
}

TEST(ExtensionsGeometry, CornersAndRotationFollowTheirFixedOrderAndDirection) {
    const auto corners = Extensions::GetCorners(engine::Bounds{{1, 2, 9}, {3, 4, 5}});
    // The order is right-top, left-top, right-bottom, left-bottom. The second triple is added to
    // and taken from the centre in full: x is 1 + 3 and 1 - 3, y is 2 + 4 and 2 - 4.
    const std::array<Vector2, 4> expected{{{4, 6}, {-2, 6}, {4, -2}, {-2, -2}}};
    EXPECT_EQ(corners, expected);

    // Angles are in degrees and turn counterclockwise, so the x axis lands on the y axis. Float
    // sine and cosine aren't exact here, hence the tolerance.
    const Vector2 turned = Extensions::Rotate({1, 0}, 90);
    EXPECT_NEAR(turned.x, 0, 1e-6f);
    EXPECT_NEAR(turned.y, 1, 1e-6f);
    // At 0 degrees the first length counts alone, at 90 degrees the second.
    EXPECT_NEAR(Extensions::GetProjectionLength(3, 7, 0), 3, 1e-6f);
    EXPECT_NEAR(Extensions::GetProjectionLength(3, 7, 90), 7, 1e-5f);

    const std::vector<Vector3> points{{1, 2, 3}, {4, 5, 6}};
    EXPECT_EQ(Extensions::toVector2Array(points), (std::vector<Vector2>{{1, 2}, {4, 5}}));
}

TEST_F(ExtensionsSceneTest, ObjectIsOnUIWhenItOrAnAncestorIsOnTheUILayer) {
    GameObject& canvas = GameObject::create("Canvas");
    canvas.setLayer(engine::Layers::indexOf("UI"));
    // Button sits two levels below the canvas, so the search has to go past the direct parent to
    // reach it.
    GameObject& button = GameObject::create("Button", &GameObject::create("Panel", &canvas));
    GameObject& world = GameObject::create("World");
    GameObject& prop = GameObject::create("Prop", &world);

    EXPECT_TRUE(Extensions::IsObjectOnUI(&canvas));
    EXPECT_TRUE(Extensions::IsObjectOnUI(&button));
    EXPECT_FALSE(Extensions::IsObjectOnUI(&prop));
    EXPECT_FALSE(Extensions::IsObjectOnUI(nullptr));
}

TEST_F(ExtensionsSceneTest, ClearAllChildrensDestroysEveryChildFirstChildFirst) {
    GameObject& parent = GameObject::create("Parent");
    for (const char* name : {"A", "B", "C", "D"}) GameObject::create(name, &parent).addComponent<DestroyRecorder>();

    Extensions::ClearAllChildrens(parent.transform());

    // Removing children while walking them by index can skip every other one. The full list rules
    // that out, and its order shows that the first child goes first.
    EXPECT_EQ(destroyedNames, (std::vector<std::string>{"A", "B", "C", "D"}));
    EXPECT_EQ(parent.childCount(), 0);
    EXPECT_TRUE(parent.isAlive());
}

TEST_F(ExtensionsSceneTest, DestroyObjectsFromListSkipsTheDeadAndEmptiesTheList) {
    GameObject& first = GameObject::create("First");
    GameObject& gone = GameObject::create("Gone");
    GameObject& child = GameObject::create("Child", &first);
    for (GameObject* object : {&first, &gone, &child}) object->addComponent<DestroyRecorder>();
    // The entries cover a live object, one destroyed beforehand, one that goes together with its
    // parent First, and a null.
    std::vector<engine::Ptr<GameObject>> list{&first, &gone, &child, nullptr};
    engine::destroy(gone);
    // Destroying Gone has just recorded its name; dropping it leaves only what the call under test
    // destroys.
    destroyedNames.clear();

    Extensions::DestroyObjectsFromList(list);

    EXPECT_TRUE(list.empty());
    EXPECT_FALSE(first.isAlive());
    EXPECT_FALSE(child.isAlive());
    // The order between parent and child is left open, but both names have to appear exactly once,
    // so a second destruction of Child would show.
    std::sort(destroyedNames.begin(), destroyedNames.end());
    EXPECT_EQ(destroyedNames, (std::vector<std::string>{"Child", "First"}));
}

TEST_F(ExtensionsSceneTest, FindObjectByNamePrefersDirectChildrenThenEarlierSubtrees) {
    struct Case {
        const char* name;
        std::vector<const char*> paths;  // under the area, "/"-separated; each marks a "T" by its parent
        const char* foundUnder;          // the found object's parent name, nullptr for none
    };
    // Direct children are looked at first, then each child's subtree in turn. In the first row A's
    // subtree is finished before B's, so the T under X wins although it lies one level deeper.
    const Case cases[] = {
        {"an earlier deep match beats a later near one", {"A/X/T", "B/T"}, "X"},
        {"a direct child beats a deeper one", {"A/T", "T"}, "Area"},
        {"no match", {"A/X", "B"}, nullptr},
    };
    for (const Case& c : cases) {
        GameObject& area = GameObject::create("Area");
        for (const char* path : c.paths) {
            GameObject* at = &area;
            for (const std::string& part : engine::split(path, '/')) {
                GameObject* next = at->findChild(part);
                // Shared path parts reuse the object already there, while a "T" is created anew
                // each time, so one tree can hold several matches.
                at = next && part != "T" ? next : &GameObject::create(part, at);
            }
        }
        GameObject* found = Extensions::FindObjectByName(area.transform(), "T");
        if (!c.foundUnder) {
            EXPECT_EQ(found, nullptr) << c.name;
        } else {
            ASSERT_NE(found, nullptr) << c.name;
            EXPECT_EQ(found->parent()->name(), c.foundUnder) << c.name;
        }
        engine::destroy(area);
    }

    GameObject& lonely = GameObject::create("T");
    // The starting object itself is not a candidate, only what lies below it.
    EXPECT_EQ(Extensions::FindObjectByName(lonely.transform(), "T"), nullptr);
}

TEST_F(ExtensionsSceneTest, GetClosestTakesTheEarlierOnATieAndSkipsTheDead) {
    auto at = [](const char* name, Vector3 position) {
        GameObject& object = GameObject::create(name);
        object.transform().setPosition(position);
        return object.addComponent<DestroyRecorder>();
    };
    DestroyRecorder* source = at("Source", {0, 0, 0});
    DestroyRecorder* far = at("Far", {5, 0, 0});
    DestroyRecorder* left = at("Left", {-2, 0, 0});
    DestroyRecorder* up = at("Up", {0, 2, -50});  // depth is ignored
    DestroyRecorder* near = at("Near", {1, 0, 0});

    // Left and Up are both 2 away once depth is dropped, so swapping them in the list swaps the
    // winner.
    EXPECT_EQ(Extensions::GetClosest(*source, {far, left, up}), left);
    EXPECT_EQ(Extensions::GetClosest(*source, {far, up, left}), up);
    // The source isn't left out of its own list: at distance 0 it beats Near at 1.
    EXPECT_EQ(Extensions::GetClosest(*source, {far, source, near}), source);
    EXPECT_EQ(Extensions::GetClosest<DestroyRecorder>(*source, {}), nullptr);
    engine::destroy(near->gameObject());
    // Near would win at distance 1 if it were alive; with it and the null passed over, Far at 5
    // remains.
    EXPECT_EQ(Extensions::GetClosest(*source, {near, nullptr, far}), far);
}

TEST(ExtensionsText, VisibleStringDropsWholeDays) {
    struct Case {
        engine::TimeSpan span;
        const char* expected;
    };
    using engine::TimeSpan;
    // The first span is a day plus 2 h 3 min 4 s and shows as 02:03:04, not 26:03:04. The last is
    // a tenth of a second short of a day: fractions are cut, since rounding up would reach the
    // full day and show 00:00:00.
    const Case cases[] = {
        {TimeSpan(TimeSpan::TicksPerDay + 2 * TimeSpan::TicksPerHour + 3 * TimeSpan::TicksPerMinute +
                  4 * TimeSpan::TicksPerSecond),
         "02:03:04"},
        {TimeSpan(), "00:00:00"},
        {TimeSpan::fromSeconds(86399.9), "23:59:59"},
    };
    for (const Case& c : cases) EXPECT_EQ(Extensions::ToVisibleString(c.span), c.expected);
}

class ExtensionsRandomTest : public testing::Test {
protected:
    // The generator is shared by the process. Seeding first makes the draws repeatable, and
    // seeding again afterwards keeps later tests independent of how many draws were made here.
    void SetUp() override { engine::Random::seed(engine::Random::kDefaultSeed); }
    void TearDown() override { engine::Random::seed(engine::Random::kDefaultSeed); }
};

TEST_F(ExtensionsRandomTest, GetRandomReachesEveryElementAndGivesTheDefaultForNone) {
    const std::vector<std::string> letters{"a", "b", "c"};
    std::map<std::string, int> seen;
    for (int i = 0; i < 300; ++i) ++seen[Extensions::GetRandom(letters)];
    EXPECT_EQ(seen.size(), 3u);
    // 300 draws over three letters average 100 each, so 50 leaves room for chance and still
    // catches an element that is drawn far too rarely.
    for (const auto& [letter, count] : seen) EXPECT_GT(count, 50) << letter;

    const std::array<int, 2> pair{7, 9};
    const int drawn = Extensions::GetRandom(pair);
    EXPECT_TRUE(drawn == 7 || drawn == 9);
    // The result for an empty container is a value-initialized element, which a caller can't tell
    // from a real "" or 0.
    EXPECT_EQ(Extensions::GetRandom(std::vector<std::string>{}), "");
    EXPECT_EQ(Extensions::GetRandom(std::vector<int>{}), 0);
}

TEST_F(ExtensionsRandomTest, TryToPopRandomRemovesTheFirstEqualElement) {
    // Makes the draw land on index 2, the last "a" of the list below.
    engine::Random::seed(SeedDrawing(2, 3));
    std::vector<std::string> list{"a", "b", "a"};
    std::string value;
    EXPECT_TRUE(Extensions::TryToPopRandom(list, value));
    EXPECT_EQ(value, "a");
    // The drawn value is removed by equality, not by position: the "a" at index 0 goes. Erasing
    // index 2 would have left a, b.
    EXPECT_EQ(list, (std::vector<std::string>{"b", "a"}));

    std::vector<std::string> empty;
    value = "left over";
    EXPECT_FALSE(Extensions::TryToPopRandom(empty, value));
    // On failure the output is reset, so an old value can't pass for a result.
    EXPECT_EQ(value, "");
}

TEST(ExtensionsCollections, LastAndEnqueueRange) {
    EXPECT_EQ(Extensions::Last(std::vector<int>{1, 2, 3}), 3);
    // With nothing to return, the element type's zero value comes back: 0 here, a null pointer
    // below.
    EXPECT_EQ(Extensions::Last(std::vector<int>{}), 0);
    EXPECT_EQ(Extensions::Last(std::vector<GameObject*>{}), nullptr);

    std::queue<int> queue;
    queue.push(1);
    Extensions::EnqueueRange(queue, std::vector<int>{2, 3});
    std::vector<int> drained;
    // Draining from the front shows that the range went in behind the element already queued, in
    // its own order.
    for (; !queue.empty(); queue.pop()) drained.push_back(queue.front());
    EXPECT_EQ(drained, (std::vector<int>{1, 2, 3}));
}

TEST(ExtensionsCollections, IndexOfKeyFollowsInsertionOrder) {
    // The pairs are unsorted and hold zeta twice, so the index is the position of the first match:
    // alpha is at 1, where a sorted container would have it at 0.
    const std::vector<std::pair<std::string, int>> ordered{{"zeta", 1}, {"alpha", 2}, {"zeta", 3}};
    EXPECT_EQ(Extensions::IndexOfKey(ordered, std::string("alpha")), 1);
    EXPECT_EQ(Extensions::IndexOfKey(ordered, std::string("zeta")), 0);
    EXPECT_EQ(Extensions::IndexOfKey(ordered, std::string("beta")), -1);
}

TEST(ExtensionsCollections, CompareNeedsTheSameKeysWithEqualValues) {
    using Map = std::map<std::string, int>;
    struct Case {
        const char* name;
        Map first;
        Map second;
        bool equal;
    };
    // In the third row the first map is contained in the second, so a walk over the first alone
    // would call them equal. In the last row the keys and the set of values agree, and only
    // comparing the values key by key tells the maps apart.
    const Case cases[] = {
        {"same content", {{"a", 1}, {"b", 2}}, {{"b", 2}, {"a", 1}}, true},
        {"both empty", {}, {}, true},
        {"different counts", {{"a", 1}}, {{"a", 1}, {"b", 2}}, false},
        {"other key", {{"a", 1}}, {{"b", 1}}, false},
        {"values swapped between keys", {{"a", 1}, {"b", 2}}, {{"a", 2}, {"b", 1}}, false},
    };
    for (const Case& c : cases) EXPECT_EQ(Extensions::Compare(c.first, c.second), c.equal) << c.name;
}

TEST(ExtensionsClasses, CreateInstanceBuildsOnlyANamedT) {
    struct Case {
        const char* reference;
        bool built;
    };
    // Refused are an empty reference, the "(None)" text, a class outside Shape's hierarchy, one
    // that needs a constructor argument, one without its namespace and one that isn't registered.
    // Shape itself is accepted, so the named class need not be a derived one.
    const Case cases[] = {
        {"ExtensionsTest.Circle", true},  {"ExtensionsTest.Shape", true},   {"", false},
        {"(None)", false},                {"ExtensionsTest.Label", false},  {"ExtensionsTest.Polygon", false},
        {"Circle", false},                {"ExtensionsTest.Missing", false},
    };
    engine::LogCapture capture;
    for (const Case& c : cases) {
        EXPECT_EQ(Extensions::CreateInstance<Shape>(c.reference) != nullptr, c.built) << c.reference;
    }
    // A non-null result would also fit a plain Shape, so the cast checks the concrete class. The
    // returned owner is a temporary that lives until the end of the full expression, which keeps
    // the raw pointer valid for the cast.
    EXPECT_NE(dynamic_cast<Circle*>(Extensions::CreateInstance<Shape>("ExtensionsTest.Circle").get()), nullptr);
    EXPECT_TRUE(capture.lines().empty());
}

using engine::RectTransform;

// A root object with a rect transform of that size whose lower-left corner sits at the world point.
RectTransform& MakeRect(const std::string& name, Vector2 lowerLeft, Vector2 size, GameObject* parent = nullptr) {
    GameObject& object = GameObject::create(name, parent, std::make_unique<RectTransform>());
    // The downcast is valid because the object was created with a RectTransform just above.
    auto& rect = static_cast<RectTransform&>(object.transform());
    // With the pivot in the lower-left corner, the position set below is that corner's.
    rect.setPivot({0, 0});
    rect.setSizeDelta(size);
    rect.setPosition({lowerLeft.x, lowerLeft.y, 0});
    return rect;
}

// Screens and cameras are process-wide: each test starts from the default screen.
class ExtensionsUITest : public ExtensionsSceneTest {
protected:
    // Done in the constructor and not in SetUp, because a derived fixture's members are
    // initialized right after it and already create rectangles.
    ExtensionsUITest() { engine::Screen::reset(); }
    ~ExtensionsUITest() override { engine::Screen::reset(); }
};

TEST_F(ExtensionsSceneTest, ClampToBoundariesReadsTheSpriteRenderersWorldBounds) {
    struct Case {
        const char* name;
        Vector2 size;
        float degrees;
        float percent;
        Vector3 expected;
    };
    // The size comes from the renderer's bounds. Turned by 90 degrees the 4 x 2 sprite is 2 wide
    // and 4 high, so its centre stops at 10 - 1 and 0 + 2; the unturned size would give (8, 1).
    const Case cases[] = {
        {"2 x 2, whole sprite inside", {2, 2}, 0, 0, {9, 1, 3}},
        {"2 x 2, may leave up to the edge", {2, 2}, 0, 1, {11, -1, 3}},
        {"4 x 2 turned upright is 2 x 4", {4, 2}, 90, 0, {9, 2, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject& object = GameObject::create(c.name);
        object.addComponent<engine::SpriteRenderer>()->size = c.size;
        object.transform().setRotation(engine::Quaternion::euler(0, 0, c.degrees));
        object.transform().setPosition({11, -5, 3});
        Extensions::ClampToBoundaries(object.transform(), {0, 10, 0, 10}, c.percent);
        ExpectNear(object.transform().position(), c.expected);
    }
}

TEST_F(ExtensionsUITest, EdgeSettersMoveOneCoordinateOfAnOffset) {
    RectTransform& parent = MakeRect("Parent", {0, 0}, {200, 100});
    RectTransform& rect = MakeRect("Rect", {0, 0}, {0, 0}, &parent.gameObject());
    // The anchors span the whole parent, so the offsets are distances from its edges, and width
    // and height are what they leave of 200 x 100.
    rect.setAnchorMin({0, 0});
    rect.setAnchorMax({1, 1});
    rect.setOffsetMin({1, 2});
    rect.setOffsetMax({-3, -4});

    Extensions::SetLeft(rect, 10);
    EXPECT_EQ(rect.offsetMin(), (Vector2{10, 2}));
    Extensions::SetBottom(rect, 7);
    EXPECT_EQ(rect.offsetMin(), (Vector2{10, 7}));
    Extensions::SetRight(rect, 20);
    // The right and top insets are stored negated, since this offset is measured from the parent's
    // upper-right corner.
    EXPECT_EQ(rect.offsetMax(), (Vector2{-20, -4}));
    Extensions::SetTop(rect, 5);
    EXPECT_EQ(rect.offsetMax(), (Vector2{-20, -5}));
    EXPECT_FLOAT_EQ(rect.width(), 200 - 10 - 20);
    EXPECT_FLOAT_EQ(rect.height(), 100 - 7 - 5);
}

TEST_F(ExtensionsUITest, MatchOtherCoversTheOtherRectangleScalingWorldUnitsToPixels) {
    struct Case {
        const char* layer;
        Vector2 size;  // of the rectangle that ends covering the other
    };
    // The layer of the other rectangle decides. On Default its 1.5 x 2 counts as world units and
    // is multiplied by 100; on UI the size is taken over as it is.
    const Case cases[] = {{"Default", {150, 200}}, {"UI", {1.5f, 2}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.layer);
        RectTransform& other = MakeRect(std::string("Other ") + c.layer, {0, 0}, {1.5f, 2});
        other.gameObject().setLayer(engine::Layers::indexOf(c.layer));
        other.setPivot({0, 1});
        other.setPosition({3, 4, 0});
        other.setLocalScale({2, 2, 1});
        // Starts with a different place, size, pivot and scale, so the expectations below hold
        // only if MatchOther changes them.
        RectTransform& rt = MakeRect(std::string("Cover ") + c.layer, {-50, 7}, {10, 10});
        rt.setPivot({0.5f, 0.5f});

        Extensions::MatchOther(rt, other);
        EXPECT_FLOAT_EQ(rt.width(), c.size.x);
        EXPECT_FLOAT_EQ(rt.height(), c.size.y);
        EXPECT_EQ(rt.pivot(), (Vector2{0, 1}));
        // The scale is copied, so it must not be worked into the size as well, or it would apply
        // twice.
        EXPECT_EQ(rt.localScale(), (Vector3{2, 2, 1}));
        ExpectNear(rt.position(), {3, 4, 0});
    }
}

TEST_F(ExtensionsUITest, TransformBoundsToSpansTheCornersInTheTargetsSpace) {
    RectTransform& source = MakeRect("Source", {-90, -30}, {100, 50});
    source.setLocalScale({2, 2, 1});
    GameObject& target = GameObject::create("Target");
    target.transform().setPosition({5, 5, 0});
    target.transform().setLocalScale({0.5f, 0.5f, 1});

    // In the world the source spans (-90, -30) to (110, 70), as its 100 x 50 is doubled from the
    // lower-left pivot. Taking off the target's position and dividing by its scale gives (-90 - 5)
    // / 0.5 = -190 and (110 - 5) / 0.5 = 210.
    const engine::Bounds bounds = Extensions::TransformBoundsTo(&source, target.transform());
    ExpectNear(bounds.min(), {-190, -70, 0});
    ExpectNear(bounds.max(), {210, 130, 0});
    EXPECT_EQ(Extensions::TransformBoundsTo(nullptr, target.transform()), engine::Bounds{});
    // A destroyed rectangle that is still referred to has to count like a null one and give empty
    // bounds.
    engine::destroy(source.gameObject());
    EXPECT_EQ(Extensions::TransformBoundsTo(&source, target.transform()), engine::Bounds{});
}

TEST_F(ExtensionsUITest, WorldToCanvasCoordsMeasuresFromTheCentrePixelRoundedDown) {
    engine::Screen::setResolution(1081, 600, false);
    GameObject& object = GameObject::create("Main Camera");
    object.setTag("MainCamera");
    object.transform().setPosition({0, 0, -10});
    engine::Camera& camera = *object.addComponent<engine::Camera>();
    for (const engine::Camera* given : {&camera, static_cast<engine::Camera*>(nullptr)}) {
        SCOPED_TRACE(given ? "given" : "main");
        // The view's centre is pixel 540.5; an odd width drops the half pixel.
        const Vector2 coords = Extensions::WorldToCanvasCoords(nullptr, given, {0, 0, 0}, 100);
        // 540.5 minus the rounded-down half width of 540 leaves 0.5, while the height of 600
        // halves evenly and leaves 0.
        EXPECT_NEAR(coords.x, 0.5f, 1e-3f);
        EXPECT_NEAR(coords.y, 0, 1e-3f);
    }
}

TEST_F(ExtensionsUITest, CornersOnTheUpperEdgesOfTheAreaAreNotVisible) {
    using Seen = Extensions::CornersVisibility;  // bottom-left, top-left, top-right, bottom-right
    struct Case {
        const char* name;
        Vector2 lowerLeft, size;
        bool inContainer;  // the area is the container (0, 0)..(500, 500) instead of the 1920 x 1080 screen
        Seen seen;
    };
    // A corner counts on the lower edges of the area but not on the upper ones. At x = 1720 a
    // rectangle 200 wide ends at 1920, so its right corners are out; at y = 880 its top corners
    // lie at 1080 and are out too.
    const Case cases[] = {
        {"inside", {100, 100}, {200, 200}, false, {true, true, true, true}},
        {"right edge on the screen's right border", {1720, 100}, {200, 200}, false, {true, true, false, false}},
        {"top edge on the screen's top border", {100, 880}, {200, 200}, false, {true, false, false, true}},
        {"left and bottom edges on the screen's origin", {0, 0}, {200, 200}, false, {true, true, true, true}},
        {"off the screen", {-300, 100}, {200, 200}, false, {false, false, false, false}},
        {"right edge on the container's", {300, 100}, {200, 200}, true, {true, true, false, false}},
        {"inside the screen, outside the container", {600, 100}, {200, 200}, true, {false, false, false, false}},
    };
    RectTransform& container = MakeRect("Container", {0, 0}, {500, 500});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const RectTransform& rect = MakeRect(c.name, c.lowerLeft, c.size);
        const RectTransform* area = c.inContainer ? &container : nullptr;
        const Seen seen = Extensions::GetCornersVisibility(rect, nullptr, area);
        EXPECT_EQ(seen, c.seen);
        const auto count = std::count(c.seen.begin(), c.seen.end(), true);
        EXPECT_EQ(Extensions::IsFullyVisibleFrom(rect, nullptr, area), count == 4);
        EXPECT_EQ(Extensions::IsVisibleFrom(rect, nullptr, area), count > 0);
        // The calls below take no area and measure against the screen, which the container rows'
        // expectations don't describe.
        if (c.inContainer) continue;
        EXPECT_EQ(Extensions::CountCornersVisibleFrom(rect, nullptr), count);
        EXPECT_EQ(Extensions::IsFullyVisibleFrom(rect, nullptr), count == 4);
        EXPECT_EQ(Extensions::IsVisibleFrom(rect, nullptr), count > 0);
    }
}

// A 200 x 100 view on 400 x 300 content hung from its top-left corner, scrolled to the top-left.
class ExtensionsScrollTest : public ExtensionsUITest {
protected:
    ExtensionsScrollTest() {
        // The content has to be known before the scroll position is set, as setting it moves the
        // content.
        scroll.content = &content;
        content.setAnchorMin({0, 1});
        content.setAnchorMax({0, 1});
        content.setPivot({0, 1});
        content.setAnchoredPosition({0, 0});
        // Vertical positions count from the bottom, so 1 is the top, while horizontal 0 is the
        // left.
        scroll.setNormalizedPosition({0, 1});
    }
    // A target of 20 x 20 centred at that point, measured from the content's top-left corner (y down).
    RectTransform& target(const std::string& name, Vector2 centreFromTopLeft) {
        RectTransform& rect = MakeRect(name, {0, 0}, {20, 20}, &content.gameObject());
        rect.setAnchorMin({0, 1});
        rect.setAnchorMax({0, 1});
        rect.setPivot({0.5f, 0.5f});
        rect.setAnchoredPosition({centreFromTopLeft.x, -centreFromTopLeft.y});
        return rect;
    }

    // The declaration order matters: scroll and content are both created from view, so view has to
    // be initialized first.
    RectTransform& view = MakeRect("View", {0, 0}, {200, 100});
    engine::ScrollRect& scroll = *view.gameObject().addComponent<engine::ScrollRect>();
    RectTransform& content = MakeRect("Content", {0, 0}, {400, 300}, &view.gameObject());
};

TEST_F(ExtensionsScrollTest, CentringATargetMeetsTheViewsCentreOrStopsAtTheContentsEnd) {
    struct Case {
        Vector2 centre;
        Vector2 normalized;  // horizontal, vertical
    };
    // The content can move by 400 - 200 = 200 across and 300 - 100 = 200 down. For the target at
    // (250, 200) the view's left edge goes to 250 - 100 = 150, and 150 / 200 is 0.75; its top goes
    // to 200 - 50 = 150 from the content's top, and 1 - 0.75 is 0.25.
    const Case cases[] = {
        {{200, 150}, {0.5f, 0.5f}},
        {{300, 100}, {1, 0.75f}},
        {{250, 200}, {0.75f, 0.25f}},
        {{50, 20}, {0, 1}},     // near the top-left: clamped
        {{390, 290}, {1, 0}},   // near the bottom-right: clamped
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.centre.x << ", " << c.centre.y);
        RectTransform& rect = target("Target", c.centre);
        scroll.setNormalizedPosition({0, 1});
        EXPECT_NEAR(Extensions::ScrollToHorizontalCeneter(scroll, rect), c.normalized.x, 1e-5f);
        EXPECT_NEAR(Extensions::ScrollToVerticalCeneter(scroll, rect), c.normalized.y, 1e-5f);
        EXPECT_EQ(scroll.normalizedPosition(), (Vector2{0, 1})) << "asking does not scroll";

        Extensions::ScrollToCenter(scroll, rect, RectTransform::Axis::Horizontal);
        Extensions::ScrollToCenter(scroll, rect, RectTransform::Axis::Vertical);
        EXPECT_NEAR(scroll.horizontalNormalizedPosition(), c.normalized.x, 1e-5f);
        EXPECT_NEAR(scroll.verticalNormalizedPosition(), c.normalized.y, 1e-5f);
        // Judged by x alone, which fits these rows. The target at (300, 100) reaches 1 exactly,
        // without being cut off, and skips the centre check as well.
        const bool clamped = c.normalized.x == 0 || c.normalized.x == 1;
        if (!clamped) {
            const engine::Vector3 centre = Extensions::TransformBoundsTo(&rect, view).center;
            EXPECT_NEAR(centre.x, view.rect().center().x, 1e-3f);
            EXPECT_NEAR(centre.y, view.rect().center().y, 1e-3f);
        }
        engine::destroy(rect.gameObject());
    }
}

TEST_F(ExtensionsScrollTest, ScrollDistancesAreSharesOfWhatTheContentCanScroll) {
    // The content exceeds the view by 200 on both axes, so 50 is 50 / 200 = 0.25, and the sign of
    // the distance is kept.
    EXPECT_FLOAT_EQ(Extensions::NormalizeScrollDistance(scroll, 0, 50), 0.25f);
    EXPECT_FLOAT_EQ(Extensions::NormalizeScrollDistance(scroll, 1, -50), -0.25f);
    EXPECT_FLOAT_EQ(Extensions::NormalizeScrollDistance(scroll, 2, 50), 0) << "nothing to scroll in depth";

    engine::LogCapture log;
    EXPECT_FLOAT_EQ(Extensions::NormalizeScrollDistance(scroll, 3, 50), 0);
    EXPECT_EQ(log.count(engine::LogLevel::Error), 1u);

    // With content and view of one size the scrollable length is 0. The distance then becomes 0
    // instead of being divided by it, and centring answers with the current position.
    content.setSizeDelta({200, 100});
    RectTransform& rect = target("Target", {150, 80});
    scroll.setNormalizedPosition({0.5f, 0.5f});
    EXPECT_FLOAT_EQ(Extensions::NormalizeScrollDistance(scroll, 0, 50), 0) << "content as large as the view";
    EXPECT_FLOAT_EQ(Extensions::ScrollToHorizontalCeneter(scroll, rect), scroll.horizontalNormalizedPosition());
}

TEST_F(ExtensionsScrollTest, TheTwoFrameScrollPutsBackAPositionMovedMeanwhile) {
    GameObject& host = GameObject::create("Host");
    auto& runner = *host.addComponent<DestroyRecorder>();
    // The routine runs up to its first wait inside startRoutine, so the position is set before any
    // tick.
    const engine::RoutineHandle handle =
        runner.startRoutine(Extensions::ScrollToNormalizedPositionHorizontal(&scroll, 0.5f));
    EXPECT_FLOAT_EQ(scroll.horizontalNormalizedPosition(), 0.5f);
    loop.tick(0.25);
    scroll.setHorizontalNormalizedPosition(0.2f);  // as a layout pass might
    // By the end of this tick the routine has written 0.5 over the 0.2 and finished.
    loop.tick(0.25);
    EXPECT_FLOAT_EQ(scroll.horizontalNormalizedPosition(), 0.5f);
    EXPECT_FALSE(handle.isRunning());

    runner.startRoutine(Extensions::ScrollToNormalizedPositionHorizontal(nullptr, 0.5f));  // no view: nothing
}

TEST_F(ExtensionsUITest, SetValueLeavesTheListenersUnheardAndInPlace) {
    std::vector<std::string> heard;
    auto& slider = *GameObject::create("Slider", nullptr, std::make_unique<RectTransform>())
                        .addComponent<engine::Slider>();
    auto& toggle = *GameObject::create("Toggle", nullptr, std::make_unique<RectTransform>())
                        .addComponent<engine::Toggle>();
    auto& field = *GameObject::create("Field", nullptr, std::make_unique<RectTransform>())
                       .addComponent<engine::InputField>();
    // Whole tenths avoid comparing the text of a float: 0.5 is recorded as "slider 5".
    slider.onValueChanged().addListener(
        [&heard](float v) { heard.push_back("slider " + std::to_string(static_cast<int>(v * 10))); });
    toggle.onValueChanged().addListener([&heard](bool on) { heard.push_back(on ? "toggle on" : "toggle off"); });
    field.onValueChanged().addListener([&heard](const std::string& text) { heard.push_back("field " + text); });

    Extensions::SetValue(slider, 0.7f);
    Extensions::SetValue(toggle, true);
    Extensions::SetValue(field, "typed");
    EXPECT_FLOAT_EQ(slider.value(), 0.7f);
    EXPECT_TRUE(toggle.isOn());
    EXPECT_EQ(field.text(), "typed");
    EXPECT_TRUE(heard.empty());

    // The widgets' own setters do notify, which shows that SetValue did not silence the listeners
    // by removing them. Each call changes the current value, so each has something to report.
    slider.setValue(0.5f);
    toggle.setIsOn(false);
    field.setText("again");
    EXPECT_EQ(heard, (std::vector<std::string>{"slider 5", "toggle off", "field again"}));
}

TEST_F(ExtensionsSceneTest, HideAndShowACanvasGroup) {
    auto& group = *GameObject::create("Group").addComponent<engine::CanvasGroup>();
    // Hiding comes first, so Show has to change the three fields back and can't pass on a new
    // group's initial state.
    Extensions::Hide(group);
    EXPECT_EQ(group.alpha, 0);
    EXPECT_FALSE(group.interactable);
    EXPECT_FALSE(group.blocksRaycasts);
    Extensions::Show(group);
    EXPECT_EQ(group.alpha, 1);
    EXPECT_TRUE(group.interactable);
    EXPECT_TRUE(group.blocksRaycasts);
}

TEST_F(ExtensionsSceneTest, APulseShrinksTheScaleAndEndsWhereItStarted) {
    engine::TweenSystem tweens;
    loop.addSystem(tweens);
    GameObject& object = GameObject::create("Pulsing");
    Extensions::DoPulse(object, 1);
    loop.tick(0.05);  // towards the punch's first swing
    const Vector3 during = object.transform().localScale();
    EXPECT_LT(during.x, 1);
    EXPECT_FLOAT_EQ(during.x, during.y);
    EXPECT_FLOAT_EQ(during.z, 1) << "depth is not punched";
    // Together with the first tick this makes 0.05 + 4 * 0.25 = 1.05, just past the 1 given to
    // DoPulse.
    for (int frame = 0; frame < 4; ++frame) loop.tick(0.25);
    EXPECT_FALSE(engine::Tween::isTweening(object));
    // The scale has to return to its start, or repeated pulses would shrink the object step by
    // step.
    ExpectNear(object.transform().localScale(), {1, 1, 1});
    // The system is a local that is destroyed before the fixture's loop, so the loop must let go
    // of it first.
    loop.removeSystem(tweens);
}

}  // namespace
}  // namespace ExtensionsTest
