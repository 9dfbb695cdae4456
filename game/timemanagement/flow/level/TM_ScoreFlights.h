#pragma once

#include "engine/base/math.h"

namespace Root {
class ROOT_ScoreBased_HUD;
}

namespace TimeManagement {

// The score's rewards on their way to the HUD, on the UI manager's flying canvas: a coin flies to the end
// of the progress bar, a star to its place on the HUD, where it shows once it lands.
namespace TM_ScoreFlights {

// From a world point; nothing flies without a flying canvas.
void FlyCoin(Root::ROOT_ScoreBased_HUD& hud, engine::Vector3 from);
// Star 1 to 3 flies from the world's origin and shows on landing (a later one flies to the origin and
// shows nothing). Without a flying canvas the star shows at once.
void FlyStar(Root::ROOT_ScoreBased_HUD& hud, int starNumber);

}  // namespace TM_ScoreFlights

}  // namespace TimeManagement
