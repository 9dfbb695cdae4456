/*
 * Tests saving objects to JSON text and loading them back, mainly where the stored class differs
 * from the declared one. Such an object gets a "$type" entry with its registered name, and loading
 * looks that name up, checks that it fits the declared class and only then builds the object. The
 * small classes at the top each stand for one case: derived, unrelated, unregistered, abstract, or
 * built by the caller. The last tests compare toSaveJson with a dump of the JSON document for the
 * same object, and both must give identical text.
 */
#include "engine/data/save_json.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <optional>
#include <set>

#include "engine/data/type_registry.h"

namespace savetest {

using namespace engine;

// Counts default constructions of Level, its subclasses and Unrelated, so a test can prove that a
// refused type was never built.
int g_constructed = 0;

struct Level : Reflected {
    Level() { ++g_constructed; }
    int stars = 0;
    std::vector<int> visited{1, 2};
    void fields(Fields& f) override { f("stars", stars)("visited", visited); }
};
struct BonusLevel : Level {
    float bonus = 1.5f;
    void fields(Fields& f) override {
        Level::fields(f);
        f("bonus", bonus);
    }
};
struct Unrelated : Reflected {
    Unrelated() { ++g_constructed; }
};
// Inherits its fields from Level but has no registration, so there is no name to save it under.
struct Unregistered : Level {};
// The pure virtual function means no instance can be made, even though the class is registered.
struct Abstract : Reflected {
    virtual void run() = 0;
};
struct Profile : Reflected {
    std::unique_ptr<Level> level;
    std::string name = "player";
    void fields(Fields& f) override { f("level", level)("name", name); }
};
// A slot-like class built by its caller with arguments.
struct Slot : Reflected {
    explicit Slot(int index) : index(index) {}
    // Not listed in fields(), so it never reaches the save; whoever builds the Slot must supply it
    // again.
    int index;
    int coins = 0;
    void fields(Fields& f) override { f("coins", coins); }
};

ENGINE_REGISTER(savetest, Level, Reflected)
ENGINE_REGISTER(savetest, BonusLevel, Level)
ENGINE_REGISTER(savetest, Unrelated, Reflected)
ENGINE_REGISTER(savetest, Abstract, Reflected)

TEST(SaveJson, TypeIsWrittenOnlyWhereTheClassDiffersAndComesFirst) {
    // Its level member is declared as a pointer to Level, so a plain Level needs no tag while a
    // BonusLevel does.
    Profile profile;
    profile.level = std::make_unique<Level>();
    EXPECT_EQ(toSaveJson(profile), R"({"level":{"stars":0,"visited":[1,2]},"name":"player"})");
    profile.level = std::make_unique<BonusLevel>();
    EXPECT_EQ(toSaveJson(profile),
              R"({"level":{"$type":"savetest.BonusLevel, Game","stars":0,"visited":[1,2],"bonus":1.5},"name":"player"})");

    BonusLevel bonus;
    // The explicit Level makes the declared class differ from the real one, hence the tag. In the
    // next call the type is deduced as BonusLevel, both agree, and the tag is gone.
    EXPECT_EQ(toSaveJson<Level>(bonus), R"({"$type":"savetest.BonusLevel, Game","stars":0,"visited":[1,2],"bonus":1.5})");
    EXPECT_EQ(toSaveJson(bonus), R"({"stars":0,"visited":[1,2],"bonus":1.5})");
}

TEST(SaveJson, ModuleNameIsASetting) {
    SaveJson::setModuleName("Other");
    BonusLevel bonus;
    std::string text = toSaveJson<Level>(bonus);
    // The module name is shared by the whole program, so it must be put back before other tests
    // expect ", Game" in their text.
    SaveJson::setModuleName("Game");
    // rfind with position 0 can match only at the start, so this checks for a prefix.
    EXPECT_EQ(text.rfind(R"({"$type":"savetest.BonusLevel, Other")", 0), 0u) << text;
}

TEST(SaveJson, ReadsTheSavedSubclass) {
    FieldContext ctx;
    // The members come in a different order than fields() lists them, and bonus is a whole number
    // read into a float; both must work.
    auto level = readPolymorphic<Level>(*parseJson(R"({"$type":"savetest.BonusLevel, Game","bonus":3,"stars":2})"), ctx);
    ASSERT_TRUE(ctx.ok()) << ctx.errorText();
    auto* bonus = dynamic_cast<BonusLevel*>(level.get());
    ASSERT_NE(bonus, nullptr);
    EXPECT_EQ(bonus->bonus, 3);
    EXPECT_EQ(bonus->stars, 2);
    // Null is a valid value and gives an empty pointer without an error, unlike the refusals in
    // the next test.
    EXPECT_EQ(readPolymorphic<Level>(Json(nullptr), ctx), nullptr);
    EXPECT_TRUE(ctx.ok());
}

TEST(SaveJson, RefusesTypesThatAreUnknownUnrelatedOrNotConstructible) {
    // The rows are a name nobody registered, a class outside the Level family, two simple names, a
    // tag that is not text, and a value that is not an object.
    const char* cases[] = {
        R"({"$type":"savetest.Missing, Game"})",
        R"({"$type":"savetest.Unrelated, Game"})",
        R"({"$type":"Unrelated"})",
        R"({"$type":"BonusLevel, Game"})",  // simple names are not stable save keys
        R"({"$type":7})",
        R"([1])",
    };
    for (const char* text : cases) {
        FieldContext ctx;
        // Reset for each row, since the count would otherwise carry over and blur which input
        // caused a construction.
        g_constructed = 0;
        EXPECT_EQ(readPolymorphic<Level>(*parseJson(text), ctx), nullptr) << text;
        EXPECT_FALSE(ctx.ok()) << text;
        // Zero constructions show that the class is checked before anything is built, so a save
        // cannot run the constructor of an unrelated class.
        EXPECT_EQ(g_constructed, 0) << text;
    }
    FieldContext ctx;
    // Without a "$type" the declared class itself would be built, and Abstract cannot be.
    EXPECT_EQ(readPolymorphic<Abstract>(*parseJson("{}"), ctx), nullptr);
    EXPECT_FALSE(ctx.ok());
}

TEST(SaveJson, AMemberWithARefusedTypeKeepsItsValue) {
    Profile profile;
    // Starting with a BonusLevel makes both a reset to null and a replacement by a plain Level
    // visible in the last check.
    profile.level = std::make_unique<BonusLevel>();
    std::string error;
    EXPECT_FALSE(fromSaveJson(R"({"level":{"$type":"savetest.Unrelated, Game"},"name":"x"})", profile, &error));
    EXPECT_NE(error.find("level"), std::string::npos) << error;
    EXPECT_NE(dynamic_cast<BonusLevel*>(profile.level.get()), nullptr);
}

TEST(SaveJson, AnUnregisteredSubclassIsAnErrorWhenWritten) {
    Profile profile;
    profile.level = std::make_unique<Unregistered>();
    FieldContext ctx;
    // The returned value is ignored because the failure is recorded in the context.
    writeFields(profile, ctx);
    EXPECT_FALSE(ctx.ok());
}

TEST(SaveJson, ReadsIntoAnObjectTheCallerBuilt) {
    // Slot has no default constructor, so loading fills an object that already exists instead of
    // creating one.
    Slot slot(3);
    slot.coins = 10;
    std::string text = toSaveJson(slot);
    Slot loaded(3);
    std::string error;
    ASSERT_TRUE(fromSaveJson(text, loaded, &error)) << error;
    EXPECT_EQ(loaded.coins, 10);
    // An unknown member does not make a save unreadable: the list is skipped and coins still
    // becomes 4.
    EXPECT_TRUE(fromSaveJson(R"({"unknown":[1,2],"coins":4})", loaded, &error)) << error;
    EXPECT_EQ(loaded.coins, 4);
}

TEST(SaveJson, ReportsBrokenSaves) {
    // The last row has a valid coins value but names another class at the root, so the load fails
    // and the error mentions that class.
    struct Case {
        const char* text;
        const char* reason;
    } cases[] = {
        {R"({"coins":)", "parse"},
        {R"([1])", "object"},
        {R"({"coins":"many"})", "coins"},
        {R"({"$type":"savetest.Level, Game","coins":1})", "savetest.Level"},
    };
    for (const auto& c : cases) {
        Slot slot(0);
        std::string error;
        EXPECT_FALSE(fromSaveJson(c.text, slot, &error)) << c.text;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.text << " -> " << error;
    }
}

TEST(SaveJson, WholeSaveAsAPolymorphicRoot) {
    BonusLevel bonus;
    bonus.stars = 3;
    std::string error;
    // Both calls name Level as the declared class. The writer therefore adds the tag, and the
    // reader uses it to build a BonusLevel again.
    auto level = fromSaveJsonAs<Level>(toSaveJson<Level>(bonus), &error);
    ASSERT_NE(dynamic_cast<BonusLevel*>(level.get()), nullptr) << error;
    EXPECT_EQ(level->stars, 3);
    EXPECT_EQ(fromSaveJsonAs<Level>("null", &error), nullptr);
    // A failed load gives a null pointer, just as a saved null does, so the pointer alone does not
    // tell them apart; the message names the member at fault.
    EXPECT_EQ(fromSaveJsonAs<Level>(R"({"stars":"x"})", &error), nullptr);
    EXPECT_NE(error.find("stars"), std::string::npos) << error;
}

// Members of every shape a save holds, for comparing the text writer with the document's own dump.
struct Everything : Reflected {
    std::string text;
    double real = 0;
    float single = 0;
    std::int64_t wide = 0;
    std::uint64_t unsignedWide = 0;
    // There are two ways to be empty here: no value in the optional, or a value that is a null
    // pointer.
    std::optional<std::unique_ptr<Level>> maybeLevel;
    std::shared_ptr<Level> shared;
    std::vector<std::optional<double>> reals;
    std::map<std::int64_t, std::pair<std::string, bool>> keyed;
    std::set<std::string> names;
    BonusLevel record;
    void fields(Fields& f) override {
        f("text", text)("real", real)("single", single)("wide", wide)("unsignedWide", unsignedWide)(
            "maybeLevel", maybeLevel)("shared", shared)("reals", reals)("keyed", keyed)("names", names)("record",
                                                                                                        record);
    }
};

// Builds the whole JSON document first and then dumps it, which gives the reference text for
// toSaveJson.
std::string documentDump(Everything& object) {
    FieldContext ctx;
    return dumpJson(writeFields(object, ctx));
}

TEST(SaveJson, TextIsTheDocumentsDumpForAnyText) {
    // Covers escapes, control characters, characters of several bytes, and byte sequences that are
    // not valid UTF-8. The one with an embedded zero byte passes its length, 10, because a plain
    // literal would be cut at that byte.
    const std::string texts[] = {
        "",
        "plain",
        "\"quote\" \\ / \b\f\n\r\t",
        std::string("nul\0and\x01\x1f\x7f", 10),
        "Zoë ☃ 🎮 \xe2\x80\xa8",
        "\x80 lone continuation",
        "cut short \xe2\x82",
        "overlong \xc0\xaf",
        "surrogate \xed\xa0\x80",
        "past U+10FFFF \xf4\x90\x80\x80",
        "\xff\xfe",
    };
    for (const std::string& text : texts) {
        Everything object;
        object.text = text;
        // The same text also goes into a set and into a pair inside a map, so strings within
        // containers are compared too.
        object.names = {text, "other"};
        object.keyed = {{1, {text, true}}};
        EXPECT_EQ(toSaveJson(object), documentDump(object)) << text;
    }
}

TEST(SaveJson, TextIsTheDocumentsDumpForAnyNumber) {
    // Includes both zeros, the smallest subnormal, integers beyond exact double precision, and
    // infinity and NaN, which JSON can hold only as text.
    const double reals[] = {0.0, -0.0, 0.1, 1.0, -2.5, 1e300, 5e-324, 123456789012345678.0, 1e21, 1e-7,
                            std::numeric_limits<double>::infinity(), std::nan("")};
    const float singles[] = {0.1f, 1e-7f, std::numeric_limits<float>::max(), std::numeric_limits<float>::denorm_min(),
                             -0.0f, 16777216.0f, -std::numeric_limits<float>::infinity()};
    for (double real : reals) {
        for (float single : singles) {
            Everything object;
            object.real = real;
            object.single = single;
            // Puts the number beside an empty optional, so null and a real share one list.
            object.reals = {real, std::nullopt};
            object.wide = std::numeric_limits<std::int64_t>::min();
            object.unsignedWide = std::numeric_limits<std::uint64_t>::max();
            // JSON keys are text, so these integers, one of them negative, must be turned into
            // strings in the same way on both paths.
            object.keyed = {{std::numeric_limits<std::int64_t>::max(), {}}, {-1, {}}};
            EXPECT_EQ(toSaveJson(object), documentDump(object)) << real << " " << single;
        }
    }
}

TEST(SaveJson, NestedOwnedMembersWriteAsTheDocumentDoes) {
    Everything object;
    // The record member is declared as BonusLevel and holds one, so it has no "$type" even though
    // it sits inside another object.
    EXPECT_EQ(toSaveJson(object),
              R"({"text":"","real":0.0,"single":0.0,"wide":0,"unsignedWide":0,"maybeLevel":null,"shared":null,)"
              R"("reals":[],"keyed":{},"names":[],"record":{"stars":0,"visited":[1,2],"bonus":1.5}})");
    object.maybeLevel = std::make_unique<BonusLevel>();
    object.shared = std::make_shared<Level>();
    // Empty lists inside nested records check that brackets and commas still come out right with
    // no elements.
    object.shared->visited.clear();
    object.record.visited = {};
    EXPECT_EQ(toSaveJson(object), documentDump(object));
    // The arrow reaches the pointer inside the optional, so the optional still holds a value, but
    // that value is now null.
    object.maybeLevel->reset();
    EXPECT_EQ(toSaveJson(object), documentDump(object));
}

}  // namespace savetest
