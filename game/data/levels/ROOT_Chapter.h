#pragma once

#include <string>
#include <utility>
#include <vector>

namespace Root {

class ROOT_Episode;

// A chapter of the story: its episodes in order of first appearance in the navbar sheet.
class ROOT_Chapter {
public:
    explicit ROOT_Chapter(std::string id) : id(std::move(id)) {}

    std::string id;
    std::vector<ROOT_Episode*> episodes;  // owned by the level hierarchy
};

}  // namespace Root
