#include "game/core/Extensions.h"

#include <gtest/gtest.h>

#include <map>
#include <utility>

#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/base/text.h"
#include "engine/core/layers.h"
#include "engine/core/loop.h"
#include "engine/data/type_registry.h"
#include "game/core/ROOT_TimelineSheet.h"

namespace ExtensionsTest {

struct Shape : engine::Reflected {};
struct Circle : Shape {};
struct Label : engine::Reflected {};
struct Polygon : Shape {
    explicit Polygon(std::string) {}
};

ENGINE_REGISTER(ExtensionsTest, Shape, engine::Reflected);
ENGINE_REGISTER(ExtensionsTest, Circle, ExtensionsTest::Shape);
ENGINE_REGISTER(ExtensionsTest, Label, engine::Reflected);
ENGINE_REGISTER_WITH_ARG(ExtensionsTest, Polygon, ExtensionsTest::Shape);

namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using Box = Extensions::Vector4;
using Root::TimelineSheetData;

// Records the order in which objects are destroyed.
std::vector<std::string> destroyedNames;

class DestroyRecorder : public engine::Component {
protected:
    void onDestroy() override { destroyedNames.push_back(name()); }
};

Root::ROOT_TimelineSheet SheetOf(std::vector<TimelineSheetData> rows) {
    Root::ROOT_TimelineSheet sheet;
    sheet.Rows() = std::move(rows);
    return sheet;
}

void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-5f);
    EXPECT_NEAR(actual.y, expected.y, 1e-5f);
    EXPECT_NEAR(actual.z, expected.z, 1e-5f);
}

// A seed whose first draw from [0, count) is index.
std::uint64_t SeedDrawing(int index, int count) {
    std::uint64_t seed = 1;
    while (engine::Random(seed).range(0, count) != index) ++seed;
    return seed;
}

class ExtensionsSceneTest : public testing::Test {
protected:
    void TearDown() override { destroyedNames.clear(); }

    engine::Loop loop;
};

TEST(ExtensionsTimelineScans, CollectDistinctNamesOfTheirKeywordInOrder) {
    using Scan = std::vector<std::string> (*)(const Root::ROOT_TimelineSheet&);
    struct Case {
        const char* name;
        Scan scan;
        std::vector<TimelineSheetData> rows;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"actors by template name, dots trimmed", Extensions::GetAllActors,
         {{"SPAWN", {"Tom_2", "Ann"}}, {".SPAWN.", {"Tom_1"}}}, {"Tom", "Ann"}},
        {"an actor without suffix is whole", Extensions::GetAllActors,
         {{"SPAWN", {"Ann_1_b", "Bob"}}, {"..SPAWN", {"Bob_3"}}}, {"Ann", "Bob"}},
        {"other keywords and blanks do not match", Extensions::GetAllActors,
         {{"THEME", {"Tom_1"}}, {" SPAWN", {"Ann_1"}}, {"Spawn", {"Bob_1"}}, {"SPAWN", {"Eve_1"}}}, {"Eve"}},
        {"scenes ignore a lower-case keyword", Extensions::GetAllScenes,
         {{"scene", {"harbour"}}, {"SCENE", {"forest", "port"}}, {".SCENE", {"forest"}}}, {"forest", "port"}},
        {"themes keep the whole name", Extensions::GetAllThemes,
         {{"THEME", {"night_sky", "rain"}}, {"SPAWN", {"sun"}}, {"THEME.", {"rain", "fog"}}},
         {"night_sky", "rain", "fog"}},
        {"nameless entries are left out", Extensions::GetAllThemes, {{"THEME", {"", "rain", ""}}}, {"rain"}},
        {"an empty sheet gives nothing", Extensions::GetAllScenes, {}, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.scan(SheetOf(c.rows)), c.expected) << c.name;
    }
}

TEST_F(ExtensionsSceneTest, ClampToBoundariesKeepsTheSpriteInsideExceptTheAllowedShare) {
    struct Case {
        const char* name;
        Box box;
        Vector2 sprite;
        float percent;
        Vector3 start;
        Vector3 expected;
    };
    const Box box{0, 10, 0, 10};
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
    Extensions::ClampToBoundaries(object.transform(), box, 0);
    ExpectNear(object.transform().position(), {10, 0, 3});
}

TEST(ExtensionsBoxes, CollisionCountsEdgesAndCrossSectionMayBeEmpty) {
    const Box box{0, 10, 0, 5};
    struct Case {
        Vector2 point;
        bool inside;
    };
    const Case cases[] = {
        {{0, 0}, true}, {{10, 5}, true}, {{5, 2}, true}, {{-0.01f, 2}, false}, {{5, 5.01f}, false}, {{11, -1}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Extensions::CheckCollision(box, c.point), c.inside) << c.point.x << "," << c.point.y;
    }

    EXPECT_EQ(Extensions::CrossSection(box, {5, 20, -3, 2}), (Box{5, 10, 0, 2}));
    const Box apart = Extensions::CrossSection(box, {12, 20, 0, 5});
    EXPECT_GT(apart.x, apart.y);
}

TEST(ExtensionsGeometry, CornersAndRotationFollowTheirFixedOrderAndDirection) {
    const auto corners = Extensions::GetCorners(engine::Bounds{{1, 2, 9}, {3, 4, 5}});
    const std::array<Vector2, 4> expected{{{4, 6}, {-2, 6}, {4, -2}, {-2, -2}}};
    EXPECT_EQ(corners, expected);

    const Vector2 turned = Extensions::Rotate({1, 0}, 90);
    EXPECT_NEAR(turned.x, 0, 1e-6f);
    EXPECT_NEAR(turned.y, 1, 1e-6f);
    EXPECT_NEAR(Extensions::GetProjectionLength(3, 7, 0), 3, 1e-6f);
    EXPECT_NEAR(Extensions::GetProjectionLength(3, 7, 90), 7, 1e-5f);

    const std::vector<Vector3> points{{1, 2, 3}, {4, 5, 6}};
    EXPECT_EQ(Extensions::toVector2Array(points), (std::vector<Vector2>{{1, 2}, {4, 5}}));
}

TEST_F(ExtensionsSceneTest, ObjectIsOnUIWhenItOrAnAncestorIsOnTheUILayer) {
    GameObject& canvas = GameObject::create("Canvas");
    canvas.setLayer(engine::Layers::indexOf("UI"));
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

    EXPECT_EQ(destroyedNames, (std::vector<std::string>{"A", "B", "C", "D"}));
    EXPECT_EQ(parent.childCount(), 0);
    EXPECT_TRUE(parent.isAlive());
}

TEST_F(ExtensionsSceneTest, DestroyObjectsFromListSkipsTheDeadAndEmptiesTheList) {
    GameObject& first = GameObject::create("First");
    GameObject& gone = GameObject::create("Gone");
    GameObject& child = GameObject::create("Child", &first);
    for (GameObject* object : {&first, &gone, &child}) object->addComponent<DestroyRecorder>();
    std::vector<engine::Ptr<GameObject>> list{&first, &gone, &child, nullptr};
    engine::destroy(gone);
    destroyedNames.clear();

    Extensions::DestroyObjectsFromList(list);

    EXPECT_TRUE(list.empty());
    EXPECT_FALSE(first.isAlive());
    EXPECT_FALSE(child.isAlive());
    std::sort(destroyedNames.begin(), destroyedNames.end());
    EXPECT_EQ(destroyedNames, (std::vector<std::string>{"Child", "First"}));
}

TEST_F(ExtensionsSceneTest, FindObjectByNamePrefersDirectChildrenThenEarlierSubtrees) {
    struct Case {
        const char* name;
        std::vector<const char*> paths;  // under the area, "/"-separated; each marks a "T" by its parent
        const char* foundUnder;          // the found object's parent name, nullptr for none
    };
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

    EXPECT_EQ(Extensions::GetClosest(*source, {far, left, up}), left);
    EXPECT_EQ(Extensions::GetClosest(*source, {far, up, left}), up);
    EXPECT_EQ(Extensions::GetClosest(*source, {far, source, near}), source);
    EXPECT_EQ(Extensions::GetClosest<DestroyRecorder>(*source, {}), nullptr);
    engine::destroy(near->gameObject());
    EXPECT_EQ(Extensions::GetClosest(*source, {near, nullptr, far}), far);
}

TEST(ExtensionsText, VisibleStringDropsWholeDays) {
    struct Case {
        engine::TimeSpan span;
        const char* expected;
    };
    using engine::TimeSpan;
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
    void SetUp() override { engine::Random::seed(engine::Random::kDefaultSeed); }
    void TearDown() override { engine::Random::seed(engine::Random::kDefaultSeed); }
};

TEST_F(ExtensionsRandomTest, GetRandomReachesEveryElementAndGivesTheDefaultForNone) {
    const std::vector<std::string> letters{"a", "b", "c"};
    std::map<std::string, int> seen;
    for (int i = 0; i < 300; ++i) ++seen[Extensions::GetRandom(letters)];
    EXPECT_EQ(seen.size(), 3u);
    for (const auto& [letter, count] : seen) EXPECT_GT(count, 50) << letter;

    const std::array<int, 2> pair{7, 9};
    const int drawn = Extensions::GetRandom(pair);
    EXPECT_TRUE(drawn == 7 || drawn == 9);
    EXPECT_EQ(Extensions::GetRandom(std::vector<std::string>{}), "");
    EXPECT_EQ(Extensions::GetRandom(std::vector<int>{}), 0);
}

TEST_F(ExtensionsRandomTest, TryToPopRandomRemovesTheFirstEqualElement) {
    engine::Random::seed(SeedDrawing(2, 3));
    std::vector<std::string> list{"a", "b", "a"};
    std::string value;
    EXPECT_TRUE(Extensions::TryToPopRandom(list, value));
    EXPECT_EQ(value, "a");
    EXPECT_EQ(list, (std::vector<std::string>{"b", "a"}));

    std::vector<std::string> empty;
    value = "left over";
    EXPECT_FALSE(Extensions::TryToPopRandom(empty, value));
    EXPECT_EQ(value, "");
}

TEST(ExtensionsCollections, LastAndEnqueueRange) {
    EXPECT_EQ(Extensions::Last(std::vector<int>{1, 2, 3}), 3);
    EXPECT_EQ(Extensions::Last(std::vector<int>{}), 0);
    EXPECT_EQ(Extensions::Last(std::vector<GameObject*>{}), nullptr);

    std::queue<int> queue;
    queue.push(1);
    Extensions::EnqueueRange(queue, std::vector<int>{2, 3});
    std::vector<int> drained;
    for (; !queue.empty(); queue.pop()) drained.push_back(queue.front());
    EXPECT_EQ(drained, (std::vector<int>{1, 2, 3}));
}

TEST(ExtensionsCollections, IndexOfKeyFollowsInsertionOrder) {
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
    const Case cases[] = {
        {"ExtensionsTest.Circle", true},  {"ExtensionsTest.Shape", true},   {"", false},
        {"(None)", false},                {"ExtensionsTest.Label", false},  {"ExtensionsTest.Polygon", false},
        {"Circle", false},                {"ExtensionsTest.Missing", false},
    };
    engine::LogCapture capture;
    for (const Case& c : cases) {
        EXPECT_EQ(Extensions::CreateInstance<Shape>(c.reference) != nullptr, c.built) << c.reference;
    }
    EXPECT_NE(dynamic_cast<Circle*>(Extensions::CreateInstance<Shape>("ExtensionsTest.Circle").get()), nullptr);
    EXPECT_TRUE(capture.lines().empty());
}

}  // namespace
}  // namespace ExtensionsTest
