/*
 * Reads two environment variables to tell a desktop session; an empty value counts as unset.
 */
#include "engine/render/display.h"

#include <cstdlib>

namespace engine {

namespace {

bool set(const char* name) {
    const char* value = std::getenv(name);
    return value && *value;
}

}  // namespace

bool displayPresent() { return set("DISPLAY") || set("WAYLAND_DISPLAY"); }

}  // namespace engine
