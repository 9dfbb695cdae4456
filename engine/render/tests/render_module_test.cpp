/*
 * Checks that the render module loads from the program's folder and opens audio through its
 * entries, and that a folder without it gives an unloaded module whose error names the path tried.
 */
#include "engine/render/render_module.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/media/audio_backend.h"

namespace engine {
namespace {

TEST(RenderModule, LoadsFromBesideTheProgramAndHandsOutItsParts) {
    const RenderModule& module = RenderModule::besideExecutable();
    // Asserted, so that entries() is not used when loading failed.
    ASSERT_TRUE(module.isLoaded()) << module.error();
    EXPECT_TRUE(module.error().empty());
    EXPECT_NE(module.entries().openAudio(), nullptr);
}

TEST(RenderModule, AFolderWithoutItIsAnErrorNamingTheFileItLookedFor) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "no-render-module-here";
    const RenderModule module(folder);
    EXPECT_FALSE(module.isLoaded());
    EXPECT_NE(module.error().find("the window and screenshot module could not be loaded"), std::string::npos)
        << module.error();
    EXPECT_NE(module.error().find((folder / "libengine_render_sdl.so").string()), std::string::npos) << module.error();
}

}  // namespace
}  // namespace engine
