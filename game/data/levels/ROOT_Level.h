#pragma once

#include <string>
#include <utility>

#include "game/data/levels/ROOT_Episode.h"

namespace Root {

class ROOT_Chapter;

// One level of the story with its place in the hierarchy and the scene of its location.
class ROOT_Level {
public:
    ROOT_Level(std::string id, ROOT_Episode* episode, ROOT_Chapter* chapter)
        : id(std::move(id)), episode(episode), chapter(chapter) {}
    // The episode's chapter.
    ROOT_Level(std::string id, ROOT_Episode* episode) : ROOT_Level(std::move(id), episode, episode->chapter) {}
    ROOT_Level(std::string id, ROOT_Episode* episode, std::string location)
        : ROOT_Level(std::move(id), episode) {
        this->location = std::move(location);
    }

    std::string id;         // the level id
    ROOT_Episode* episode;  // the owning episode
    ROOT_Chapter* chapter;  // the episode's chapter
    std::string location;   // scene of the level's location; "" when none is known
};

}  // namespace Root
