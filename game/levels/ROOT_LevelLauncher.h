#pragma once

#include <string>

#include "engine/core/component.h"

namespace Root {

// Loads and runs one content (a level or a cutscene) and holds its ids. So far: the ids and the
// splitting of a level id.
class ROOT_LevelLauncher : public engine::Component {
public:
    std::string levelID;  // the level being played; empty when none

    // The content now loaded: a level id, or "Intro", "Outro", "Credits".
    const std::string& ContentID() const { return _contentID; }
    // The content load sets it.
    void SetContentID(std::string contentID) { _contentID = std::move(contentID); }
    int LocationNo() const { return _locationNo; }
    // The level number text followed by the level's flags part.
    std::string LevelName() const { return _levelNo + _levelFlags; }

    // Empties the level id, the content id and the flags; location and level numbers become -1.
    void ClearCurrentContentIDs();

    // A whole id of digits, "_", digits and optionally "_" with ASCII letters: the first digit run as a
    // number, the second as text, the flags with their leading "_" (empty when absent). Anything else,
    // a location number beyond int included, gives -1, "" and "".
    virtual void SplitLevelID(const std::string& levelId, int& locationNo, std::string& levelNo,
                              std::string& flags) const;

    bool IsCurrentContentCutscene() const { return IsContentCutscene(_contentID); }
    // Exactly "Intro", "Outro" or "Credits".
    static bool IsContentCutscene(const std::string& contentID);

    void fields(engine::Fields& f) override;

private:
    std::string _contentID;
    int _locationNo = -1;
    std::string _levelNo = "-1";
    std::string _levelFlags;
};

}  // namespace Root
