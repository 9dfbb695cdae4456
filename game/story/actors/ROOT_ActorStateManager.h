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
    bool ActorContainsAnimationAttachment(const std::string& actorName) const;
    // Replaces an earlier entry of the actor.
    void AddActorsAttachment(const std::string& actorName, const std::string& attachment);
    // Logs an error for an actor that has no entry.
    void RemoveActorsAttachment(const std::string& actorName);
    // Empty when the actor has no entry.
    std::string GetActorsAnimationAttachment(const std::string& actorName) const;
};

}  // namespace Root
