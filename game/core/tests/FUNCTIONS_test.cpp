/*
 * Runs the FUNCTIONS helpers for timeline text, resource lists, point paths, languages, enum
 * names, class creation, prefs, scene objects and step routines, and compares the results with
 * worked tables. Parameterised suites take a case struct whose PrintTo text feeds both failure
 * messages and CaseName, while plain tests loop over local tables. A LogCapture made before the
 * calls collects what they log, so silence can be checked as well as warnings. Scene tests share a
 * fixture that owns the engine loop: they create objects, start routines and call tick to move
 * time on. Tests that change static state, such as the time scale or the build list, put it back
 * before they end.
 */
#include <any>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <gtest/gtest.h>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/core/destroy.h"
#include "engine/core/game_object.h"
#include "engine/core/loop.h"
#include "engine/core/scene_manager.h"
#include "engine/core/time.h"
#include "engine/storage/prefs.h"
#include "game/core/config/LanguageConfig.h"
#include "game/core/config/ROOT_ConfigManager.h"
#include "game/core/managers/Managers.h"
#include "game/core/tests/ScopedGameState.h"
#include "game/core/util/FUNCTIONS.h"

namespace Root {
namespace {

// A case's test name: its index, then its printed form with each run of other characters as one '_'.
template <class Case>
std::string CaseName(const testing::TestParamInfo<Case>& info) {
    // The index keeps names unique when two cases print alike, and it means that name.back() below
    // has a character to read. The first timeline case prints as idle (main "animation") and
    // becomes "0_idle_main_animation".
    std::string name = std::to_string(info.index) + "_";
    for (const char c : testing::PrintToString(info.param)) {
        // GoogleTest takes only letters, digits and underscores in these names. The cast is needed
        // because isalnum is undefined for negative char values.
        if (std::isalnum(static_cast<unsigned char>(c))) name += c;
        else if (name.back() != '_') name += '_';
    }
    if (name.back() == '_') name.pop_back();
    return name;
}

using Params = FUNCTIONS::TimelineParams;
using engine::LogCapture;
using engine::LogLevel;
using engine::Vector3;

// Timeline parameters.

struct ParamsCase {
    const char* text;
    // Compared as a whole map, so a surplus key fails the case just as a missing one does.
    Params expected;
    size_t warnings;
    // The key under which the text before the options is stored. An empty name is allowed and
    // stores that text under the key "".
    const char* mainName = "animation";
};
// GoogleTest finds this overload by argument type. CaseName builds the test's name from the same
// text, so changing it renames the tests.
void PrintTo(const ParamsCase& c, std::ostream* os) { *os << c.text << " (main \"" << c.mainName << "\")"; }

class TimelineParamsTest : public testing::TestWithParam<ParamsCase> {};

TEST_P(TimelineParamsTest, ParsesMainValueOptionsAndWarnings) {
    const ParamsCase& c = GetParam();
    LogCapture log;
    EXPECT_EQ(FUNCTIONS::GetTimelineParams(c.text, c.mainName), c.expected) << c.text;
    EXPECT_EQ(log.count(LogLevel::Warning), c.warnings) << c.text;
}

// The current form is main(key=value, flag), where a flag gets an empty value and a missing
// closing bracket is accepted. The obsolete form is main@key:value, and each such piece costs one
// warning. A repeated key costs one more, so "walk@skl:a@skl:b" gives three: two obsolete pieces
// and one repeat. The main value is stored first, which is why "walk(animation=run)" keeps "walk".
// Empty brackets, or a comma before the closing one, yield an option with an empty key.
INSTANTIATE_TEST_SUITE_P(
    Syntax, TimelineParamsTest,
    testing::Values(
        ParamsCase{"idle", {{"animation", "idle"}}, 0},
        ParamsCase{"", {{"animation", ""}}, 0},
        ParamsCase{"walk(skl=hero, flp)", {{"animation", "walk"}, {"skl", "hero"}, {"flp", ""}}, 0},
        ParamsCase{"walk(skl=2,flp)", {{"animation", "walk"}, {"skl", "2"}, {"flp", ""}}, 0},
        ParamsCase{"(acb, bbl=Mind)", {{"", ""}, {"acb", ""}, {"bbl", "Mind"}}, 0, ""},
        ParamsCase{"a(b=1)c", {{"m", "a"}, {"b", "1"}}, 0, "m"},
        ParamsCase{"", {{"x", ""}}, 0, "x"},
        ParamsCase{"walk( skl = hero )", {{"animation", "walk"}, {"skl", "hero"}}, 0},
        ParamsCase{"walk(skl=hero)tail", {{"animation", "walk"}, {"skl", "hero"}}, 0},
        ParamsCase{"walk(skl=hero", {{"animation", "walk"}, {"skl", "hero"}}, 0},
        ParamsCase{"walk()", {{"animation", "walk"}, {"", ""}}, 0},
        ParamsCase{"walk(a=1,)", {{"animation", "walk"}, {"a", "1"}, {"", ""}}, 0},
        // The main value keeps its blanks.
        ParamsCase{" walk (a=1)", {{"animation", " walk "}, {"a", "1"}}, 0},
        // No escapes: a second "=" ends the value, a backslash is plain text.
        ParamsCase{"say(text=a=b)", {{"animation", "say"}, {"text", "a"}}, 0},
        ParamsCase{"say(t=x\\,y)", {{"animation", "say"}, {"t", "x\\"}, {"y", ""}}, 0},
        ParamsCase{"walk@skl:hero@flp", {{"animation", "walk"}, {"skl", "hero"}, {"flp", ""}}, 2},
        ParamsCase{"walk@a:1:2", {{"animation", "walk"}, {"a", "1"}}, 1},
        // The obsolete form trims nothing.
        ParamsCase{"walk@ skl : hero", {{"animation", "walk"}, {" skl ", " hero"}}, 1},
        // An "@" inside a current-form value is read as an obsolete option too.
        ParamsCase{"walk(url=a@b)", {{"animation", "walk"}, {"url", "a@b"}, {"b)", ""}}, 1},
        // A repeated key keeps its first value, the main name included.
        ParamsCase{"walk(skl=hero, skl=villain)", {{"animation", "walk"}, {"skl", "hero"}}, 1},
        ParamsCase{"walk(animation=run)", {{"animation", "walk"}}, 1},
        ParamsCase{"walk@skl:a@skl:b", {{"animation", "walk"}, {"skl", "a"}}, 3}),
    CaseName<ParamsCase>);

TEST(TimelineParams, ObsoleteOptionWarningNamesThePiece) {
    LogCapture log;
    const Params params = FUNCTIONS::GetTimelineParams("walk@flp", "animation");
    EXPECT_EQ(params, (Params{{"animation", "walk"}, {"flp", ""}}));
    // Counts lines of every level, so the obsolete option must cause this one warning and nothing
    // else.
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_TRUE(log.contains("You are using obsolete way of setting timeline params: "));
    EXPECT_TRUE(log.contains("\"@flp\""));
}

TEST(TimelineParams, RepeatedKeyWarningNamesTheKey) {
    LogCapture log;
    FUNCTIONS::GetTimelineParams("walk(skl=a, skl=b)", "animation");
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_TRUE(log.contains("\"skl\""));
}

TEST(ActorNames, EveryCopyOfTheFirstBracketedIdBecomesTheDefaultActor) {
    // The brackets are replaced along with the id. In "[a_1]_[b]" the first match is "[a_1]", so
    // "[b]" is not touched. Empty brackets, or brackets around text with blanks, are no match and
    // leave the value as it was.
    const struct {
        const char* value;
        const char* expected;
    } cases[] = {
        {"[hero]_1", "WarriorM_1"},
        {"[Hero]_[Hero]", "WarriorM_WarriorM"},
        {"[a_1]_[b]", "WarriorM_[b]"},
        // Only the first match's exact text is replaced; other case is other text.
        {"[hero]_[HERO]", "WarriorM_[HERO]"},
        {"cat_2", "cat_2"},
        {"[]_1", "[]_1"},
        {"[not an id]", "[not an id]"},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(FUNCTIONS::TryReplaceActorName(c.value), c.expected) << c.value;
}

// Resource lists.

struct ResourcesCase {
    const char* text;
    // True says that the text held at least one piece, not that a resource came out of it:
    // "x*coins" gives true and an empty list.
    bool parsed;
    std::vector<ROOT_Resource> expected;
};
void PrintTo(const ResourcesCase& c, std::ostream* os) { *os << c.text; }

class ResourcesTest : public testing::TestWithParam<ResourcesCase> {};

TEST_P(ResourcesTest, ParsesAmountsAndNamesInOrder) {
    const ResourcesCase& c = GetParam();
    // The list starts with an entry that no case expects, which shows that the helper empties it
    // even when it returns false.
    std::vector<ROOT_Resource> resources{{"stale", 1}};
    LogCapture log;
    EXPECT_EQ(FUNCTIONS::Resources::TryParseResources(c.text, resources), c.parsed) << c.text;
    EXPECT_EQ(resources, c.expected) << c.text;
    // Pieces that cannot be read are dropped without a log line.
    EXPECT_TRUE(log.lines().empty()) << c.text;
}

// An amount must fit uint32_t. In the overflow case 4294967295 is the largest that does, so
// 4294967296 and -1 are dropped and only "max" is left. Two blanks in a row do not produce an
// extra entry.
INSTANTIATE_TEST_SUITE_P(
    Texts, ResourcesTest,
    testing::Values(ResourcesCase{"5*coins 12*gems", true, {{"coins", 5}, {"gems", 12}}},
                    ResourcesCase{"", false, {}}, ResourcesCase{"   ", false, {}},
                    ResourcesCase{"x*coins", true, {}},
                    // A piece without "*" has no name: skipped.
                    ResourcesCase{"7 3*gems", true, {{"gems", 3}}},
                    ResourcesCase{"5*coins  2*gems", true, {{"coins", 5}, {"gems", 2}}},
                    ResourcesCase{"4294967295*max 4294967296*over -1*neg", true, {{"max", 4294967295u}}},
                    // Tabs are no separators.
                    ResourcesCase{"5*coins\t6*gems", true, {{"coins\t6", 5}}}),
    CaseName<ResourcesCase>);

TEST(Resources, TryParseResourceAlwaysHandsBackANewResource) {
    // Filled with values that differ from a new resource, so the comparison after the failed call
    // proves that they were overwritten.
    ROOT_Resource resource{"old", 9};
    EXPECT_FALSE(FUNCTIONS::Resources::TryParseResource(nullptr, resource));
    EXPECT_EQ(resource, ROOT_Resource());

    // The pieces are the amount and then the name. With the amount alone the call fails, although
    // "3" is a readable number.
    const std::vector<std::string> amountOnly{"3"};
    // Filled again because the call before has already reset it.
    resource = {"old", 9};
    EXPECT_FALSE(FUNCTIONS::Resources::TryParseResource(&amountOnly, resource));
    EXPECT_EQ(resource, ROOT_Resource());

    const std::vector<std::string> full{"3", "coins"};
    EXPECT_TRUE(FUNCTIONS::Resources::TryParseResource(&full, resource));
    EXPECT_EQ(resource, ROOT_Resource("coins", 3));
}

// Paths.

void ExpectNear(const Vector3& actual, const Vector3& expected) {
    // The tolerance allows for float rounding in the computed points. Each axis is checked by
    // itself, so a failure shows which one is off.
    EXPECT_NEAR(actual.x, expected.x, 1e-5f);
    EXPECT_NEAR(actual.y, expected.y, 1e-5f);
    EXPECT_NEAR(actual.z, expected.z, 1e-5f);
}

void ExpectPath(const std::vector<Vector3>& actual, const std::vector<Vector3>& expected) {
    // Ends this helper when the sizes differ, because the loop would otherwise index past the end
    // of the shorter list.
    ASSERT_EQ(actual.size(), expected.size());
    for (size_t i = 0; i < actual.size(); ++i) ExpectNear(actual[i], expected[i]);
}

TEST(Paths, LineHasSamplingPlusTwoEvenPoints) {
    // Sampling counts the points between the two ends. With 0 only the ends remain, and with 3 the
    // line has 3 + 1 = 4 steps of length 4 / 4 = 1.
    ExpectPath(FUNCTIONS::Paths::PathAlongLine({0, 0, 0}, {4, 0, 0}, 0), {{0, 0, 0}, {4, 0, 0}});
    ExpectPath(FUNCTIONS::Paths::PathAlongLine({0, 0, 0}, {4, 0, 0}, 3),
               {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}});
}

struct ArchCase {
    Vector3 destination;
    uint32_t sampling;
    // Height of the arc as a share of the chord, with the sign choosing the side. For a chord of
    // length 2, a ratio of 0.5 puts the middle point 0.5 * 2 = 1 above it.
    float ratio;
    std::vector<Vector3> expected;
};
// The ratio is left out, so several cases print as "2,0,0 x1" and only the index in CaseName tells
// their test names apart.
void PrintTo(const ArchCase& c, std::ostream* os) { *os << c.destination.x << "," << c.destination.y << "," << c.destination.z << " x" << c.sampling; }

class ArchTest : public testing::TestWithParam<ArchCase> {};

TEST_P(ArchTest, BendsAcrossTheChord) {
    const ArchCase& c = GetParam();
    // Every case starts at the origin, so the destination is also the chord.
    ExpectPath(FUNCTIONS::Paths::PathAlongArch({0, 0, 0}, c.destination, c.sampling, c.ratio), c.expected);
}

// A ratio of 2 gives the same arc as 0.5, a half circle over the chord. Ratios of 0 and NaN both
// give the straight line, and with sampling 0 there is no middle point to bend.
INSTANTIATE_TEST_SUITE_P(
    Arcs, ArchTest,
    testing::Values(ArchCase{{2, 0, 0}, 1, 0.5f, {{0, 0, 0}, {1, 1, 0}, {2, 0, 0}}},
                    ArchCase{{2, 0, 0}, 1, -0.5f, {{0, 0, 0}, {1, -1, 0}, {2, 0, 0}}},
                    ArchCase{{2, 0, 0}, 1, 2.0f, {{0, 0, 0}, {1, 1, 0}, {2, 0, 0}}},
                    ArchCase{{2, 0, 0}, 1, 0.0f, {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}},
                    ArchCase{{2, 0, 0}, 0, 0.5f, {{0, 0, 0}, {2, 0, 0}}},
                    // Source equal to destination, or apart only in z: the straight line, never NaN.
                    ArchCase{{0, 0, 0}, 2, 0.5f, {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}}},
                    ArchCase{{0, 0, 3}, 2, 0.5f, {{0, 0, 0}, {0, 0, 1}, {0, 0, 2}, {0, 0, 3}}},
                    // z runs evenly, so the arc ends exactly at the destination.
                    ArchCase{{2, 0, 2}, 1, 0.5f, {{0, 0, 0}, {1, 1, 1}, {2, 0, 2}}},
                    ArchCase{{2, 0, 0}, 1, NAN, {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}}),
    CaseName<ArchCase>);

// Texts, names and lists.

TEST(Names, ActorTemplateNameIsThePartBeforeTheFirstUnderscore) {
    // A name without an underscore is returned whole, while one that starts with an underscore
    // gives an empty text.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"hero_2_b", "hero"}, {"hero", "hero"}, {"_x", ""}, {"", ""}};
    for (const auto& [name, expected] : cases) EXPECT_EQ(FUNCTIONS::GetActorTemplateName(name), expected) << name;
}

TEST(Texts, ConcatStringsJoinsWithoutSeparator) {
    EXPECT_EQ(FUNCTIONS::ConcatStrings({"a", "", "bc"}), "abc");
    EXPECT_EQ(FUNCTIONS::ConcatStrings({}), "");
}

TEST(Languages, NamesAndLookupAreExact) {
    using L = CONSTANTS::SupportedLanguages;
    // The two Chinese names carry a hyphen that the enumerators cannot have. The lookup knows only
    // the hyphenated form, so "zhHant" counts as unknown below.
    EXPECT_EQ(FUNCTIONS::GetLanguageName(L::zhHant), "zh-Hant");
    EXPECT_EQ(FUNCTIONS::GetLanguageName(L::zhHans), "zh-Hans");
    EXPECT_EQ(FUNCTIONS::GetLanguageName(L::tr), "tr");
    // Drops managers that another test may have set up. With no configured default, unknown names
    // come out as en.
    Managers::ResetForTests();
    const std::vector<std::pair<std::string, L>> cases{
        {"zh-Hant", L::zhHant}, {"pl", L::pl}, {"tr", L::tr}, {"zhHant", L::en}, {"EN", L::en}, {"", L::en}};
    for (const auto& [text, expected] : cases) EXPECT_EQ(FUNCTIONS::GetLanguageByName(text), expected) << text;
}

TEST(Languages, UnknownNameGivesTheConfiguredDefault) {
    engine::Loop loop;
    Managers::ResetForTests();
    engine::GameObject& config = engine::GameObject::create("Config");
    auto* languages = config.addComponent<LanguageConfig>();
    // Chosen to differ from en, the result without a configuration, so that the check on "EN" can
    // tell the two sources apart.
    languages->defaultLanguage = CONSTANTS::SupportedLanguages::de;
    config.addComponent<ROOT_ConfigManager>()->SetLanguageConfig(languages);

    EXPECT_EQ(FUNCTIONS::GetLanguageByName("EN"), CONSTANTS::SupportedLanguages::de);
    // A known name is still matched first, and the configured default does not override it.
    EXPECT_EQ(FUNCTIONS::GetLanguageByName("en"), CONSTANTS::SupportedLanguages::en);
    // Keeps the configured default from reaching later tests.
    Managers::ResetForTests();
}

TEST(Lists, ValidateOneListAgainstAnotherListsWhatTheFirstLacks) {
    // The wrong list holds what the second list has and the first lacks, in the second list's
    // order and with repeats. Against {a}, the list {a, c, d, c} therefore gives {c, d, c}.
    // Elements found only in the first list do no harm, as the last case shows.
    struct Case {
        std::vector<std::string> first, second, wrong;
        bool valid;
    };
    const std::vector<Case> cases{
        {{"a", "b"}, {"b", "a"}, {}, true},
        {{"a"}, {"a", "c", "d", "c"}, {"c", "d", "c"}, false},
        {{}, {}, {}, true},
        {{"a"}, {}, {}, true},
    };
    for (const Case& c : cases) {
        // The stale entry shows that the output list is emptied first, also when nothing is wrong.
        std::vector<std::string> wrong{"stale"};
        EXPECT_EQ(FUNCTIONS::ValidateOneListAgainstAnother(c.first, c.second, wrong), c.valid);
        EXPECT_EQ(wrong, c.wrong);
    }
}

TEST(Lists, TuplesPairMatchingKindsAndDropTheOddLastElement) {
    // The elements are taken two at a time. The pair (1, "a") fits int and string, the pair ("b",
    // 2) has the kinds the wrong way round and is skipped, and the last 3 has no partner.
    const std::vector<std::any> objects{1, std::string("a"), std::string("b"), 2, 3};
    using Pair = std::pair<int, std::string>;
    EXPECT_EQ((FUNCTIONS::Collections::CreateListOfTuples<int, std::string>(objects)), (std::vector<Pair>{{1, "a"}}));
    EXPECT_TRUE((FUNCTIONS::Collections::CreateArrayOfTuples<int, std::string>({})).empty());
}

// A small enum of its own, so that these checks do not depend on the game's skin lists. Its 0
// value is what a failed lookup returns.
enum class TestSkinType { None = 0, levelButton = 1, BoosterButton = 57 };
ENGINE_ENUM(TestSkinType, {"None", TestSkinType::None}, {"levelButton", TestSkinType::levelButton},
            {"BoosterButton", TestSkinType::BoosterButton})

TEST(SkinTypes, OnlyTheExactNameMatches) {
    using Skins = FUNCTIONS::UI::SkinTypes;
    EXPECT_EQ(Skins::GetSkinType<TestSkinType>("BoosterButton"), TestSkinType::BoosterButton);
    EXPECT_EQ(Skins::GetSkinType<TestSkinType>("boosterbutton"), TestSkinType::None);
    // 57 is the number of BoosterButton, but digits are not read as a value. Blanks are not
    // trimmed either, as the next check shows.
    EXPECT_EQ(Skins::GetSkinType<TestSkinType>("57"), TestSkinType::None);
    EXPECT_EQ(Skins::GetSkinType<TestSkinType>(" levelButton"), TestSkinType::None);
}

TEST(SkinTypes, TheNamedKindsReadTheirOwnNamesOnly) {
    using Skins = FUNCTIONS::UI::SkinTypes;
    // One name is put through three getters. The zero value is spelled none for buttons and texts
    // but None for images, and "levelButtonLocked" differs from "LevelButtonLocked" only in its
    // first letter.
    struct Case {
        std::string name;
        ButtonSkinType button;
        ImageSkinType image;
        TextSkinType text;
    };
    const std::vector<Case> cases{
        {"BoosterButton", ButtonSkinType::BoosterButton, ImageSkinType::None, TextSkinType::none},
        {"levelButtonLocked", ButtonSkinType::levelButtonLocked, ImageSkinType::None, TextSkinType::none},
        {"LevelButtonLocked", ButtonSkinType::none, ImageSkinType::None, TextSkinType::none},
        {"22", ButtonSkinType::none, ImageSkinType::None, TextSkinType::none},
        {"None", ButtonSkinType::none, ImageSkinType::None, TextSkinType::none},
        {"", ButtonSkinType::none, ImageSkinType::None, TextSkinType::none},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Skins::GetButtonSkinType(c.name), c.button) << c.name;
        EXPECT_EQ(Skins::GetImageSkinType(c.name), c.image) << c.name;
        EXPECT_EQ(Skins::GetTextSkinType(c.name), c.text) << c.name;
    }
}

// Every kind parses through its own getter: the value named exactly, else 0.
TEST(SkinTypes, EveryKindParsesItsNamesCaseSensitively) {
    using Skins = FUNCTIONS::UI::SkinTypes;
    struct Case {
        const char* kind;
        std::string name;
        // Held as an int so that one table can cover enums of different types.
        int value;
    };
    // Any kind not listed falls through to the animation getter, so a new kind needs its own line
    // here before it is used in the table.
    const auto parse = [](std::string_view kind, std::string_view name) -> int {
        if (kind == "button") return static_cast<int>(Skins::GetButtonSkinType(name));
        if (kind == "text") return static_cast<int>(Skins::GetTextSkinType(name));
        if (kind == "image") return static_cast<int>(Skins::GetImageSkinType(name));
        if (kind == "panel") return static_cast<int>(Skins::GetPanelSkinType(name));
        if (kind == "slider") return static_cast<int>(Skins::GetSliderSkinType(name));
        if (kind == "checkbox") return static_cast<int>(Skins::GetCheckboxSkinType(name));
        if (kind == "scrollbar") return static_cast<int>(Skins::GetScrollbarSkinType(name));
        return static_cast<int>(Skins::GetAnimationSkinType(name));
    };
    // Values are written as plain numbers, which catches a renumbered enumerator as well as a
    // renamed one. Two text names share 19. The slider entry with a trailing blank is not trimmed
    // and gives 0.
    const std::vector<Case> cases{
        {"image", "PopupStarEasy", 202},
        {"image", "popupstareasy", 0},
        {"image", "EnviroWheelSegment8", 1507},
        {"image", "PopupSummaryCoinIcon6", 1718},
        {"image", "TutorialCharacter", 1895},
        {"text", "currencyScore", 19},
        {"text", "levelButtonTextLocked", 19},
        {"text", "levelButtonTextUnlocked", 20},
        {"text", "ChooseCharacterSubHeader", 96},
        {"button", "storyReelButton", 39},
        {"button", "ChangeBodyTypeButton", 92},
        {"panel", "SettingsPauseBackground", 603},
        {"panel", "SuitcaseExpandBGPanel", 1709},
        {"slider", "DailyTaskProgress", 13},
        {"checkbox", "SettingsCurrency", 8},
        {"scrollbar", "previously", 2},
        {"animation", "stockerCounterStates", 6},
        {"animation", "Dot", 0},
        {"slider", "none ", 0},
    };
    for (const Case& c : cases) EXPECT_EQ(parse(c.kind, c.name), c.value) << c.kind << " " << c.name;
}

// The tables hold every name of the kind; a value named twice is written with its first name.
TEST(SkinTypes, TablesHoldEveryNameAndWriteTheFirstOfAShare) {
    // The sizes are exact, so adding or removing a name in one of these enums also means changing
    // its number here.
    EXPECT_EQ(engineEnumTable(ButtonSkinType{}).entries().size(), 88u);
    EXPECT_EQ(engineEnumTable(TextSkinType{}).entries().size(), 93u);
    EXPECT_EQ(engineEnumTable(ImageSkinType{}).entries().size(), 307u);
    EXPECT_EQ(engineEnumTable(PanelSkinType{}).entries().size(), 78u);
    EXPECT_EQ(engineEnumTable(SliderSkinType{}).entries().size(), 22u);
    EXPECT_EQ(engineEnumTable(CheckboxSkinType{}).entries().size(), 9u);
    EXPECT_EQ(engineEnumTable(ScrollbarSkinType{}).entries().size(), 3u);
    EXPECT_EQ(engineEnumTable(AnimationSkinType{}).entries().size(), 5u);
    EXPECT_EQ(TextSkinType::currencyScore, TextSkinType::levelButtonTextLocked);
    EXPECT_EQ(engine::enumToName(TextSkinType::levelButtonTextLocked), "currencyScore");
}

// Classes by base and by name.

class FunctionsTestBase : public engine::Reflected {
public:
    // Pure virtual, which makes the class abstract: it can be registered and searched by, but no
    // instance can be created from it.
    virtual int Kind() const = 0;
};
class FunctionsTestLeaf : public FunctionsTestBase {
public:
    int Kind() const override { return 1; }
};
// Two levels below the base, so it tests that the subclass search goes deeper than direct
// children.
class FunctionsTestSheet : public FunctionsTestLeaf {
public:
    FunctionsTestSheet() = default;
    // Used when the argument list holds one text, which ends up in id.
    explicit FunctionsTestSheet(std::string id) : id(std::move(id)) {}
    std::string id;
};
// Shares no base with the classes above except Reflected, so a cast from one of them to it must
// fail.
class FunctionsTestOther : public engine::Reflected {};

// The last argument names the direct base, or void at the top of a tree. The subclass test expects
// the leaf before the sheet, so the order of these lines matters.
ENGINE_REGISTER(Root, FunctionsTestBase, void);
ENGINE_REGISTER(Root, FunctionsTestLeaf, FunctionsTestBase);
ENGINE_REGISTER_WITH_ARG(Root, FunctionsTestSheet, FunctionsTestLeaf);
ENGINE_REGISTER(Root, FunctionsTestOther, void);

// Expects the full name with the namespace and a dot, as in "Root.FunctionsTestLeaf".
const engine::TypeInfo* Info(std::string_view name) { return engine::TypeRegistry::findFullName(name); }

TEST(Classes, SubclassesAreConcreteDescendantsInRegistrationOrder) {
    const auto subclasses = FUNCTIONS::GetSubclasses<FunctionsTestBase>();
    ASSERT_EQ(subclasses.size(), 2u);
    EXPECT_EQ(subclasses[0]->fullName, "Root.FunctionsTestLeaf");
    EXPECT_EQ(subclasses[1]->fullName, "Root.FunctionsTestSheet");
    // The leaf is concrete but is not listed among its own subclasses, so only the sheet is
    // counted.
    EXPECT_EQ(FUNCTIONS::GetSubclasses(Info("Root.FunctionsTestLeaf")).size(), 1u);
    EXPECT_TRUE(FUNCTIONS::GetSubclasses(nullptr).empty());
}

TEST(Classes, CreateInstanceNeedsATypeAndAnArgumentList) {
    LogCapture log;
    // An empty argument list means a constructor without arguments, while nullopt means that no
    // list was given at all. A missing type or a missing list returns null without logging.
    EXPECT_EQ(FUNCTIONS::CreateInstance(nullptr, FUNCTIONS::ArgumentList{}), nullptr);
    EXPECT_EQ(FUNCTIONS::CreateInstance(Info("Root.FunctionsTestLeaf"), std::nullopt), nullptr);
    EXPECT_TRUE(log.lines().empty());

    auto leaf = FUNCTIONS::CreateInstance(Info("Root.FunctionsTestLeaf"), FUNCTIONS::ArgumentList{});
    // The cast checks the class of the object that was really made, since the returned pointer is
    // of a more general type.
    EXPECT_NE(dynamic_cast<FunctionsTestLeaf*>(leaf.get()), nullptr);
    auto sheet = FUNCTIONS::CreateInstanceAs<FunctionsTestSheet>(Info("Root.FunctionsTestSheet"),
                                                                 FUNCTIONS::ArgumentList{"levels"});
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->id, "levels");
}

TEST(Classes, MissingConstructorIsLoggedAndGivesNothing) {
    // The three ways to find no constructor: the class is abstract, the leaf takes no argument,
    // and the sheet takes at most one.
    const std::vector<std::pair<std::string, FUNCTIONS::ArgumentList>> cases{
        {"Root.FunctionsTestBase", {}}, {"Root.FunctionsTestLeaf", {"x"}}, {"Root.FunctionsTestSheet", {"a", "b"}}};
    for (const auto& [name, arguments] : cases) {
        // Made anew for each case, so that every case has to log its own single error.
        LogCapture log;
        EXPECT_EQ(FUNCTIONS::CreateInstance(Info(name), arguments), nullptr) << name;
        EXPECT_EQ(log.count(LogLevel::Error), 1u) << name;
    }
}

TEST(Classes, LookupByNameIsExactNeverASubstring) {
    // Both the full name and the bare class name are accepted. The failing lookups below miss by
    // one letter or by case alone.
    EXPECT_NE(FUNCTIONS::CreateInstance("Root.FunctionsTestLeaf", FUNCTIONS::ArgumentList{}), nullptr);
    EXPECT_NE(FUNCTIONS::CreateInstance("FunctionsTestLeaf", FUNCTIONS::ArgumentList{}), nullptr);
    LogCapture log;
    EXPECT_EQ(FUNCTIONS::CreateInstance("FunctionsTestLea", FUNCTIONS::ArgumentList{}), nullptr);
    EXPECT_EQ(FUNCTIONS::CreateInstance("functionstestleaf", FUNCTIONS::ArgumentList{}), nullptr);
    EXPECT_FALSE(log.lines().empty());
}

TEST(Classes, InstanceOfAnotherClassIsAnInvalidCast) {
    // The leaf is created but is not the requested class, so the call throws. A null type creates
    // nothing to cast, and the next check gets null without an exception.
    EXPECT_THROW(FUNCTIONS::CreateInstanceAs<FunctionsTestOther>(Info("Root.FunctionsTestLeaf"), FUNCTIONS::ArgumentList{}),
                 std::runtime_error);
    EXPECT_EQ(FUNCTIONS::CreateInstanceAs<FunctionsTestOther>(nullptr, FUNCTIONS::ArgumentList{}), nullptr);
    EXPECT_NE(FUNCTIONS::CreateInstanceOf<FunctionsTestLeaf>(FUNCTIONS::ArgumentList{}), nullptr);
}

TEST(Classes, BaseNamespaceAndExactTypeTests) {
    EXPECT_EQ(FUNCTIONS::GetBaseNamespace(Info("Root.FunctionsTestLeaf")), "Root");
    // The type_index overload works only for registered classes, so int gives an empty namespace
    // further down.
    EXPECT_EQ(FUNCTIONS::GetBaseNamespace(std::type_index(typeid(FunctionsTestSheet))), "Root");
    EXPECT_EQ(FUNCTIONS::GetBaseNamespace(nullptr), "");
    EXPECT_EQ(FUNCTIONS::GetBaseNamespace(std::type_index(typeid(int))), "");

    const FunctionsTestSheet sheet;
    // The pointer's static type is the base while the object is a sheet. IsType goes by the
    // object, and it wants the exact class where dynamic_cast would accept a leaf too.
    const FunctionsTestBase* asBase = &sheet;
    EXPECT_TRUE(FUNCTIONS::IsType(asBase, Info("Root.FunctionsTestSheet")));
    EXPECT_FALSE(FUNCTIONS::IsType(asBase, Info("Root.FunctionsTestLeaf")));  // a subclass is not the type
    EXPECT_FALSE(FUNCTIONS::IsType(nullptr, Info("Root.FunctionsTestLeaf")));
    EXPECT_FALSE(FUNCTIONS::IsType(asBase, nullptr));
    EXPECT_TRUE(FUNCTIONS::IsType<FunctionsTestSheet>(asBase));
    EXPECT_FALSE(FUNCTIONS::IsType<FunctionsTestLeaf>(asBase));
    EXPECT_FALSE(FUNCTIONS::IsType<FunctionsTestLeaf>(static_cast<const FunctionsTestBase*>(nullptr)));

    EXPECT_TRUE(FUNCTIONS::IsSameType(Info("Root.FunctionsTestLeaf"), Info("Root.FunctionsTestLeaf")));
    EXPECT_FALSE(FUNCTIONS::IsSameType(Info("Root.FunctionsTestLeaf"), Info("Root.FunctionsTestSheet")));
    // Two null types do not count as the same type, although the pointers are equal.
    EXPECT_FALSE(FUNCTIONS::IsSameType(nullptr, nullptr));
    EXPECT_FALSE((FUNCTIONS::IsSameType<FunctionsTestLeaf, FunctionsTestSheet>()));
}

// Key-value booleans.

TEST(Prefs, BoolIsTrueOnlyForOne) {
    const testing_support::ScopedGameState state("functions-prefs");
    EXPECT_FALSE(FUNCTIONS::GetBoolPref("flag"));
    FUNCTIONS::SetBoolPref("flag", true);
    EXPECT_EQ(engine::Prefs::instance().getInt("flag"), 1);
    EXPECT_TRUE(FUNCTIONS::GetBoolPref("flag"));
    // The value 2 is neither of the two that SetBoolPref writes, and it reads as false because
    // only 1 means true.
    engine::Prefs::instance().setInt("flag", 2);
    EXPECT_FALSE(FUNCTIONS::GetBoolPref("flag"));
    FUNCTIONS::SetBoolPref("flag", false);
    // The default of 7 shows that false is stored as 0 and not by removing the key.
    EXPECT_EQ(engine::Prefs::instance().getInt("flag", 7), 0);
}

// Objects in a scene.

class Marker : public engine::Component {};

class SceneTest : public testing::Test {
protected:
    // Creates an object with one Marker and returns the component, which is what the list helpers
    // work on. Without a parent the object stands at the top of the scene.
    Marker& add(const std::string& name, bool active = true, engine::GameObject* parent = nullptr) {
        engine::GameObject& object = engine::GameObject::create(name, parent);
        object.setActive(active);
        return *object.addComponent<Marker>();
    }

    // GoogleTest builds a new fixture for each test, so each test runs on a loop of its own.
    engine::Loop loop;
};

TEST_F(SceneTest, IdsAndCustomisedNames) {
    engine::GameObject& hero = engine::GameObject::create("Hero");
    // Instance ids depend on what was created before, so the expected names are built from the
    // real id.
    const std::string id = std::to_string(hero.instanceId());
    EXPECT_EQ(FUNCTIONS::GetID(&hero), id);
    EXPECT_EQ(FUNCTIONS::GetID(nullptr), "");

    // An empty name keeps the current one and only adds the id.
    FUNCTIONS::CustomizeName(&hero, "");
    EXPECT_EQ(hero.name(), "Hero" + id);
    EXPECT_EQ(FUNCTIONS::GetDecustomisedName(&hero), "Hero");
    // Replaces the whole name. The earlier id is not kept, so the name does not grow with repeated
    // calls.
    FUNCTIONS::CustomizeName(&hero, "Chef");
    EXPECT_EQ(hero.name(), "Chef" + id);

    // Without the id at its end the name has nothing to strip and comes back unchanged.
    hero.setName("Plain");
    EXPECT_EQ(FUNCTIONS::GetDecustomisedName(&hero), "Plain");

    engine::destroy(hero);
    // The helpers treat a destroyed object like null and return an empty text.
    EXPECT_EQ(FUNCTIONS::GetID(&hero), "");
    EXPECT_EQ(FUNCTIONS::GetDecustomisedName(&hero), "");
}

TEST_F(SceneTest, FirstActiveElementSkipsAndOptionallyClearsDestroyedEntries) {
    Marker& inactive = add("Inactive", false);
    Marker& gone = add("Gone");
    Marker& a = add("A");
    Marker& b = add("B");
    // The first two entries cannot be returned, one being inactive and the other destroyed below,
    // so the answer must be the third and not the later active one.
    std::vector<engine::Ptr<Marker>> list{&inactive, &gone, &a, &b};
    engine::destroy(gone.gameObject());

    // A copy, so that the two calls start from equal lists and the one that clears cannot affect
    // the check of the one that does not.
    std::vector<engine::Ptr<Marker>> kept = list;
    EXPECT_EQ(FUNCTIONS::FindActiveListElement(&kept, false), &a);
    EXPECT_EQ(kept.size(), 4u);

    EXPECT_EQ(FUNCTIONS::FindActiveListElement(&list, true), &a);
    // Only the destroyed entry is removed. The inactive one was skipped in the search but stays in
    // the list.
    EXPECT_EQ(list, (std::vector<engine::Ptr<Marker>>{&inactive, &a, &b}));

    std::vector<engine::Ptr<Marker>> empty;
    EXPECT_EQ(FUNCTIONS::FindActiveListElement(&empty, true), nullptr);
    EXPECT_EQ(FUNCTIONS::FindActiveListElement<Marker>(nullptr, true), nullptr);
}

TEST_F(SceneTest, ListElementByNameIsExactAndOptionallyActive) {
    Marker& hidden = add("Target", false);
    Marker& shown = add("Target");
    Marker& other = add("target");
    // The order matters: a name that differs only in case comes first, then the inactive match,
    // then the active one. A search that ignores case or activity would stop too early.
    const std::vector<engine::Ptr<Marker>> list{&other, &hidden, &shown};
    EXPECT_EQ(FUNCTIONS::FindListElementByName(&list, "Target"), &hidden);
    EXPECT_EQ(FUNCTIONS::FindActiveListElementByName(&list, "Target"), &shown);
    EXPECT_EQ(FUNCTIONS::FindActiveListElementByName(&list, "Missing"), nullptr);
    EXPECT_EQ(FUNCTIONS::FindListElementByName<Marker>(nullptr, "Target"), nullptr);

    engine::GameObject& parent = engine::GameObject::create("Parent");
    Marker& child = add("Child", true, &parent);
    // The child's own flag is still on, but an inactive parent makes it inactive in the scene, and
    // that is what the search goes by.
    parent.setActive(false);
    const std::vector<engine::Ptr<Marker>> nested{&child};
    EXPECT_EQ(FUNCTIONS::FindActiveListElementByName(&nested, "Child"), nullptr);
}

TEST_F(SceneTest, FindOfNameAndEnabledComponent) {
    Marker& target = add("Target");
    EXPECT_EQ(FUNCTIONS::FindOfName<Marker>("Target"), &target);
    EXPECT_EQ(FUNCTIONS::FindOfName<Marker>(""), nullptr);
    EXPECT_EQ(FUNCTIONS::FindOfName<Marker>("Missing"), nullptr);

    // A second component of the same type on the same object. With the first one disabled, the
    // search has to go on to this one.
    Marker* second = target.gameObject().addComponent<Marker>();
    target.setEnabled(false);
    EXPECT_EQ(FUNCTIONS::GetEnabledComponent<Marker>(&target.gameObject()), second);
    EXPECT_EQ(FUNCTIONS::GetEnabledComponent<Marker>(nullptr), nullptr);
}

TEST_F(SceneTest, DestroyChildrenInParentEmptiesIt) {
    engine::GameObject& parent = engine::GameObject::create("Parent");
    for (const char* name : {"a", "b", "c"}) engine::GameObject::create(name, &parent);
    FUNCTIONS::DestroyChildrenInParent(&parent.transform());
    // Checked without a tick in between, so the children must be gone from the parent as soon as
    // the call returns.
    EXPECT_EQ(parent.childCount(), 0);
    FUNCTIONS::DestroyChildrenInParent(nullptr);
}

TEST_F(SceneTest, OpenSceneInGameLoadsABuildListSceneOnlyOnce) {
    // The build list is static, so it is kept here and put back at the end for other tests.
    const std::vector<std::string> buildList = engine::SceneManager::buildList();
    engine::SceneManager::setBuildList({"base", "functions_level"});
    int builds = 0;
    // The counter shows how often the scene is really built, which isLoaded alone could not tell.
    engine::SceneManager::registerBuilder("functions_level", [&](engine::Scene&) { ++builds; });

    FUNCTIONS::OpenSceneInGame("functions_level");
    // The scene is checked only after a frame has passed, since opening it may not finish within
    // the call.
    loop.tick(0.25);
    EXPECT_TRUE(engine::SceneManager::isLoaded("functions_level"));
    FUNCTIONS::OpenSceneInGame("functions_level");
    loop.tick(0.25);
    EXPECT_EQ(builds, 1);

    LogCapture log;
    // Differs from the listed name only by a capital letter. It is refused with a message, and the
    // scene already open stays loaded.
    FUNCTIONS::OpenSceneInGame("functions_Level");
    loop.tick(0.25);
    EXPECT_TRUE(log.contains("Could not open scene: functions_Level"));
    EXPECT_TRUE(engine::SceneManager::isLoaded("functions_level"));
    engine::SceneManager::setBuildList(buildList);
}

// Step routines.

TEST_F(SceneTest, CoActionRunsAtOnceAndEndsOnTheNextFrame) {
    Marker& host = add("Host");
    std::vector<std::string> calls;
    engine::RoutineHandle plain = host.startRoutine(FUNCTIONS::CoAction([&] { calls.push_back("plain"); }));
    engine::RoutineHandle one = host.startRoutine(
        FUNCTIONS::CoAction<int>([&](int value) { calls.push_back(std::to_string(value)); }, 7));
    engine::RoutineHandle two = host.startRoutine(FUNCTIONS::CoAction<std::string, int>(
        [&](std::string text, int value) { calls.push_back(text + std::to_string(value)); }, "x", 2));
    // A null action is accepted: the routine runs like the others and also ends on the next frame.
    engine::RoutineHandle empty = host.startRoutine(FUNCTIONS::CoAction(nullptr));
    // No tick has passed yet, so the actions ran inside startRoutine, in the order of the calls.
    EXPECT_EQ(calls, (std::vector<std::string>{"plain", "7", "x2"}));
    EXPECT_TRUE(plain.isRunning());

    loop.tick(0.25);
    for (const engine::RoutineHandle* handle : {&plain, &one, &two, &empty}) EXPECT_FALSE(handle->isRunning());
}

struct CountDownCase {
    // Length in seconds. Zero and negative lengths are allowed and behave differently from each
    // other.
    double span;
    // Each report as (ticks of 0.25 s passed, seconds left); -1 marks the callback.
    std::vector<std::pair<int, double>> expected;
};
void PrintTo(const CountDownCase& c, std::ostream* os) { *os << c.span << " s"; }

// Combines the scene fixture with parameters. TestWithParam cannot be added here because it would
// bring in a second testing::Test base.
class CountDownTest : public SceneTest, public testing::WithParamInterface<CountDownCase> {};

TEST_P(CountDownTest, ReportsOncePerRealSecondThenCallsBack) {
    const CountDownCase& c = GetParam();
    Marker& host = add("Host");
    std::vector<std::pair<int, double>> reports;
    // Captured by reference in both callbacks, so each report carries the tick in which it was
    // made. Reports made inside startRoutine carry 0.
    int ticks = 0;
    host.startRoutine(FUNCTIONS::CountDownRoutine(
        c.span, [&](double left) { reports.emplace_back(ticks, left); }, [&] { reports.emplace_back(ticks, -1); }));
    engine::Time::setTimeScale(0);  // the count-down runs in real time
    // Counts in the captured variable itself, so it is already raised when the tick runs. Twenty
    // ticks of 0.25 s make 5 s, more than the 4 s that the longest case needs.
    for (ticks = 1; ticks <= 20; ++ticks) loop.tick(0.25);
    // The time scale is static and would otherwise stay at zero for later tests.
    engine::Time::setTimeScale(1);
    EXPECT_EQ(reports, c.expected);
}

// One second is four ticks. A span of 3 reports 3 at once, then 2, 1 and 0 at ticks 4, 8 and 12,
// and after one more second reports 0 again and calls back at tick 16. A span of 0 also waits that
// extra second, until tick 4. A negative span reports 0 and calls back at once.
INSTANTIATE_TEST_SUITE_P(Spans, CountDownTest,
                         testing::Values(CountDownCase{3, {{0, 3}, {4, 2}, {8, 1}, {12, 0}, {16, 0}, {16, -1}}},
                                         CountDownCase{0, {{0, 0}, {4, 0}, {4, -1}}},
                                         CountDownCase{-2, {{0, 0}, {0, -1}}}),
                         CaseName<CountDownCase>);

}  // namespace
}  // namespace Root
