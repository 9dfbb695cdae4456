/*
 * Finds the shared library in a folder and asks its one exported function for the table of
 * entries. After construction a module holds either that table or an error text.
 */
#include "engine/render/render_module.h"

#include <system_error>

#include "engine/base/shared_library.h"

namespace engine {

namespace {

std::filesystem::path executableFolder() {
    std::error_code error;
    // On failure the folder is empty, so the module's bare file name is what gets loaded.
    const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::path() : executable.parent_path();
}

}  // namespace

const RenderModule& RenderModule::besideExecutable() {
    // A failed load is kept as well: later calls return the same error without trying again.
    static const RenderModule module(executableFolder());
    return module;
}

RenderModule::RenderModule(const std::filesystem::path& folder) {
    // ENGINE_RENDER_MODULE_FILE: the module's file name, from the build.
    SharedLibrary library((folder / ENGINE_RENDER_MODULE_FILE).string());
    decltype(&engineRenderModuleEntries) entries = nullptr;
    if (library.bind("engineRenderModuleEntries", entries)) {
        m_entries = entries();
        return;
    }
    m_error = "the window and screenshot module could not be loaded: " + library.error() +
              " (the build puts it beside the game's executable)";
}

}  // namespace engine
