#pragma once

#include "engine/core/component.h"

namespace Root {

// An extra panel shown beside a level's briefing. So far only its object.
class ExternalPanel : public engine::Component {};

}  // namespace Root
