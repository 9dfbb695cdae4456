/*
 * Checks a single resource, the named collection with its tag index, the collection's saved form,
 * and the 64-bit sets of resource ids. A collection keeps resources by name and a second map from
 * each tag to resource names, so many tests change one side and then look through the other.
 * Resources and tag sets are handed around by shared pointer, which is why a change made through
 * one holder shows up in another. Each test builds its own collections and depends on no other
 * test.
 */
#include <array>
#include <gtest/gtest.h>
#include <limits>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "engine/data/field_context.h"
#include "engine/data/json.h"
#include "game/core/util/ROOT_Resource.h"
#include "game/core/util/ROOT_ResourcesIds.h"
#include "game/data/economy/ROOT_Resources.h"
#include "game/data/economy/ROOT_ResourcesIdsBitMap.h"

namespace Root {
namespace {

using Texts = std::vector<std::string>;
// Both ends of the amount range matter here: sums stop at this value, while differences below zero
// wrap round to it.
constexpr uint32_t Max = std::numeric_limits<uint32_t>::max();

// The set is shared, not copied, so a test that keeps the pointer sees tags later added through a
// resource.
ROOT_TagsSet tags(std::set<std::string> names) { return std::make_shared<std::set<std::string>>(std::move(names)); }

// Keeps the order of the list, so comparisons with the result also check the order in which
// resources come back.
Texts names(const std::vector<ROOT_Resources::ResourcePtr>& resources) {
    Texts out;
    for (const auto& resource : resources) out.push_back(resource->name);
    return out;
}

// A result of 0 also covers a name that is not there, so tests of absence use Contains instead.
uint32_t valueOf(const ROOT_Resources& resources, const std::string& name) {
    ROOT_Resources::ResourcePtr resource;
    return resources.TryGetFromName(name, resource) ? resource->value : 0;
}

TEST(ResourceTest, ConstructorsAndOperators) {
    EXPECT_EQ(ROOT_Resource().tags, nullptr);
    const ROOT_TagsSet shared = tags({"food"});
    const ROOT_Resource apple("apple", 3, shared);
    EXPECT_EQ(apple.tags, shared);
    // A resource built with a name gets a set even when given null; the default-built one above
    // has none.
    EXPECT_NE(ROOT_Resource("apple", 3, nullptr).tags, nullptr);

    const ROOT_Resource more("apple", 4, tags({"red"}));
    const ROOT_Resource sum = apple + more;
    EXPECT_EQ(sum.value, 7u);
    EXPECT_EQ(sum.TagList(), (Texts{"food", "red"}));
    // The sum put its union of tags into a new set, so the operand's set still holds only its own
    // tag.
    EXPECT_EQ(*shared, (std::set<std::string>{"food"}));
    // Sums are held at the maximum instead of wrapping.
    EXPECT_EQ((ROOT_Resource("apple", Max) + ROOT_Resource("apple", 2)).value, Max);

    // Differences wrap and put the second's tags into the first's own set.
    const ROOT_Resource difference = apple - more;
    // 3 - 4 wraps round to 4294967295.
    EXPECT_EQ(difference.value, Max);
    EXPECT_EQ(difference.tags, shared);
    // The apple is const, yet it gained a tag, because the subtraction wrote through the shared
    // pointer to its set.
    EXPECT_TRUE(apple.HasTag("red"));

    const ROOT_Resource pear("pear", 1);
    // With different names nothing is combined: the sum keeps the left side's very set, and the
    // difference is a default resource with null tags.
    EXPECT_EQ((apple + pear).tags, apple.tags);
    EXPECT_EQ(apple - pear, ROOT_Resource());
    EXPECT_EQ((apple - pear).tags, nullptr);
}

TEST(ResourcesTest, LookupsByName) {
    ROOT_Resources resources;
    resources.AddResource("coins", 5, nullptr, false);
    ROOT_Resources::ResourcePtr found;
    ASSERT_TRUE(resources.TryGetFromName("coins", found));
    // The lookup hands out the stored resource itself, so writing to it changes the collection.
    found->value = 9;
    EXPECT_EQ(valueOf(resources, "coins"), 9u);
    // Names match exactly, case included. A miss still fills the pointer with a blank resource, so
    // callers can read it without a null check.
    for (const std::string& name : {std::string(), std::string("Coins"), std::string("gems")}) {
        ROOT_Resources::ResourcePtr missing;
        EXPECT_FALSE(resources.TryGetFromName(name, missing)) << name;
        ASSERT_NE(missing, nullptr);
        EXPECT_EQ(missing->name, "");
        EXPECT_EQ(missing->value, 0u);
        EXPECT_FALSE(resources.Contains(name)) << name;
    }
    EXPECT_TRUE(resources.GetResourceTags("gems").empty());
}

TEST(ResourcesTest, LookupsByTag) {
    ROOT_Resources resources;
    resources.AddResource("apple", 1, tags({"food", "red"}), false);
    resources.AddResource("bread", tags({"food"}), 2);
    // This overload takes the flag before the amount, unlike the ones with the flag last. The
    // resource gets no tags and so adds nothing to the index.
    resources.AddResource("coins", false, 3);
    std::vector<ROOT_Resources::ResourcePtr> list;
    ASSERT_TRUE(resources.TryGetFromTag("food", list));
    EXPECT_EQ(names(list), (Texts{"apple", "bread"}));
    EXPECT_EQ(resources.AllTags(), (Texts{"food", "red"}));
    EXPECT_EQ(names(resources.AllResources()), (Texts{"apple", "bread", "coins"}));
    // Unlike a missed name, a missed tag does not touch the caller's output. The single null entry
    // put in beforehand would vanish if the list were cleared.
    for (const std::string& tag : {std::string(), std::string("Food"), std::string("none")}) {
        std::vector<ROOT_Resources::ResourcePtr> none{nullptr};
        EXPECT_FALSE(resources.TryGetFromTag(tag, none)) << tag;
        EXPECT_EQ(none.size(), 1u) << "the list is left alone";
    }
}

TEST(ResourcesTest, AddingOverAnExistingResource) {
    ROOT_Resources resources;
    const ROOT_TagsSet first = tags({"old"});
    // The last argument chooses between setting the value of an existing resource (true) and
    // putting a new resource in its place (false).
    resources.AddResource("gem", 1, first, false);
    // Overwriting keeps the tags and only sets the value.
    resources.AddResource("gem", 7, tags({"new"}), true);
    EXPECT_EQ(resources.GetResourceTags("gem"), (Texts{"old"}));
    EXPECT_EQ(valueOf(resources, "gem"), 7u);
    // Without overwriting the resource is replaced, tags included; the old tag's entry stays.
    const ROOT_TagsSet second = tags({"new"});
    resources.AddResource("gem", 2, second, false);
    EXPECT_EQ(resources.GetResourceTags("gem"), (Texts{"new"}));
    // No resource carries "old" any more, but replacing a resource does not clear its former tags
    // from the index; RemoveResource does.
    EXPECT_EQ(resources.AllTags(), (Texts{"new", "old"}));
    // The caller's set is the resource's own.
    resources.AddTagToResource("shiny", "gem");
    // The tag was added through the collection and is seen through the test's own pointer.
    EXPECT_TRUE(second->contains("shiny"));
    resources.AddResource(ROOT_Resource("ore", 4, first), false);
    EXPECT_EQ(resources.GetResourceTags("ore"), (Texts{"old"}));
}

TEST(ResourcesTest, EarningSaturatesAndSpendingWraps) {
    ROOT_Resources resources;
    resources.AddResource("coins", Max - 1, nullptr, false);
    // Max - 1 + 5 would wrap to 3; the addition stops at Max instead.
    resources.AddToResource("coins", 5, false);
    EXPECT_EQ(valueOf(resources, "coins"), Max);
    resources.AddResource("gems", 3, nullptr, false);
    // 3 - 5 is two below zero, which wraps to 4294967294, that is Max - 1.
    resources.SubFromResource("gems", 5, false);
    EXPECT_EQ(valueOf(resources, "gems"), Max - 1);

    // The flag decides what happens to an unknown name: false ignores the call, true creates the
    // resource.
    resources.AddToResource("new", 4, false);
    resources.SubFromResource("other", 4, false);
    EXPECT_FALSE(resources.Contains("new"));
    EXPECT_FALSE(resources.Contains("other"));
    resources.AddToResource("new", 4, true);
    // Creation stores the given amount as it is, even for a subtraction, so "other" ends at 6 and
    // not at 0 - 6 wrapped.
    resources.SubFromResource("other", 6, true);
    EXPECT_EQ(valueOf(resources, "new"), 4u);
    EXPECT_EQ(valueOf(resources, "other"), 6u);
    EXPECT_TRUE(resources.AllTags().empty());
}

TEST(ResourcesTest, TagIndexFollowsTagChanges) {
    ROOT_Resources resources;
    resources.AddResource("apple", 1, tags({"food"}), false);
    resources.AddResource("bread", 1, tags({"food", "baked"}), false);
    // Unknown names in the list are passed over: "ghost" gets neither a resource nor a place in
    // the index.
    resources.AddTagToResources("sweet", {"apple", "ghost"});
    std::vector<ROOT_Resources::ResourcePtr> list;
    ASSERT_TRUE(resources.TryGetFromTag("sweet", list));
    EXPECT_EQ(names(list), (Texts{"apple"}));

    // A shared tag keeps its entry without the removed resource.
    resources.RemoveResource("bread");
    // The list still holds the apple from the lookup before, so one name in the result also shows
    // that a successful lookup replaces the list instead of appending to it.
    ASSERT_TRUE(resources.TryGetFromTag("food", list));
    EXPECT_EQ(names(list), (Texts{"apple"}));
    // The bread was the last resource with this tag, so the tag's entry went with it.
    EXPECT_FALSE(resources.TryGetFromTag("baked", list));

    // The resource name comes first here, while AddTagToResource takes the tag first. Both are
    // strings, so swapped arguments still compile.
    resources.RemoveTagFromResource("apple", "sweet");
    EXPECT_FALSE(resources.TryGetFromTag("sweet", list));
    // Removing a tag clears it from both sides, the index and the resources that carry it.
    resources.RemoveTag("food");
    EXPECT_FALSE(resources.TryGetFromTag("food", list));
    EXPECT_TRUE(resources.GetResourceTags("apple").empty());
    // Removing names that do not exist changes nothing.
    resources.RemoveResource("ghost");
    resources.RemoveTag("ghost");
    EXPECT_EQ(names(resources.AllResources()), (Texts{"apple"}));
}

TEST(ResourcesTest, SavedFormAndReadingBack) {
    ROOT_Resources resources;
    resources.AddResource("apple", Max, tags({"food", "red"}), false);
    engine::FieldContext context;
    const engine::Json saved = engine::writeFields(resources, context);
    // The full text is compared, so renaming a field or changing the order of keys fails here. The
    // largest amount must be written as an unsigned number.
    EXPECT_EQ(engine::dumpJson(saved),
              R"({"_resources":{"apple":{"name":"apple","tags":["food","red"],"value":4294967295}},)"
              R"("_tagsSets":{"food":["apple"],"red":["apple"]}})");

    ROOT_Resources read;
    ASSERT_TRUE(engine::readFields(read, saved, context, false)) << context.errorText();
    EXPECT_EQ(valueOf(read, "apple"), Max);
    EXPECT_EQ(read.GetResourceTags("apple"), (Texts{"food", "red"}));

    // The index is taken as stored: without it no tag finds anything.
    ROOT_Resources withoutIndex;
    engine::Json noIndex = saved;
    noIndex.erase("_tagsSets");
    ASSERT_TRUE(engine::readFields(withoutIndex, noIndex, context, false));
    std::vector<ROOT_Resources::ResourcePtr> list;
    EXPECT_FALSE(withoutIndex.TryGetFromTag("food", list));
    EXPECT_TRUE(withoutIndex.GetResourceTags("apple") == (Texts{"food", "red"}));
}

TEST(ResourcesTest, BadSavedResourcesAreRefusedOrSkipped) {
    // The first two values lie just outside the 32-bit unsigned range, one below and one above;
    // the third has a list where a map of names is needed.
    const std::vector<std::string> texts = {
        R"({"_resources":{"apple":{"name":"apple","value":-1}}})",
        R"({"_resources":{"apple":{"name":"apple","value":4294967296}}})",
        R"({"_resources":[1,2]})",
    };
    for (const std::string& text : texts) {
        ROOT_Resources read;
        engine::FieldContext context;
        EXPECT_FALSE(engine::readFields(read, *engine::parseJson(text), context, false)) << text;
        // A refused read leaves no half-read resource behind.
        EXPECT_TRUE(read.AllResources().empty()) << text;
    }
    // A null resource counts as missing.
    ROOT_Resources read;
    engine::FieldContext context;
    ASSERT_TRUE(engine::readFields(read, *engine::parseJson(R"({"_resources":{"apple":null}})"), context, false));
    EXPECT_FALSE(read.Contains("apple"));
    EXPECT_TRUE(read.AllResources().empty());
    // Without the create flag, the null entry is treated just like an unknown name.
    read.AddToResource("apple", 1, false);
    EXPECT_FALSE(read.Contains("apple"));
}

// Check, `&` and `==` of one id against sets given by their raw maps.
TEST(ResourcesIdsBitMapTest, OneIdAgainstASet) {
    // `check` is expected from both Check and `&`, which ask whether the set holds every bit of
    // the id; `equal` asks for identical maps.
    struct Case {
        std::uint64_t map;
        std::uint64_t id;
        bool check;
        bool equal;
    };
    // Id 0 has no bits to miss, so every set passes its check, but only the empty set equals it.
    // Map 2 against id 6 fails because bit value 4 is missing, although 2 is shared.
    const Case cases[] = {
        {0, 0, true, true},  {6, 0, true, false}, {0, 2, false, false}, {2, 2, true, true},
        {3, 2, true, false}, {1, 2, false, false}, {6, 6, true, true},  {2, 6, false, false},
    };
    for (const Case& c : cases) {
        const ROOT_ResourcesIdsBitMap set(c.map);
        EXPECT_EQ(set.Check(ROOT_ResourceId(c.id)), c.check) << c.map << " " << c.id;
        EXPECT_EQ(set & ROOT_ResourceId(c.id), c.check) << c.map << " " << c.id;
        EXPECT_EQ(set == ROOT_ResourceId(c.id), c.equal) << c.map << " " << c.id;
    }
}

// `&` of two sets: true when they share a bit, so never with an empty one.
TEST(ResourcesIdsBitMapTest, TwoSetsShareABit) {
    // One common bit is enough here: 6 and 5 share only 4 and match, whereas an id of 5 against
    // map 6 would fail for lack of bit value 1.
    const std::tuple<std::uint64_t, std::uint64_t, bool> cases[] = {
        {0, 0, false}, {0, 7, false}, {2, 2, true}, {3, 2, true}, {1, 2, false}, {6, 5, true},
    };
    for (const auto& [a, b, shared] : cases) {
        EXPECT_EQ(ROOT_ResourcesIdsBitMap(a) & ROOT_ResourcesIdsBitMap(b), shared) << a << " " << b;
    }
    EXPECT_EQ(ROOT_ResourcesIdsBitMap(std::uint64_t{2}), ROOT_ResourcesIdsBitMap(ROOT_ResourcesIds::Premium));
    // All supplies the lowest bit, giving 2 + 1 = 3; it is not a mask of all 64 bits.
    EXPECT_EQ((ROOT_ResourcesIdsBitMap(ROOT_ResourcesIds::Premium) + ROOT_ResourcesIds::All).Map(), 3u);
}

TEST(ResourcesIdsBitMapTest, SetsOfIds) {
    const ROOT_ResourceId none = ROOT_ResourcesIds::None, all = ROOT_ResourcesIds::All;
    const ROOT_ResourceId premium = ROOT_ResourcesIds::Premium;
    const ROOT_ResourcesIdsBitMap empty;
    EXPECT_TRUE(empty.Check(none));
    EXPECT_TRUE(empty & none);
    EXPECT_TRUE(empty == none);
    // An empty list of ids is refused, although the single id None passes on the same set.
    EXPECT_FALSE(empty.Check(std::span<const ROOT_ResourceId>{}));

    ROOT_ResourcesIdsBitMap set{premium};
    EXPECT_TRUE(set == premium);
    EXPECT_EQ(set, ROOT_ResourcesIdsBitMap(2));
    EXPECT_FALSE((set + all) == premium);
    EXPECT_FALSE(set & empty);
    EXPECT_TRUE(set & (set + all));

    // All 64 single-bit ids fit; the highest one is bit 63.
    ROOT_ResourcesIdsBitMap every;
    std::vector<ROOT_ResourceId> ids;
    // The 64-bit one is needed, since shifting a plain int this far is undefined.
    for (int bit = 0; bit < 64; ++bit) ids.emplace_back(uint64_t{1} << bit);
    every.Set(ids);
    EXPECT_EQ(every.Map(), std::numeric_limits<uint64_t>::max());
    EXPECT_TRUE(every.Check(ids));
    // A list passes only if all its ids are present; premium alone is not enough.
    EXPECT_FALSE(set.Check(std::array<ROOT_ResourceId, 2>{premium, ROOT_ResourceId(uint64_t{1} << 63)}));
    // Equal sets must hash alike, or lookups in unordered containers would miss them.
    EXPECT_EQ(std::hash<ROOT_ResourcesIdsBitMap>{}(set),
              std::hash<ROOT_ResourcesIdsBitMap>{}(ROOT_ResourcesIdsBitMap(2)));

    every.Clear();
    EXPECT_EQ(every, empty);
    every.Set(uint64_t{6});
    // The raw map 6 is 4 + 2, so the id with value 4 is found in it.
    EXPECT_TRUE(every.Check(ROOT_ResourceId(4)));
}

}  // namespace
}  // namespace Root
