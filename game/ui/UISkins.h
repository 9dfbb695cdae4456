#pragma once

#include <memory>

#include "game/core/ROOT_UIConfig.h"

namespace Root {

class UILocationConfig;

// The game skin and the current location's skin that skinnable controls take their records from.
// Held here until the UI manager carries them as its GameSkin and LocationSkin; each reads as none
// once its component is destroyed.
class UISkins {
public:
    static ROOT_UIConfig* GameSkin();
    static void SetGameSkin(ROOT_UIConfig* skin);
    static UILocationConfig* LocationSkin();
    static void SetLocationSkin(UILocationConfig* skin);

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
