/*
 * Feeds demangle() the raw names typeid gives, expecting the spelling of GCC's C++ library, and
 * text that is no type name, which must come back unchanged.
 */
#include "engine/base/demangle.h"

#include <gtest/gtest.h>

#include <typeinfo>
#include <vector>

namespace engine {
namespace {

// Its unnamed namespace must appear in the readable name.
struct Local {};

TEST(Demangle, GivesReadableTypeNamesAndAnythingElseAsGiven) {
    struct Case {
        const char* name;
        const char* expected;
    };
    const Case cases[] = {
        {typeid(int).name(), "int"},
        {typeid(std::vector<int>).name(), "std::vector<int, std::allocator<int> >"},
        {typeid(Local).name(), "engine::(anonymous namespace)::Local"},
        {"not a type name", "not a type name"},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(demangle(c.name), c.expected) << c.name;
}

}  // namespace
}  // namespace engine
