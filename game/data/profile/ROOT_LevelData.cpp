/*
 * Lists the members of a level's record with the names they are saved under, so the framework can
 * read and write them in one pass. A member added to the class also needs an entry here.
 */
#include "game/data/profile/ROOT_LevelData.h"

#include "engine/data/fields.h"
#include "engine/data/type_registry.h"

namespace Root {

void ROOT_LevelData::fields(engine::Fields& f) {
    f("bestScore", bestScore)("stars", stars)("diamond", diamond)("completed", completed)("unlocked", unlocked)(
        "unlockedByDebug", unlockedByDebug)("unlockAnimationPlayed", unlockAnimationPlayed)(
        "introWatched", introWatched)("outroWatched", outroWatched)("levelType", levelType)(
        "lastPlayedDate", lastPlayedDate)("todaysPlaysCount", todaysPlaysCount)(
        "isLevelUnlockedByKey", isLevelUnlockedByKey)("gatheredRewards", gatheredRewards);
}

ENGINE_REGISTER(Root, ROOT_LevelData, engine::Reflected)

}  // namespace Root
