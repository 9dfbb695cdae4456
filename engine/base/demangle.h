#pragma once

#include <string>

namespace engine {

// The readable form of a compiler type name (typeid(x).name()): "Root::MapState"; the name as given when
// it cannot be demangled.
std::string demangle(const char* name);

}  // namespace engine
