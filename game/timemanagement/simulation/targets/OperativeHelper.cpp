/*
 * Maps a helper's actor name and its two animation names to named data fields, so these strings
 * must match the data.
 */
#include "game/timemanagement/simulation/targets/OperativeHelper.h"

#include "engine/data/fields.h"

namespace TimeManagement {

void OperativeHelper::fields(engine::Fields& f) {
    f("actorName", actorName)("interactionAnimation", interactionAnimation)("postInteractionAnimation",
                                                                            postInteractionAnimation);
}

}  // namespace TimeManagement
