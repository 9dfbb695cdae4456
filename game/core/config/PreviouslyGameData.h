#pragma once

#include <string>

#include "engine/data/fields.h"

namespace Root {

// The player's previous game of the same publisher: store ids, a description and an icon. Nothing in
// the game reads it yet.
class PreviouslyGameData : public engine::Reflected {
public:
    const std::string& AndroidGameStoreID() const { return _androidGameStoreID; }
    void SetAndroidGameStoreID(std::string value) { _androidGameStoreID = std::move(value); }
    const std::string& IosGameStoreID() const { return _iosGameStoreID; }
    void SetIosGameStoreID(std::string value) { _iosGameStoreID = std::move(value); }
    const std::string& DisplayDescription() const { return _displayDescription; }
    void SetDisplayDescription(std::string value) { _displayDescription = std::move(value); }
    // Sprite name until the engine has sprites.
    const std::string& Icon() const { return _icon; }
    void SetIcon(std::string value) { _icon = std::move(value); }

    void fields(engine::Fields& f) override {
        f("_androidGameStoreID", _androidGameStoreID)("_iosGameStoreID", _iosGameStoreID)(
            "_displayDescription", _displayDescription)("_icon", _icon);
    }

private:
    std::string _androidGameStoreID;
    std::string _iosGameStoreID;
    std::string _displayDescription;
    std::string _icon;
};

}  // namespace Root
