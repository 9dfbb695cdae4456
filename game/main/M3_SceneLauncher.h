#pragma once

#include <string>

#include "game/main/ROOT_BaseSceneLauncher.h"

namespace Match3 {

// The harbour scene's launcher: opened on its own, it also names the character the debug start plays
// with, and asks for the briefing when there is no inventory to equip the character from.
class M3_SceneLauncher : public Root::ROOT_BaseSceneLauncher {
public:
    std::string characterID;

    void fields(engine::Fields& f) override;

protected:
    void awake() override;
};

}  // namespace Match3
