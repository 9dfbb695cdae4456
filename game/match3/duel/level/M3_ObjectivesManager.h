#pragma once

#include "engine/core/component.h"

namespace Match3 {

// The locator's handle on the duel's side objectives; the objectives themselves count on their own.
class M3_ObjectivesManager : public engine::Component {};

}  // namespace Match3
