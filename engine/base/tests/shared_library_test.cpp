/*
 * Opens a shared library by name and binds functions from it, then checks that failures leave a
 * message naming what was not found. It relies on libc.so.6, so it needs a glibc Linux system.
 */
#include "engine/base/shared_library.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace engine {
namespace {

TEST(SharedLibrary, BindsTheFunctionsOfALibraryFoundByName) {
    SharedLibrary libc("libc.so.6");
    ASSERT_TRUE(libc.isOpen()) << libc.error();
    // Taking the type from strlen itself keeps the pointer's signature right.
    decltype(&std::strlen) length = nullptr;
    ASSERT_TRUE(libc.bind("strlen", length)) << libc.error();
    EXPECT_EQ(length("four"), 4u);
    EXPECT_TRUE(libc.error().empty());
}

TEST(SharedLibrary, AMissingFileOrSymbolIsAnErrorThatNamesIt) {
    SharedLibrary missing("/no/such/folder/libnothing.so");
    EXPECT_FALSE(missing.isOpen());
    EXPECT_NE(missing.error().find("/no/such/folder/libnothing.so"), std::string::npos) << missing.error();
    void (*function)() = nullptr;
    EXPECT_FALSE(missing.bind("anything", function));

    SharedLibrary libc("libc.so.6");
    // A failed bind must leave the pointer null, and the library's error must name the symbol.
    EXPECT_FALSE(libc.bind("no_such_function_here", function));
    EXPECT_EQ(function, nullptr);
    EXPECT_NE(libc.error().find("no_such_function_here"), std::string::npos) << libc.error();
}

}  // namespace
}  // namespace engine
