#pragma once

namespace Minigames {

// The pause between a won press-and-hold run's last move and its finish: the player sees the full bar.
inline constexpr float END_ROUTINE_DELAY = 0.5f;

}  // namespace Minigames
