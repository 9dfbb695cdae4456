#include "engine/data/array_codec.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "engine/data/fields.h"

namespace arraycodectest {

using namespace engine;

struct Slots : Reflected {
    std::array<int, 4> numbers{1, 2, 3, 4};
    std::array<std::string, 2> names{"a", "b"};
    void fields(Fields& f) override { f("numbers", numbers)("names", names); }
};

TEST(ArrayCodec, WritesEveryElementAndReadsThemBack) {
    Slots original;
    original.numbers = {9, 8, 7, 6};
    FieldContext out;
    const std::string text = dumpJson(writeFields(original, out));
    EXPECT_EQ(text, R"({"numbers":[9,8,7,6],"names":["a","b"]})");
    Slots copy;
    FieldContext in;
    ASSERT_TRUE(readFields(copy, *parseJson(text), in, true)) << in.errorText();
    EXPECT_EQ(copy.numbers, original.numbers);
}

TEST(ArrayCodec, ReadsShortArraysWithDefaultsAndRefusesLongOnes) {
    const struct {
        const char* json;
        bool ok;
        std::array<int, 4> numbers;
    } cases[] = {
        {R"({"numbers":[5]})", true, {5, 0, 0, 0}},
        {R"({"numbers":null})", true, {0, 0, 0, 0}},
        {R"({"numbers":[1,2,3,4,5]})", false, {1, 2, 3, 4}},
        {R"({"numbers":[1,"x"]})", false, {1, 2, 3, 4}},
        {R"({"numbers":3})", false, {1, 2, 3, 4}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        Slots slots;
        FieldContext ctx;
        EXPECT_EQ(readFields(slots, *parseJson(c.json), ctx, false), c.ok) << ctx.errorText();
        EXPECT_EQ(slots.numbers, c.numbers) << "a failed read leaves the array as it was";
        if (!c.ok) {
            EXPECT_NE(ctx.errorText().find("numbers"), std::string::npos) << ctx.errorText();
        }
    }
}

}  // namespace arraycodectest
