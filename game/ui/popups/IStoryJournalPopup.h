#pragma once

#include <string>

namespace Root {

// What the menus below the story use of the story journal: opening it on an episode (empty: every level).
// ROOT_COMMON_StoryJournalPopup implements it.
class IStoryJournalPopup {
public:
    virtual void Open(const std::string& episodeId) = 0;

protected:
    ~IStoryJournalPopup() = default;
};

}  // namespace Root
