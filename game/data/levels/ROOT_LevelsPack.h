#pragma once

#include <vector>

namespace Root {

class ROOT_Episode;
class ROOT_Level;

// One navbar page of an episode: the levels shown together on the map.
class ROOT_LevelsPack {
public:
    ROOT_LevelsPack(int id, ROOT_Episode* episode) : ID(id), Episode(episode) {}

    int ID;                           // sheet row number of the navbar row that created the pack
    ROOT_Episode* Episode;            // the episode the pack belongs to
    std::vector<ROOT_Level*> Levels;  // owned by the level hierarchy, in order
};

}  // namespace Root
