#pragma once

#include <map>
#include <optional>
#include <string>

namespace Root {

// Remembers, per actor name, an attachment to apply when that actor is next initialised.
// A plain object the registry creates on first use.
class ROOT_ActorStateManager {
public:
    // Actor name to attachment name; absent until Init.
    std::optional<std::map<std::string, std::string>> actorsAttachments;

    // Starts a new empty map.
    void Init();
};

}  // namespace Root
