/*
 * Fills the animation config with its defaults and describes its members to the engine's field
 * system. The data nests: the config lists characters, a character holds its animations, and a
 * dictionary inside it holds the ones for particular actions. The fields methods follow the same
 * nesting.
 */
#include "game/match3/base/M3_AnimationConfig.h"

#include "engine/core/ptr_field.h"
#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "engine/media/audio_clip.h"

namespace Match3 {

ENGINE_REGISTER(Match3, M3_AnimationConfig, engine::Component)

void M3_AnimationData::fields(engine::Fields& f) {
    f("nameOfAnimation", nameOfAnimation)("overriddenDuration", overriddenDuration);
    f("additionalEffectTemplate", additionalEffectTemplate)("additionalEffectSpawnOffset", additionalEffectSpawnOffset)(
        "additionalEffectDuration", additionalEffectDuration);
    f("flyingEffectTemplate", flyingEffectTemplate)("flyingEffectSpawnOffset", flyingEffectSpawnOffset)(
        "flyingEffectHitOffset", flyingEffectHitOffset)("flyingEffectDuration", flyingEffectDuration);
    f("longlastingEffect", longlastingEffect)("longlastingEffectSpawnOffset", longlastingEffectSpawnOffset);
    f("moveToEnemy", moveToEnemy);
    // A clip is kept by name: no clip is written as an empty string, and an empty string is read
    // back as no clip.
    f.property(
        "audioClip", [this] { return audioClip ? audioClip->name() : std::string(); },
        [this](const std::string& clip) { audioClip = clip.empty() ? nullptr : engine::AudioClips::load(clip); });
}

ActionAnimationDictionary::ActionAnimationDictionary() {
    for (int action = 1; action <= 10; ++action)
        _entries.emplace_back("actionAnimation" + std::to_string(action), M3_AnimationData{});
}

// Searches from the front, so the first of two equal names wins. The pointer leads into the vector
// and is invalid once entries are added or replaced.
const M3_AnimationData* ActionAnimationDictionary::Find(const std::string& name) const {
    for (const Entry& entry : _entries) {
        if (entry.first == name) return &entry.second;
    }
    return nullptr;
}

M3_AnimationData* ActionAnimationDictionary::Find(const std::string& name) {
    // Without std::as_const this would call itself without end. Casting const away is allowed
    // because the object here is not const.
    return const_cast<M3_AnimationData*>(std::as_const(*this).Find(name));
}

void ActionAnimationDictionary::fields(engine::Fields& f) { f("entries", _entries); }

void M3_AnimationConfig::CharacterAnimations::fields(engine::Fields& f) {
    f("characterID", characterID)("takingTurn", takingTurn)("waitingOpponentsTurn", waitingOpponentsTurn);
    f("defaultActionAnimation", defaultActionAnimation)("moveDamagePieceOnBoard", moveDamagePieceOnBoard);
    f("takingDamage", takingDamage)("takingFireDamage", takingFireDamage)("beingFrozen", beingFrozen);
    f("defeated", defeated)("stayingDefeated", stayingDefeated)("victorious", victorious);
    f("actionSpecificAnimations", actionSpecificAnimations);
}

M3_AnimationConfig::M3_AnimationConfig() {
    // The names become ids through the explicit constructor, so each character starts with its own
    // ten action entries.
    for (const char* id : {"Erika", "Margie", "Siren", "Markov", "Chen", "William", "Nimue"})
        characterAnimationsList.emplace_back(id);
}

void M3_AnimationConfig::fields(engine::Fields& f) {
    // The base class lists its own members first; leaving this out would drop them.
    engine::Component::fields(f);
    f("characterAnimationsList", characterAnimationsList);
}

}  // namespace Match3
