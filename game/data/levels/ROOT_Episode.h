#pragma once

#include <set>
#include <string>
#include <utility>
#include <vector>

namespace Root {

class ROOT_Chapter;
class ROOT_Level;
class ROOT_LevelsPack;

// An episode of one chapter: its levels in game order, its packs by pack index and the scenes its
// levels play in. Episodes of the same id in two chapters are different episodes.
class ROOT_Episode {
public:
    ROOT_Episode(std::string id, ROOT_Chapter* chapter) : id(std::move(id)), chapter(chapter) {}

    std::string id;
    ROOT_Chapter* chapter;                 // the owning chapter
    std::vector<ROOT_Level*> levels;       // owned by the level hierarchy
    std::vector<ROOT_LevelsPack*> packs;   // packs[i] is the pack of index i
    std::set<std::string> usedLocations;   // scene names of its levels' locations ("" for an unknown one)
};

}  // namespace Root
