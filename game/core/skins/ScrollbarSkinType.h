/*
 * Numbers the scroll bar skins and pairs each with its text name; a value-initialised variable
 * reads as none.
 */
#pragma once

#include <cstdint>

#include "engine/data/enums.h"

namespace Root {

// The skins of scroll bars.
enum class ScrollbarSkinType : std::int32_t {
    none = 0,
    journal = 1,
    previously = 2,
};

ENGINE_ENUM(ScrollbarSkinType,
            {"none", ScrollbarSkinType::none},
            {"journal", ScrollbarSkinType::journal},
            {"previously", ScrollbarSkinType::previously})

}  // namespace Root
