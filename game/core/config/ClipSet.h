#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/component.h"

namespace Root {

// Sounds of animations by animation name, optionally per actor. Clips are clip names until the engine
// has audio clips; "" is none.
class ClipSet : public engine::Component {
public:
    std::vector<std::string> clips;
    std::string _actorName;

    void fields(engine::Fields& f) override;

    // Builds the lookup anew from clips; a later clip of the same name replaces an earlier one.
    virtual void Init();
    // The clip under actorName + "_" + animationName, or under animationName without an actor.
    std::string GetAudio(const std::string& animationName, const std::string& actorName) const;

private:
    std::map<std::string, std::string> _clipsDictionary;
};

}  // namespace Root
