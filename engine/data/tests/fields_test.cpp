/*
 * Exercises the field layer, in which a class lists its members once in fields() and that list
 * then serves writing, reading, printing and access by name. Everything holds one member of each
 * supported kind, fill() gives them telling values, and written() and readInto() carry objects to
 * and from JSON text. The tests compare text before and after a round trip, pin the written forms,
 * and check that bad input leaves a member as it was. Errors and warnings gather in a
 * FieldContext, which each test inspects after the call.
 */
#include "engine/data/fields.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cstring>
#include <limits>

#include "engine/data/save_json.h"
#include "engine/data/type_registry.h"

namespace fieldtest {

using namespace engine;

enum class Mood { Calm, Angry = 5 };
ENGINE_ENUM(Mood, {"Calm", Mood::Calm}, {"Angry", Mood::Angry})

struct Inner : Reflected {
    int level = 1;
    std::string label = "x";
    void fields(Fields& f) override { f("level", level)("label", label); }
};

// Shape is the declared type behind the pointer members, and Circle is the derived type stored in
// them. That difference is what makes a "$type" entry appear in the text.
struct Shape : Reflected {
    float size = 1;
    void fields(Fields& f) override { f("size", size); }
};
struct Circle : Shape {
    float radius = 2;
    void fields(Fields& f) override {
        // Calling the base first puts size ahead of radius in the output. Leaving the call out
        // would drop size from a saved Circle.
        Shape::fields(f);
        f("radius", radius);
    }
};
// A pointer to a derived class is written with its registered name and rebuilt from it, so both
// classes need an entry. Inner is held by value and needs none.
ENGINE_REGISTER(fieldtest, Shape, Reflected)
ENGINE_REGISTER(fieldtest, Circle, Shape)

struct Everything : Reflected {
    bool flag = false;
    std::int8_t tiny = 0;
    int count = 0;
    std::uint32_t big = 0;
    std::int64_t huge = 0;
    std::uint64_t giant = 0;
    float ratio = 0;
    double precise = 0;
    std::string text;
    Mood mood = Mood::Calm;
    Vector2 v2;
    Vector3 v3;
    Quaternion rotation;
    Color tint;
    Rect area;
    DateTime when;
    // The list and byName start out filled so that tests can tell replacing from merging, and a
    // missing member from an emptied one.
    std::vector<int> list{1, 2, 3};
    std::vector<bool> bits;
    std::set<std::string> tags;
    std::map<std::string, float> byName{{"a", 1}};
    std::map<int, std::string> byId;
    std::map<Mood, int> byMood;
    std::pair<int, std::string> pair;
    std::optional<int> maybe;
    Inner inner;
    std::vector<Inner> inners;
    std::unique_ptr<Shape> shape;
    std::shared_ptr<Shape> shared;
    std::vector<std::unique_ptr<Shape>> shapes;

    // This value has no direct entry in fields(); it travels only through the "Hidden" property,
    // by way of the getter and setter lambdas.
    int hidden = 0;
    int getHidden() const { return hidden; }

    void fields(Fields& f) override {
        f("flag", flag)("tiny", tiny)("count", count)("big", big)("huge", huge)("giant", giant);
        f("ratio", ratio)("precise", precise)("text", text)("mood", mood);
        f("v2", v2)("v3", v3)("rotation", rotation)("tint", tint)("area", area)("when", when);
        f("list", list)("bits", bits)("tags", tags)("byName", byName)("byId", byId)("byMood", byMood);
        f("pair", pair)("maybe", maybe)("inner", inner)("inners", inners);
        f("shape", shape)("shared", shared)("shapes", shapes);
        f.property("Hidden", [this] { return getHidden(); }, [this](int v) { hidden = v; });
    }
};

// Sets values that differ from the defaults, many of them at a limit of their type, so a member
// that is skipped or narrowed on the way shows up in the comparison.
void fill(Everything& e) {
    e.flag = true;
    e.tiny = -128;
    e.count = -42;
    e.big = std::numeric_limits<std::uint32_t>::max();
    e.huge = std::numeric_limits<std::int64_t>::min();
    e.giant = std::numeric_limits<std::uint64_t>::max();
    e.ratio = 0.1f;
    e.precise = 1.0 / 3;
    e.text = "h\u00e9llo \"quoted\"";
    e.mood = Mood::Angry;
    e.v2 = {1.5f, -2};
    e.v3 = {1, 2, 3};
    e.rotation = {0, 0, 0.70710677f, 0.70710677f};
    e.tint = {1, 0.5f, 0.25f, 0.75f};
    e.area = {1, 2, 30, 40};
    // 29 February exists in 2024 because it is a leap year. The result is dereferenced, so the
    // parts must form a valid date.
    e.when = *DateTime::fromParts(2024, 2, 29, 13, 45, 30);
    e.list = {7, 8};
    e.bits = {true, false, true};
    // Given out of order on purpose: std::set sorts them, so the text holds "a" before "b".
    e.tags = {"b", "a"};
    e.byName = {{"z", 2.5f}, {"y", -1}};
    e.byId = {{10, "ten"}, {-2, "minus two"}};
    e.byMood = {{Mood::Angry, 3}};
    e.pair = {4, "four"};
    e.maybe = 9;
    e.inner.level = 3;
    e.inners.resize(2);
    e.inners[1].label = "second";
    auto circle = std::make_unique<Circle>();
    circle->radius = 7;
    e.shape = std::move(circle);
    // Here the object is exactly the declared Shape, the counterpart to the Circle above, so its
    // text carries no "$type".
    e.shared = std::make_shared<Shape>();
    e.shapes.push_back(std::make_unique<Circle>());
    // An empty pointer inside a list must keep its place; dropping it would shorten the list to
    // one element.
    e.shapes.push_back(nullptr);
    e.hidden = 11;
}

std::string written(Reflected& object) {
    FieldContext ctx;
    std::string text = dumpJson(writeFields(object, ctx));
    // A write error marks the test as failed but does not stop it, so the text is still returned
    // to the caller.
    EXPECT_TRUE(ctx.ok()) << ctx.errorText();
    return text;
}

// Reads `json` (members of Everything) into `into`, returning the context for its errors.
FieldContext readInto(Everything& into, const char* json, bool reportUnknown = false) {
    FieldContext ctx;
    // The parse result is dereferenced unchecked, so callers must pass well-formed JSON. The
    // returned bool is dropped because callers look at the context instead.
    readFields(into, *parseJson(json), ctx, reportUnknown);
    return ctx;
}

TEST(Fields, EveryCodecRoundTripsToTheSameText) {
    Everything original;
    fill(original);
    std::string first = written(original);

    Everything copy;
    FieldContext ctx;
    // Unknown members are reported here, so a name that is written but not recognised on reading
    // would show up as a warning.
    ASSERT_TRUE(readFields(copy, *parseJson(first), ctx, true)) << ctx.errorText();
    EXPECT_TRUE(ctx.warnings.empty());
    // Comparing the second text with the first covers every listed member at once. The checks
    // below look at the objects themselves, since a loss common to both texts would go unnoticed
    // here.
    EXPECT_EQ(written(copy), first);

    EXPECT_EQ(copy.big, original.big);
    EXPECT_EQ(copy.giant, original.giant);
    EXPECT_EQ(copy.huge, original.huge);
    EXPECT_EQ(copy.tags, original.tags);
    EXPECT_EQ(copy.byId, original.byId);
    EXPECT_EQ(copy.when, original.when);
    EXPECT_EQ(copy.hidden, 11);
    // This has to be an ASSERT: the static_cast on the next line is valid only if the object
    // really is a Circle.
    ASSERT_NE(dynamic_cast<Circle*>(copy.shape.get()), nullptr);
    EXPECT_EQ(static_cast<Circle&>(*copy.shape).radius, 7);
    EXPECT_EQ(typeid(*copy.shared), typeid(Shape));
    EXPECT_EQ(copy.shapes.size(), 2u);
    EXPECT_EQ(copy.shapes[1], nullptr);
}

TEST(Fields, WrittenFormsOfEachKind) {
    Everything e;
    fill(e);
    Json json = *parseJson(written(e));
    EXPECT_EQ(dumpJson(json["big"]), "4294967295");
    EXPECT_EQ(dumpJson(json["giant"]), "18446744073709551615");
    // 0.1f widened to double is about 0.10000000149, so "0.1" shows that the digits are chosen for
    // float precision.
    EXPECT_EQ(dumpJson(json["ratio"]), "0.1");
    // An enum is written as its number when it is a value, but by its name when it is a map key,
    // as byMood shows below.
    EXPECT_EQ(dumpJson(json["mood"]), "5");
    EXPECT_EQ(dumpJson(json["v2"]), "[1.5,-2.0]");
    EXPECT_EQ(dumpJson(json["when"]), "\"2024-02-29T13:45:30\"");
    EXPECT_EQ(dumpJson(json["tags"]), R"(["a","b"])");
    EXPECT_EQ(dumpJson(json["byName"]), R"({"y":-1.0,"z":2.5})");
    EXPECT_EQ(dumpJson(json["byId"]), R"({"-2":"minus two","10":"ten"})");
    EXPECT_EQ(dumpJson(json["byMood"]), R"({"Angry":3})");
    EXPECT_EQ(dumpJson(json["pair"]), R"({"Item1":4,"Item2":"four"})");
    // "$type" comes first, then the base members, then those of Circle. The shared pointer on the
    // next line holds a plain Shape and goes without the tag.
    EXPECT_EQ(dumpJson(json["shape"]), R"({"$type":"fieldtest.Circle, Game","size":1.0,"radius":7.0})");
    EXPECT_EQ(dumpJson(json["shared"]), R"({"size":1.0})");
    EXPECT_EQ(dumpJson(json["Hidden"]), "11");

    Everything defaults;
    Json empty = *parseJson(written(defaults));
    // An empty optional and an empty pointer are both written as null rather than left out.
    EXPECT_TRUE(empty["maybe"].is_null());
    EXPECT_TRUE(empty["shape"].is_null());
}

TEST(Fields, FloatsRoundTripThroughText) {
    // The list covers the largest, smallest normal and smallest subnormal float, negative zero,
    // and fractions with no exact binary form.
    const float cases[] = {0.1f, 1.0f / 3, 2.0f / 3, FLT_MAX, -FLT_MAX, FLT_MIN, std::numeric_limits<float>::denorm_min(),
                           1e-7f, 123456.789f, 16777216.0f, 3.14159274f, -0.0f, 1e30f, 0.3f, 7.0f};
    for (float value : cases) {
        Everything e;
        e.ratio = value;
        std::string first = written(e);
        Everything copy;
        FieldContext ctx = readInto(copy, first.c_str());
        ASSERT_TRUE(ctx.ok()) << value << ": " << ctx.errorText();
        // Comparing bytes rather than values tells -0.0f from 0.0f, which == treats as equal.
        EXPECT_EQ(std::memcmp(&copy.ratio, &value, sizeof value), 0) << first;
        EXPECT_EQ(written(copy), first);
    }
}

TEST(Fields, NonFiniteFloatsRoundTripAsTexts) {
    Everything e;
    e.ratio = std::numeric_limits<float>::infinity();
    e.precise = std::numeric_limits<double>::quiet_NaN();
    Json json = *parseJson(written(e));
    // JSON has no number for infinity or NaN, so they travel as texts and the float reader has to
    // accept those texts.
    EXPECT_EQ(json["ratio"], "Infinity");
    Everything copy;
    ASSERT_TRUE(readInto(copy, dumpJson(json).c_str()).ok());
    EXPECT_TRUE(std::isinf(copy.ratio));
    EXPECT_TRUE(std::isnan(copy.precise));
}

TEST(Fields, CollectionsAreReplacedNotMerged) {
    Everything e;
    // The defaults hold {1,2,3} and {"a":1}. Merging would leave "a" next to "b", and appending
    // would give four list elements.
    ASSERT_TRUE(readInto(e, R"({"list":[9],"byName":{"b":2},"tags":["t"]})").ok());
    EXPECT_EQ(e.list, std::vector<int>{9});
    EXPECT_EQ(e.byName, (std::map<std::string, float>{{"b", 2}}));
    EXPECT_EQ(e.tags, std::set<std::string>{"t"});
}

TEST(Fields, MissingMembersKeepTheirValues) {
    Everything e;
    e.count = 5;
    ASSERT_TRUE(readInto(e, R"({"flag":true})").ok());
    EXPECT_TRUE(e.flag);
    EXPECT_EQ(e.count, 5);
    EXPECT_EQ(e.list, (std::vector<int>{1, 2, 3}));
}

TEST(Fields, NestedRecordsAndMathTypesReadBothForms) {
    Everything e;
    e.inner.label = "kept?";
    // Math types accept an array or an object with named parts. A part left out ends as 0 here, as
    // z in v3 and x in v2 do, while a color given three numbers ends with alpha 1.
    ASSERT_TRUE(readInto(e, R"({"inner":{"level":4},"v3":{"x":1,"y":2},"tint":[0.5,0.5,0.5],"v2":{"y":3}})").ok());
    EXPECT_EQ(e.inner.level, 4);
    EXPECT_EQ(e.inner.label, "x");  // a present record is a fresh one
    EXPECT_EQ(e.v3, (Vector3{1, 2, 0}));
    EXPECT_EQ(e.tint, (Color{0.5f, 0.5f, 0.5f, 1}));
    EXPECT_EQ(e.v2, (Vector2{0, 3}));
}

TEST(Fields, EnumsReadFromNumbersOrNames) {
    Everything e;
    // Names are matched without regard to case: "angry" finds Angry. Numbers work as well, as the
    // next read shows.
    ASSERT_TRUE(readInto(e, R"({"mood":"angry"})").ok());
    EXPECT_EQ(e.mood, Mood::Angry);
    ASSERT_TRUE(readInto(e, R"({"mood":0})").ok());
    EXPECT_EQ(e.mood, Mood::Calm);
}

TEST(Fields, WrongValuesAreErrorsAndKeepTheMember) {
    // Each row holds one bad value and the path its error must mention. Paths reach inside
    // containers: "list[1]" is the second element, "byId.x" a key that is no integer,
    // "inner.level" a member of a nested record. Many numbers lie one step past a limit, such as
    // 128 for an int8 or 2147483648 for an int.
    struct Case {
        const char* json;
        const char* member;
    } cases[] = {
        {R"({"count":"5"})", "count"},
        {R"({"count":1.5})", "count"},
        {R"({"count":2147483648})", "count"},
        {R"({"tiny":128})", "tiny"},
        {R"({"tiny":-129})", "tiny"},
        {R"({"big":-1})", "big"},
        {R"({"big":4294967296})", "big"},
        {R"({"giant":18446744073709551616})", "giant"},
        {R"({"huge":9223372036854775808})", "huge"},
        {R"({"flag":1})", "flag"},
        {R"({"text":5})", "text"},
        {R"({"ratio":"x"})", "ratio"},
        {R"({"ratio":1e39})", "ratio"},
        {R"({"precise":true})", "precise"},
        {R"({"mood":"Sad"})", "mood"},
        {R"({"mood":1.5})", "mood"},
        {R"({"list":{}})", "list"},
        {R"({"list":[1,"a"]})", "list[1]"},
        {R"({"v2":[1]})", "v2"},
        {R"({"v2":[1,2,3]})", "v2"},
        {R"({"v2":"1,2"})", "v2"},
        {R"({"byId":{"x":"a"}})", "byId.x"},
        {R"({"byName":[1]})", "byName"},
        {R"({"pair":[1,2]})", "pair"},
        {R"({"inner":{"level":"high"}})", "inner.level"},
        {R"({"inner":3})", "inner"},
        {R"({"when":"yesterday"})", "when"},
        {R"({"shape":5})", "shape"},
        {R"({"shape":{"size":"big"}})", "shape.size"},
        {R"({"Hidden":"x"})", "Hidden"},
    };
    for (const auto& c : cases) {
        Everything e;
        // Filled values make a partial write visible: for [1,"a"] the list must still be {7,8},
        // not {1}.
        fill(e);
        std::string before = written(e);
        FieldContext ctx;
        ctx.where = "scene main";
        EXPECT_FALSE(readFields(e, *parseJson(c.json), ctx, false)) << c.json;
        // Exactly one error is expected, so a failure deep inside a member must not be reported
        // again by the levels around it. The ASSERT also guards the indexing below.
        ASSERT_EQ(ctx.errors.size(), 1u) << c.json << " " << ctx.errorText();
        EXPECT_NE(ctx.errors[0].find("scene main"), std::string::npos) << ctx.errors[0];
        EXPECT_NE(ctx.errors[0].find(c.member), std::string::npos) << ctx.errors[0];
        EXPECT_EQ(written(e), before) << c.json;
    }
}

TEST(Fields, NumbersAtTheEdgesOfTheirRange) {
    Everything e;
    // These are the last accepted values, the other side of the limits in the table above. 3.0 is
    // accepted for an int because it has no fractional part, while 1.5 is refused.
    ASSERT_TRUE(readInto(e, R"({"big":4294967295,"tiny":-128,"giant":18446744073709551615,"count":3.0,
                              "huge":-9223372036854775808,"ratio":3.4028235e38})")
                    .ok());
    EXPECT_EQ(e.big, 4294967295u);
    EXPECT_EQ(e.tiny, -128);
    EXPECT_EQ(e.giant, std::numeric_limits<std::uint64_t>::max());
    EXPECT_EQ(e.count, 3);
    EXPECT_EQ(e.huge, std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(e.ratio, FLT_MAX);
}

TEST(Fields, UnknownMembersAreReportedOnlyForSceneData) {
    Everything e;
    FieldContext scene = readInto(e, R"({"count":1,"colour":2,"$type":"x"})", true);
    EXPECT_TRUE(scene.ok());
    // Only "colour" is warned about; "$type" is not treated as an unknown member. A warning leaves
    // the context ok, so the read still counts as a success.
    ASSERT_EQ(scene.warnings.size(), 1u);
    EXPECT_NE(scene.warnings[0].find("colour"), std::string::npos);
    EXPECT_TRUE(readInto(e, R"({"colour":2})", false).warnings.empty());
}

TEST(Fields, NonObjectMembersAreAnError) {
    Everything e;
    EXPECT_FALSE(readInto(e, "[1]").ok());
}

struct Printable : Reflected {
    int a = 1;
    std::string s = "hi";
    bool b = true;
    float f = 0.5f;
    // Stays empty so that printing has a null pointer to show.
    std::unique_ptr<Shape> none;
    float speed = 2;
    float getSpeed() const { return speed; }
    void fields(Fields& fl) override {
        fl("a", a)("s", s)("b", b)("f", f)("none", none);
        fl.property("Speed", [this] { return getSpeed(); }, [this](float v) { speed = v; });
        // With no setter, this property can be written, printed and listed, but reading leaves the
        // object alone.
        fl.property("Doubled", [this] { return a * 2; });
    }
};

TEST(Fields, PrintsNameValuePairsInOrder) {
    Printable p;
    // The separator follows the last pair too, so the text ends in a comma and a space. Booleans
    // print as True, and a whole float such as 2 prints without a decimal point.
    EXPECT_EQ(printFields(p), "a: 1, s: hi, b: True, f: 0.5, none: (null), Speed: 2, Doubled: 2, ");
}

TEST(Fields, ListsNames) {
    Printable p;
    EXPECT_EQ(fieldNames(p), (std::vector<std::string>{"a", "s", "b", "f", "none", "Speed", "Doubled"}));
}

TEST(Fields, SetsFloatFieldsAndPropertiesByName) {
    Printable p;
    EXPECT_TRUE(setFloatField(p, "f", 4.25f));
    EXPECT_EQ(p.f, 4.25f);
    EXPECT_TRUE(setFloatField(p, "Speed", 9));
    EXPECT_EQ(p.speed, 9);
    // The member a exists but is an int, so the call returns false instead of converting. An
    // unknown name gives the same result.
    EXPECT_FALSE(setFloatField(p, "a", 3));
    EXPECT_FALSE(setFloatField(p, "missing", 3));
    EXPECT_EQ(p.a, 1);
}

TEST(Fields, GetterOnlyPropertiesAreWrittenButNotRead) {
    Printable p;
    FieldContext ctx;
    // Reading 40 succeeds without a warning, since the name is known, but the value is discarded:
    // a stays 1 and Doubled remains 2.
    EXPECT_TRUE(readFields(p, *parseJson(R"({"Doubled":40})"), ctx, true));
    EXPECT_TRUE(ctx.warnings.empty());
    EXPECT_EQ(p.a, 1);
}

TEST(Fields, GetsOneMemberByName) {
    Printable p;
    FieldContext ctx;
    EXPECT_EQ(getField(p, "b", ctx), Json(true));
    EXPECT_EQ(getField(p, "Speed", ctx), Json(2.0));
    // An unknown name gives nullopt, which differs from a JSON null.
    EXPECT_EQ(getField(p, "nope", ctx), std::nullopt);
}

}  // namespace fieldtest
