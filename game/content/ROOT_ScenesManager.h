#pragma once

#include <functional>
#include <string>

#include "engine/core/component.h"

namespace Root {

// Loads and unloads the game's scenes and finds the scene a content plays in. So far: the scene of a content.
class ROOT_ScenesManager : public engine::Component {
public:
    // Answers the main spreadsheet's locations sheet: true and the scene when the location number is in it.
    using LocationLookup = std::function<bool(int locationNo, std::string& scene)>;

    // The location scene of a content id; "" when nothing matches.
    std::string GetSceneForContent(const std::string& contentID) const;

    // Where the main spreadsheet's locations are read until the main spreadsheet exists; none: no location.
    static void SetMainLocationLookup(LocationLookup lookup);
};

}  // namespace Root
