/*
 * Checks how text becomes an enum value and how a value becomes text again. Two enums and one
 * nested in a class get a name table from a macro, while Plain gets none and so shows the fallback
 * to numbers. The parsing tests run three parsers over one table of inputs, and the later tests
 * cover the range of the underlying type and the printing side.
 */
#include "engine/data/enums.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>

namespace enumtest {

// The gap between 0 and 5 keeps value and position apart: "5" must give Angry, although Angry is
// the second entry.
enum class Mood { Calm, Angry = 5 };
ENGINE_ENUM(Mood, {"Calm", Mood::Calm}, {"Angry", Mood::Angry})

enum class Small : std::uint8_t { Zero, One };
ENGINE_ENUM(Small, {"Zero", Small::Zero}, {"One", Small::One})

struct Holder {
    enum class Side { Left, Right };
    ENGINE_ENUM_MEMBER(Side, {"Left", Side::Left}, {"Right", Side::Right})
};

enum class Plain { A, B };

}  // namespace enumtest

namespace engine {
namespace {

using enumtest::Mood;

TEST(Enums, ParseForms) {
    using Parse = std::function<std::optional<Mood>(std::string_view)>;
    // Storing each parser in the same std::function type lets one table hold all three and one
    // loop run them.
    Parse ignoreCase = parseEnumIgnoreCase<Mood>;
    Parse exactName = parseEnumName<Mood>;
    Parse caseSensitive = parseEnum<Mood>;
    struct Case {
        const char* form;
        Parse parse;
        const char* text;
        std::optional<Mood> expected;
    } cases[] = {
        {"ignore case", ignoreCase, "angry", Mood::Angry},
        {"ignore case", ignoreCase, "CALM", Mood::Calm},
        {"ignore case", ignoreCase, " Angry ", Mood::Angry},
        {"ignore case", ignoreCase, "5", Mood::Angry},
        {"ignore case", ignoreCase, "7", static_cast<Mood>(7)},
        {"ignore case", ignoreCase, "-1", static_cast<Mood>(-1)},
        {"ignore case", ignoreCase, "Ang", std::nullopt},
        {"ignore case", ignoreCase, "", std::nullopt},
        {"ignore case", ignoreCase, "5x", std::nullopt},
        {"exact name", exactName, "Angry", Mood::Angry},
        {"exact name", exactName, "angry", std::nullopt},
        {"exact name", exactName, "5", std::nullopt},
        {"exact name", exactName, " Angry", std::nullopt},
        {"case sensitive", caseSensitive, "Angry", Mood::Angry},
        {"case sensitive", caseSensitive, "angry", std::nullopt},
        {"case sensitive", caseSensitive, "0", Mood::Calm},
        {"case sensitive", caseSensitive, "99999999999", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(c.parse(c.text), c.expected) << c.form << " \"" << c.text << "\"";
}

TEST(Enums, NumbersOutsideTheUnderlyingTypeAreRefused) {
    // 255 fits std::uint8_t and is accepted although no enumerator has it. 256 narrowed to eight
    // bits would become 0, which is Zero, so the range must be checked before the cast.
    EXPECT_EQ(parseEnum<enumtest::Small>("255"), static_cast<enumtest::Small>(255));
    EXPECT_EQ(parseEnum<enumtest::Small>("256"), std::nullopt);
    EXPECT_EQ(parseEnum<enumtest::Small>("-1"), std::nullopt);
}

TEST(Enums, PrintsByNameOrNumber) {
    EXPECT_EQ(enumToName(Mood::Angry), "Angry");
    EXPECT_EQ(enumToName(static_cast<Mood>(9)), "9");
    // Plain has no name table, so B prints as its value, 1.
    EXPECT_EQ(enumToName(enumtest::Plain::B), "1");
    EXPECT_EQ(enumToName(enumtest::Holder::Side::Right), "Right");
    EXPECT_EQ(parseEnumIgnoreCase<enumtest::Holder::Side>("left"), enumtest::Holder::Side::Left);
}

}  // namespace
}  // namespace engine
