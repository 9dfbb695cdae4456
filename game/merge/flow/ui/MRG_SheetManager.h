#pragma once

#include "engine/core/component.h"

namespace Merge {

// The merge scene's sheet manager: it has no behaviour; the mode's registry finds it.
class MRG_SheetManager : public engine::Component {};

}  // namespace Merge
