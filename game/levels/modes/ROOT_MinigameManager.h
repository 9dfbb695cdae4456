#pragma once

#include <map>
#include <set>
#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace Root {

class ROOT_Minigame;

// The minigames of the loaded level by object name: gathered for every level, the hidden ones hidden
// until they start; timelines look minigames up here.
class ROOT_MinigameManager : public engine::Component {
public:
    std::map<std::string, engine::Ptr<ROOT_Minigame>> minigames;

    // Gathers the minigames of the loaded level scenes, inactive ones too; the level's init state calls it.
    void Init();
    // The live minigame registered under that object name.
    bool TryGetMinigame(const std::string& name, ROOT_Minigame*& minigame) const;

private:
    void Register(ROOT_Minigame& minigame);
    void CheckTutorialData(const ROOT_Minigame& minigame);

    // Every level start checks again: each gap is said once.
    std::set<std::string> _reportedTutorialGaps;
};

}  // namespace Root
