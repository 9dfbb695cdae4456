#pragma once

#include "engine/core/component.h"

namespace Root {

// Reads files of the shipped-files folder.
class ROOT_StreamingAssetsManager : public engine::Component {};

}  // namespace Root
