/*
 * Checks the rules for file names, the joining of paths, and how the root folders are chosen. The
 * name rules run over tables of accepted and refused names, and each refusal must come with a
 * reason. The roots are state shared by the whole process, fed by defaults, environment variables
 * and setters in rising priority, so the PathsRoots fixture resets them around each test.
 */
#include "engine/storage/paths.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace engine {
namespace {

namespace fs = std::filesystem;

struct NameCase {
    std::string name;
    bool accepted;
};

TEST(ResolveInside, RefusesNamesThatCouldLeaveTheRoot) {
    // Any ".." component is refused, even in "a/..", which would end at the root itself.
    // Backslashes and drive letters are refused on every platform, not just where they have a
    // meaning.
    const NameCase cases[] = {
        {"ok/name.json", true},
        {"name.json", true},
        {"a..b/c.json", true},  // dots inside a component stay inside
        {"./a.json", true},
        {"../x", false},
        {"a/../../b", false},
        {"a/..", false},
        {"..", false},
        {"/etc/x", false},
        {"a\\b", false},
        {"..\\x", false},
        {"", false},
        {std::string("a\0b", 3), false},
        {"C:/x", false},
        {"c:x", false},
    };
    // The test does not create this folder: names are judged by their text.
    const fs::path root = "/data/root";
    for (const auto& [name, accepted] : cases) {
        SCOPED_TRACE(name);
        std::string error;
        auto resolved = resolveInside(root, name, &error);
        EXPECT_EQ(resolved.has_value(), accepted) << error;
        if (accepted) {
            // The name is joined as it stands, not normalised: "./a.json" gives
            // "/data/root/./a.json".
            EXPECT_EQ(*resolved, root / name);
            EXPECT_TRUE(error.empty());
        } else {
            EXPECT_NE(error.find("/data/root"), std::string::npos) << error;
            EXPECT_NE(error.find("refused"), std::string::npos) << error;
        }
    }
}

TEST(ResolveInside, ErrorNamesTheRefusedName) {
    std::string error;
    EXPECT_FALSE(resolveInside("sheets", "../secret.json", &error));
    // Both the name and the root appear in quotes, so an odd or empty one can still be made out.
    EXPECT_NE(error.find("\"../secret.json\""), std::string::npos) << error;
    EXPECT_NE(error.find("\"sheets\""), std::string::npos) << error;
    EXPECT_FALSE(resolveInside("sheets", "/abs"));  // no error slot is fine
}

TEST(IsPathPart, AcceptsOneBoundedPartOnly) {
    // Stricter than resolveInside(): a slash is refused even in the harmless "a/b", and so is "."
    // alone. The length limit is inclusive, so maxPathPartLength bytes pass and one more does not.
    const NameCase cases[] = {
        {"ab_scene_1_diner", true},
        {"a..b", true},
        {std::string(maxPathPartLength, 'x'), true},
        {std::string(maxPathPartLength + 1, 'x'), false},
        {"a/b", false},
        {"/abs", false},
        {"a\\b", false},
        {"..", false},
        {".", false},
        {"", false},
        {std::string("a\0b", 3), false},
        {"c:x", false},
    };
    for (const auto& [name, accepted] : cases) {
        SCOPED_TRACE(name);
        std::string error;
        EXPECT_EQ(isPathPart(name, &error), accepted) << error;
        // The error slot is filled exactly when the name is refused.
        EXPECT_EQ(error.empty(), accepted);
    }
}

// An empty side gives the other one alone, with no slash added, and a slash on either side is not
// doubled.
TEST(PathsJoin, JoinsWithOneSlash) {
    EXPECT_EQ(Paths::join("a", "b"), "a/b");
    EXPECT_EQ(Paths::join("a/", "b"), "a/b");
    EXPECT_EQ(Paths::join("a", "/b"), "a/b");
    EXPECT_EQ(Paths::join("", "b"), "b");
    EXPECT_EQ(Paths::join("a", ""), "a");
    EXPECT_EQ(Paths::join("/", "b"), "/b");
}

class PathsRoots : public ::testing::Test {
protected:
    void SetUp() override { Paths::reset(); }
    // The variables go first, then the roots, so the next test starts from neither.
    void TearDown() override {
        for (const char* name : {"GAME_ASSETS_DIR", "GAME_DATA_DIR", "GAME_RESOURCES_DIR"}) ::unsetenv(name);
        Paths::reset();
    }
};

// The variables are cleared before the first question to Paths, since the process may have been
// started with them and a value is kept once read.
TEST_F(PathsRoots, DefaultsFollowTheShippedFolderAndTheUserDataFolder) {
    ::unsetenv("GAME_ASSETS_DIR");
    ::unsetenv("GAME_DATA_DIR");
    ::unsetenv("GAME_RESOURCES_DIR");
    EXPECT_EQ(Paths::shipped(), fs::path("assets"));
    EXPECT_EQ(Paths::resources(), fs::path("assets/resources"));
    EXPECT_EQ(Paths::data().filename(), fs::path("story-game"));

    Paths::setShipped("/game/shipped");
    // resources() follows the shipped folder even though it was already asked for above; data()
    // follows the application name in the same way.
    EXPECT_EQ(Paths::resources(), fs::path("/game/shipped/resources"));
    Paths::setAppName("other-game");
    EXPECT_EQ(Paths::data().filename(), fs::path("other-game"));
}

TEST_F(PathsRoots, EnvironmentIsReadOnceAndSettersWin) {
    ::setenv("GAME_ASSETS_DIR", "/env/assets", 1);
    ::setenv("GAME_DATA_DIR", "/env/data", 1);
    ::setenv("GAME_RESOURCES_DIR", "/env/resources", 1);
    EXPECT_EQ(Paths::shipped(), fs::path("/env/assets"));
    EXPECT_EQ(Paths::data(), fs::path("/env/data"));
    EXPECT_EQ(Paths::resources(), fs::path("/env/resources"));

    ::setenv("GAME_DATA_DIR", "/env/changed", 1);
    // The value from the first read is kept, so a later change of the environment does not move
    // the folder in mid-run.
    EXPECT_EQ(Paths::data(), fs::path("/env/data"));

    Paths::setData("/flag/data");
    Paths::setResources("/flag/resources");
    EXPECT_EQ(Paths::data(), fs::path("/flag/data"));
    EXPECT_EQ(Paths::resources(), fs::path("/flag/resources"));
    // Setting the other two roots leaves this one as the environment gave it.
    EXPECT_EQ(Paths::shipped(), fs::path("/env/assets"));
}

}  // namespace
}  // namespace engine
