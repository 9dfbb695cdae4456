#pragma once

#include <memory>

#include "game/ui/manager/ROOT_UIConfig.h"

namespace Root {

class UILocationConfig;

// How skinnable controls find their skins: through the UI manager (its skin manager), the location skin
// before the game skin. Everything reads as none without a UI manager or a skin manager.
class UISkins {
public:
    static ROOT_UIConfig* GameSkin();
    static UILocationConfig* LocationSkin();
    // The UI manager exists and has been initialised.
    static bool UIInitialized();

    // The record a control of this type shows: the location skin's when it holds one, else the game
    // skin's; none when neither does. Never creates a record.
    template <class Record, class Key>
    static std::shared_ptr<Record> Find(std::shared_ptr<Record> (ROOT_UIConfig::*getter)(Key, bool), Key type) {
        if (ROOT_UIConfig* location = LocationSkinConfig()) {
            if (auto record = (location->*getter)(type, false)) return record;
        }
        ROOT_UIConfig* game = GameSkin();
        return game ? (game->*getter)(type, false) : nullptr;
    }

private:
    static ROOT_UIConfig* LocationSkinConfig();
};

}  // namespace Root
