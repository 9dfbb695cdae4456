/*
 * Registers ClipSet and turns its clip list into a map that GetAudio searches; Init must run first
 * and again after clips changes, as the map is not updated otherwise.
 */
#include "game/core/config/ClipSet.h"

#include "engine/data/fields.h"
#include "engine/data/type_registry.h"

namespace Root {

ENGINE_REGISTER(Root, ClipSet, engine::Component)

void ClipSet::fields(engine::Fields& f) { f("clips", clips)("_actorName", _actorName); }

void ClipSet::Init() {
    _clipsDictionary.clear();
    for (const std::string& clip : clips) {
        if (!clip.empty()) _clipsDictionary.insert_or_assign(clip, clip);
    }
}

std::string ClipSet::GetAudio(const std::string& animationName, const std::string& actorName) const {
    // Actor "Cat" and animation "Jump" look up "Cat_Jump"; _actorName plays no part.
    const std::string key = actorName.empty() ? animationName : actorName + "_" + animationName;
    auto found = _clipsDictionary.find(key);
    return found == _clipsDictionary.end() ? std::string() : found->second;
}

}  // namespace Root
