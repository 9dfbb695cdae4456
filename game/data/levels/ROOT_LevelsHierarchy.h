#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/data/levels/ROOT_Chapter.h"
#include "game/data/levels/ROOT_Episode.h"
#include "game/data/levels/ROOT_Level.h"
#include "game/data/levels/ROOT_LevelsPack.h"

namespace Root {

class ROOT_NavbarSheet;

// The story's chapters, episodes, level packs (one per navbar row; a run of consecutive rows of the same
// chapter and episode gives packs 0, 1, ...) and levels, built once from the navbar sheet, in the game's
// level order. Owns every node; nodes point at their parents.
class ROOT_LevelsHierarchy {
public:
    // The scene of a content id's location; "" when none is known.
    using SceneForContent = std::function<std::string(const std::string& contentID)>;
    // Whether the player has unlocked a level.
    using IsLevelUnlocked = std::function<bool(const std::string& levelID)>;

    // Locations come from the scenes manager ("" without one). A navbar row without levels throws
    // std::runtime_error after the error prompt.
    explicit ROOT_LevelsHierarchy(const ROOT_NavbarSheet& navbarSheet);
    ROOT_LevelsHierarchy(const ROOT_NavbarSheet& navbarSheet, const SceneForContent& sceneForContent);

    const std::vector<std::unique_ptr<ROOT_Chapter>>& Chapters() const { return _chapters; }
    const std::vector<std::unique_ptr<ROOT_Episode>>& Episodes() const { return _episodes; }
    const std::vector<std::unique_ptr<ROOT_LevelsPack>>& Packs() const { return _packs; }
    const std::vector<std::unique_ptr<ROOT_Level>>& Levels() const { return _levels; }

    // These four need a non-empty hierarchy; an empty one gives "" or none.
    std::string FirstEpisodeName() const;
    std::string FirstLevelName() const;
    ROOT_Level* FirstLevel() const;
    ROOT_Level* LastLevel() const;

    // Exact, case-sensitive comparison of ids; a repeated id finds its first level.
    bool DoesLevelExist(const std::string& levelID) const;
    ROOT_Level* GetLevelFromId(const std::string& id) const;
    std::optional<std::string> GetLevelLocation(const std::string& levelID) const;
    std::optional<std::string> GetLevelLocation(const ROOT_Level& level) const;

    // The last level in game order whose location is one of the given scenes and which the registered
    // player profile reports as unlocked; none without a profile.
    ROOT_Level* GetLastUnlockedLevelOnLocations(const std::vector<std::string>& locations) const;
    // The same with the unlocked test given.
    ROOT_Level* GetLastUnlockedLevelOnLocations(const std::vector<std::string>& locations,
                                                const IsLevelUnlocked& isLevelUnlocked) const;

private:
    void Add(int rowNumber, const std::string& chapterId, const std::string& episodeId, size_t packIndex,
             const std::string& levelId, const SceneForContent& sceneForContent);
    ROOT_Chapter& FindOrAddChapter(const std::string& chapterId);
    ROOT_Episode& FindOrAddEpisode(ROOT_Chapter& chapter, const std::string& episodeId);

    std::vector<std::unique_ptr<ROOT_Chapter>> _chapters;
    std::vector<std::unique_ptr<ROOT_Episode>> _episodes;
    std::vector<std::unique_ptr<ROOT_LevelsPack>> _packs;
    std::vector<std::unique_ptr<ROOT_Level>> _levels;
};

}  // namespace Root
