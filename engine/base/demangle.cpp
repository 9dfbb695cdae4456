/*
 * Turns a compiler's type name into readable text through the C++ ABI runtime, whose malloc'ed
 * buffer is copied before std::free releases it.
 */
#include "engine/base/demangle.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace engine {

std::string demangle(const char* name) {
    int status = 0;
    const std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(name, nullptr, nullptr, &status),
                                                          std::free);
    return status == 0 && readable ? std::string(readable.get()) : std::string(name);
}

}  // namespace engine
