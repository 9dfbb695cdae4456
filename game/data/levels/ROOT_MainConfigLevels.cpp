// The main configuration's checks against the level hierarchy, defined beside the hierarchy they read.
#include <algorithm>
#include <string>

#include "game/core/config/ROOT_MainConfig.h"
#include "game/core/managers/IMainManagerServices.h"
#include "game/core/managers/Managers.h"
#include "game/data/levels/ROOT_Chapter.h"
#include "game/data/levels/ROOT_Episode.h"
#include "game/data/levels/ROOT_LevelsHierarchy.h"

namespace Root {

namespace {

// Fetched anew on each call and null when there are no main manager services, so callers test it
// before use.
const ROOT_LevelsHierarchy* MainLevelsHierarchy() {
    const IMainManagerServices* main = Managers::MainManagerServices();
    return main ? main->LevelsHierarchy() : nullptr;
}

// Works on lists of pointers to nodes with an id; the match is exact, and an empty list gives
// false.
template <class Entries>
bool HasId(const Entries& entries, const std::string& id) {
    return std::any_of(entries.begin(), entries.end(), [&](const auto& entry) { return entry->id == id; });
}

}  // namespace

bool ROOT_MainConfig::EpisodeExists(const std::string& episodeID) const {
    const ROOT_LevelsHierarchy* hierarchy = MainLevelsHierarchy();
    // False also when there is no hierarchy yet, so it does not prove the id wrong. An episode of
    // any chapter counts.
    return hierarchy && HasId(hierarchy->Episodes(), episodeID);
}

bool ROOT_MainConfig::ChapterExists(const std::string& chapterID) {
    const ROOT_LevelsHierarchy* hierarchy = MainLevelsHierarchy();
    return hierarchy && HasId(hierarchy->Chapters(), chapterID);
}

}  // namespace Root
