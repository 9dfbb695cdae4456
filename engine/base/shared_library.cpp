#include "engine/base/shared_library.h"

#include <dlfcn.h>

namespace engine {

namespace {

std::string lastError() {
    const char* text = dlerror();
    return text ? text : "unknown error";
}

}  // namespace

SharedLibrary::SharedLibrary(const std::string& file) {
    // Every symbol resolved now: a missing one is a clear error here, not a crash at its first call.
    m_handle = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!m_handle) m_error = lastError();
}

void* SharedLibrary::symbol(const char* name) {
    if (!m_handle) return nullptr;
    dlerror();
    void* found = dlsym(m_handle, name);
    if (!found) m_error = lastError();
    return found;
}

}  // namespace engine
