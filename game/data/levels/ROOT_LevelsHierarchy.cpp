/*
 * Builds the tree of chapters, episodes, packs and levels from the navbar pages, then answers
 * lookups on it. The constructor walks the pages in sheet order, works out each page's pack index
 * and hands every level to Add, which creates the parents it lacks. The flat list of levels keeps
 * that sheet order, and the first, last and unlocked queries rely on it. Nodes link to one another
 * by raw pointers into the owning lists, so they are valid only while the hierarchy lives.
 */
#include "game/data/levels/ROOT_LevelsHierarchy.h"

#include <algorithm>
#include <utility>

#include "game/core/debug/ROOT_DebugManager.h"
#include "game/core/managers/Managers.h"
#include "game/data/levels/ROOT_NavbarSheet.h"
#include "game/data/profile/ROOT_PlayerProfile.h"
#include "game/data/services/IContentScenes.h"

namespace Root {

namespace {

template <class T>
T* firstOf(const std::vector<std::unique_ptr<T>>& nodes) {
    return nodes.empty() ? nullptr : nodes.front().get();
}

}  // namespace

ROOT_LevelsHierarchy::ROOT_LevelsHierarchy(const ROOT_NavbarSheet& navbarSheet)
    : ROOT_LevelsHierarchy(navbarSheet, IContentScenes::SceneForContent) {}

// The previous chapter and episode start as no value, so a first row with an empty chapter and episode
// starts pack 0 like any other.
ROOT_LevelsHierarchy::ROOT_LevelsHierarchy(const ROOT_NavbarSheet& navbarSheet,
                                           const SceneForContent& sceneForContent) {
    std::optional<std::string> previousChapter;
    std::optional<std::string> previousEpisode;
    size_t packIndex = 0;
    for (const NavbarSheetData& page : navbarSheet.Rows()) {
        // Pages c1/e1, c1/e1, c1/e2, c1/e1 get the indices 0, 1, 0, 0, and the last one adds its
        // levels to the first pack of c1/e1.
        if (page.chapter == previousChapter && page.episode == previousEpisode) {
            ++packIndex;
        } else {
            previousChapter = page.chapter;
            previousEpisode = page.episode;
            packIndex = 0;
        }
        if (page.levels.empty()) {
            // The throw matters to Add: an empty page would raise the index without creating a
            // pack, and the next page of the run would then index past the end of packs.
            ROOT_DebugManager::ErrorPrompt(
                "Navbar page at row: " + std::to_string(page.rowNumber) + " has no levels! This is not allowed!", true);
        }
        for (const std::string& levelId : page.levels) {
            Add(page.rowNumber, page.chapter, page.episode, packIndex, levelId, sceneForContent);
        }
    }
    // Runs once every level has its location. The set folds levels that share a scene into one
    // entry.
    for (const auto& level : _levels) level->episode->usedLocations.insert(level->location);
}

void ROOT_LevelsHierarchy::Add(int rowNumber, const std::string& chapterId, const std::string& episodeId,
                               size_t packIndex, const std::string& levelId, const SceneForContent& sceneForContent) {
    ROOT_Chapter& chapter = FindOrAddChapter(chapterId);
    ROOT_Episode& episode = FindOrAddEpisode(chapter, episodeId);
    // Each node has its own allocation, so the pointers handed out here stay valid when the owning
    // vector grows.
    ROOT_Level& level = *_levels.emplace_back(std::make_unique<ROOT_Level>(levelId, &episode, &chapter));
    episode.levels.push_back(&level);
    level.location = sceneForContent(levelId);
    // A later run of the same episode starts again at index 0 and fills the packs it already has.
    if (episode.packs.size() < packIndex + 1) {
        // One push is enough: a run starts at 0 and rises by one per page, and each page has a
        // level, so packs is at most one short. A pack that is filled again keeps the row number
        // it was created with.
        episode.packs.push_back(_packs.emplace_back(std::make_unique<ROOT_LevelsPack>(rowNumber, &episode)).get());
    }
    episode.packs[packIndex]->Levels.push_back(&level);
}

ROOT_Chapter& ROOT_LevelsHierarchy::FindOrAddChapter(const std::string& chapterId) {
    const auto found = std::find_if(_chapters.begin(), _chapters.end(),
                                    [&chapterId](const auto& chapter) { return chapter->id == chapterId; });
    if (found != _chapters.end()) return **found;
    return *_chapters.emplace_back(std::make_unique<ROOT_Chapter>(chapterId));
}

ROOT_Episode& ROOT_LevelsHierarchy::FindOrAddEpisode(ROOT_Chapter& chapter, const std::string& episodeId) {
    // Searches this chapter only, so the same episode id under another chapter gets a node of its
    // own.
    const auto found = std::find_if(chapter.episodes.begin(), chapter.episodes.end(),
                                    [&episodeId](const ROOT_Episode* episode) { return episode->id == episodeId; });
    if (found != chapter.episodes.end()) return **found;
    ROOT_Episode& episode = *_episodes.emplace_back(std::make_unique<ROOT_Episode>(episodeId, &chapter));
    chapter.episodes.push_back(&episode);
    return episode;
}

std::string ROOT_LevelsHierarchy::FirstEpisodeName() const {
    const ROOT_Episode* episode = firstOf(_episodes);
    return episode ? episode->id : "";
}

std::string ROOT_LevelsHierarchy::FirstLevelName() const {
    const ROOT_Level* level = FirstLevel();
    return level ? level->id : "";
}

ROOT_Level* ROOT_LevelsHierarchy::FirstLevel() const { return firstOf(_levels); }

ROOT_Level* ROOT_LevelsHierarchy::LastLevel() const { return _levels.empty() ? nullptr : _levels.back().get(); }

bool ROOT_LevelsHierarchy::DoesLevelExist(const std::string& levelID) const { return GetLevelFromId(levelID); }

ROOT_Level* ROOT_LevelsHierarchy::GetLevelFromId(const std::string& id) const {
    const auto found =
        std::find_if(_levels.begin(), _levels.end(), [&id](const auto& level) { return level->id == id; });
    return found == _levels.end() ? nullptr : found->get();
}

std::optional<std::string> ROOT_LevelsHierarchy::GetLevelLocation(const std::string& levelID) const {
    const ROOT_Level* level = GetLevelFromId(levelID);
    // No value means an unknown level, while an empty string means a level whose scene is not
    // known.
    if (!level) return std::nullopt;
    return level->location;
}

std::optional<std::string> ROOT_LevelsHierarchy::GetLevelLocation(const ROOT_Level& level) const {
    // Goes by id and not by level.location, so a level from outside this hierarchy gives the scene
    // stored here for its id, or none.
    return GetLevelLocation(level.id);
}

ROOT_Level* ROOT_LevelsHierarchy::GetLastUnlockedLevelOnLocations(const std::vector<std::string>& locations) const {
    const ROOT_PlayerProfile* profile = Managers::PlayerProfile();
    if (!profile) return nullptr;
    // The profile pointer is captured for the length of this call only.
    return GetLastUnlockedLevelOnLocations(
        locations, [profile](const std::string& levelID) { return profile->IsLevelUnlocked(levelID); });
}

ROOT_Level* ROOT_LevelsHierarchy::GetLastUnlockedLevelOnLocations(const std::vector<std::string>& locations,
                                                                  const IsLevelUnlocked& isLevelUnlocked) const {
    // Walks backwards, so the first hit is the last level in game order. The location is tested
    // first, which spares the unlocked test for levels elsewhere; an empty list of locations finds
    // nothing.
    for (auto level = _levels.rbegin(); level != _levels.rend(); ++level) {
        const bool onLocation = std::find(locations.begin(), locations.end(), (*level)->location) != locations.end();
        if (onLocation && isLevelUnlocked((*level)->id)) return level->get();
    }
    return nullptr;
}

}  // namespace Root
