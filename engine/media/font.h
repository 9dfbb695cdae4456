#pragma once

#include <string>

#include "engine/core/object.h"

namespace engine {

// A font asset: labels name their font, so the asset is its name (a ".font" file of that name).
class Font : public Object {
public:
    explicit Font(std::string name) : Object(std::move(name)) {}
};

}  // namespace engine
