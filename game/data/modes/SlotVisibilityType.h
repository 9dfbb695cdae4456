#pragma once

namespace Root {

// Which hand an equipment slot is.
enum class SlotVisibilityType { INVISIBLE = 0, LEFT_HAND = 1, RIGHT_HAND = 2 };

}  // namespace Root
