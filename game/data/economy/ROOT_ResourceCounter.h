#pragma once

#include "engine/core/component.h"

namespace Root {

// The on-screen counter of one resource. So far only its object, which resource looks use as a template.
class ROOT_ResourceCounter : public engine::Component {};

}  // namespace Root
