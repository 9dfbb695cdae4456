#pragma once

#include "engine/core/component.h"

namespace Root {

// Shows the summary popup after a level.
class ROOT_SummaryManager : public engine::Component {};

}  // namespace Root
