/*
 * Keeps a list of named pictures and hands one out by name, or null when no entry matches. Scene
 * data fills the list through the fields methods.
 */
#include "game/story/actors/SpeechVisualizer.h"

#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "engine/media/sprite.h"

namespace Root {

ENGINE_REGISTER(Root, SpeechVisualizer, engine::Component)

void SpeechVisualizer::SpeechVisuals::fields(engine::Fields& f) {
    f("name", name);
    // Scene data names the picture; an unknown name leaves none.
    f.property(
        "sprite", [this] { return sprite ? sprite->name() : std::string(); },
        [this](const std::string& spriteName) {
            sprite = spriteName.empty() ? nullptr : engine::Sprites::find(spriteName);
        });
}

void SpeechVisualizer::fields(engine::Fields& f) { f("speechVisuals", speechVisuals); }

// A matching entry whose sprite is null also gives null; the scan does not go on to a later
// duplicate.
std::shared_ptr<engine::Sprite> SpeechVisualizer::GetSpeechVisualSprite(const std::string& speechVisualName) const {
    for (const SpeechVisuals& visuals : speechVisuals) {
        if (visuals.name == speechVisualName) return visuals.sprite;
    }
    return nullptr;
}

}  // namespace Root
