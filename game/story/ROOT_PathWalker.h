#pragma once

#include "engine/core/component.h"

namespace Root {

// Walks its object along the movement graph. So far only its object, which the event log names.
class ROOT_PathWalker : public engine::Component {};

}  // namespace Root
