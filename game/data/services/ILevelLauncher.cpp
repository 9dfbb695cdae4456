/*
 * Tells cutscene ids from level ids by exact, case-sensitive comparison: "intro" does not match.
 */
#include "game/data/services/ILevelLauncher.h"

namespace Root {

bool ILevelLauncher::IsContentCutscene(const std::string& contentID) {
    return contentID == "Intro" || contentID == "Outro" || contentID == "Credits";
}

}  // namespace Root
