#include "engine/data/data_file.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace datafiletest {

using namespace engine;

enum class Shape { Circle, Box };
ENGINE_ENUM(Shape, {"circle", Shape::Circle}, {"box", Shape::Box})

// A record of two kinds: circles have a radius, boxes a size.
struct Part : Reflected {
    std::string name;
    Shape shape = Shape::Circle;
    float radius = 1;
    Vector2 size;

    void fields(Fields& f) override {
        f("name", name, {.required = true, .minCount = 1});
        f.kinds("shape", shape, {.required = true, .byName = true}, [this](Fields& f) {
            if (shape == Shape::Circle) f("radius", radius, {.min = 0});
            else f("size", size, {.required = true});
        });
    }
};

struct Machine : Reflected {
    double speed = 1;
    int count = 0;
    std::optional<std::string> label;
    std::string note = "none";
    std::vector<Part> parts;
    std::optional<int> low;
    std::optional<int> high;

    void fields(Fields& f) override {
        f("speed", speed, {.min = 0, .max = 10})("count", count, {.min = -1, .max = 3});
        f("label", label)("note", note, {.nullable = true});
        f("parts", parts, {.required = true, .minCount = 1, .maxCount = 2});
        f("low", low)("high", high);
        f.check(!low || !high || *low <= *high, "expected low <= high");
    }
};

FieldContext readMachine(const std::string& text, Machine& into, bool closed = true) {
    FieldContext ctx;
    ctx.where = "m.json";
    ctx.refuseUnknown = closed;
    const bool read = readDataFile(text, into, ctx);
    EXPECT_EQ(read, ctx.ok());
    return ctx;
}

const std::string onePart = R"("parts": [{"name": "a", "shape": "circle"}])";

TEST(DataFile, ReadsMembersAndKeepsTheDefaultsOfAbsentOnes) {
    Machine machine;
    FieldContext ctx = readMachine(R"({"count": -1, "note": null, "parts": [{"name": "a", "shape": "circle"},
                                       {"name": "b", "shape": "box", "size": [2, 3]}]})",
                                   machine);
    ASSERT_TRUE(ctx.ok()) << ctx.errorText();
    EXPECT_EQ(machine.speed, 1);
    EXPECT_EQ(machine.count, -1);
    EXPECT_EQ(machine.note, "none");  // null stands for absent where the rule allows it
    ASSERT_EQ(machine.parts.size(), 2u);
    EXPECT_EQ(machine.parts[0].radius, 1);
    EXPECT_EQ(machine.parts[1].shape, Shape::Box);
    EXPECT_EQ(machine.parts[1].size, (Vector2{2, 3}));
}

TEST(DataFile, EveryFaultNamesTheFileThePathAndWhatWasExpected) {
    struct Case {
        std::string text;
        std::string error;
    };
    const Case cases[] = {
        {"[]", "m.json: expected an object of members, got an array"},
        {"{}", "m.json: parts: missing"},
        {R"({"parts": []})", "m.json: parts: expected 1 to 2 elements, got 0"},
        {R"({"parts": null})", "m.json: parts: expected an array, got null"},
        {"{" + onePart + R"(, "speed": 11})", "m.json: speed: expected a number from 0 to 10, got 11"},
        {"{" + onePart + R"(, "speed": "NaN"})", "m.json: speed: expected a number, got a text"},
        {"{" + onePart + R"(, "count": 4})", "m.json: count: expected an integer from -1 to 3, got 4"},
        {"{" + onePart + R"(, "count": 2.0})", "m.json: count: expected an integer, got a fractional number"},
        {"{" + onePart + R"(, "label": null})", "m.json: label: expected a text, got null"},
        {R"({"parts": [{"name": "", "shape": "box", "size": [1, 1]}]})",
         "m.json: parts[0].name: expected a non-empty text"},
        {R"({"parts": [{"name": "a", "shape": "Circle"}]})",
         "m.json: parts[0].shape: expected one of circle, box, got \"Circle\""},
        {R"({"parts": [{"name": "a", "shape": 0}]})",
         "m.json: parts[0].shape: expected one of circle, box, got a number"},
        {R"({"parts": [{"name": "a", "radius": -1}]})", "m.json: parts[0].shape: missing"},
        {R"({"parts": [{"name": "a", "shape": "box"}]})", "m.json: parts[0].size: missing"},
        {R"({"parts": [{"name": "a", "shape": "circle", "size": [1, 1]}]})",
         "m.json: parts[0].size: unknown member (known: name, shape, radius)"},
        {"{" + onePart + R"(, "$type": "Machine"})",
         "m.json: $type: unknown member (known: speed, count, label, note, parts, low, high)"},
        {"{" + onePart + R"(, "low": 3, "high": 1})", "m.json: expected low <= high"},
        {"{" + onePart + R"(, "low": "3", "high": 1})", "m.json: low: expected an integer, got a text"},
    };
    for (const Case& c : cases) {
        Machine machine;
        FieldContext ctx = readMachine(c.text, machine);
        ASSERT_EQ(ctx.errors.size(), 1u) << c.text << " gave: " << ctx.errorText();
        EXPECT_EQ(ctx.errors[0], c.error) << c.text;
    }
}

TEST(DataFile, MalformedTextIsOneError) {
    Machine machine;
    FieldContext ctx = readMachine("{\"parts\": [", machine);
    ASSERT_EQ(ctx.errors.size(), 1u);
    EXPECT_EQ(ctx.errors[0].rfind("m.json: malformed JSON: ", 0), 0u) << ctx.errors[0];
}

TEST(DataFile, UnknownMembersAreIgnoredInOpenFormats) {
    Machine machine;
    FieldContext ctx =
        readMachine(R"({"colour": 1, "parts": [{"name": "a", "shape": "circle", "size": 3}]})", machine, false);
    EXPECT_TRUE(ctx.ok()) << ctx.errorText();
    EXPECT_TRUE(ctx.warnings.empty());
}

// What saves take for empty values and non-finite numbers, a data file refuses.
struct Loose : Reflected {
    std::string text = "x";
    std::vector<std::string> list{"a"};
    std::map<std::string, int> byName;
    std::optional<int> maybe = 1;
    double number = 0;
    int whole = 0;

    void fields(Fields& f) override {
        f("text", text)("list", list)("byName", byName)("maybe", maybe)("number", number)("whole", whole);
    }
};

TEST(DataFile, NullsFractionsAndNonFiniteTextsAreRefusedUnlikeInSaves) {
    struct Case {
        const char* text;
        const char* member;
    };
    const Case cases[] = {
        {R"({"text": null})", "text"},
        {R"({"list": null})", "list"},
        {R"({"list": ["a", null]})", "list[1]"},
        {R"({"byName": null})", "byName"},
        {R"({"maybe": null})", "maybe"},
        {R"({"number": "Infinity"})", "number"},
        {R"({"whole": 2.0})", "whole"},
    };
    for (const Case& c : cases) {
        Loose saved;
        FieldContext save;
        EXPECT_TRUE(readFields(saved, *parseJson(c.text), save, false)) << c.text << ": " << save.errorText();
        Loose file;
        FieldContext ctx;
        EXPECT_FALSE(readDataFile(std::string(c.text), file, ctx)) << c.text;
        ASSERT_EQ(ctx.errors.size(), 1u) << c.text;
        EXPECT_EQ(ctx.errors[0].rfind(std::string(c.member) + ": expected", 0), 0u) << ctx.errors[0];
    }
}

}  // namespace datafiletest
