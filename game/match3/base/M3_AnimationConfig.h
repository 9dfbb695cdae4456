#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/math.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/data/reflected.h"

namespace engine {
class AudioClip;
class GameObject;
}  // namespace engine

namespace Match3 {

// One animation a duellist plays, with the effects and sound that go with it. The members are set in the
// scene; the properties read them.
class M3_AnimationData : public engine::Reflected {
public:
    std::string nameOfAnimation = "idle";  // the skeletal animation
    float overriddenDuration = 0;          // seconds used instead of the animation's own length; 0: its own
    engine::Ptr<engine::GameObject> additionalEffectTemplate;  // spawned beside the character
    engine::Vector2 additionalEffectSpawnOffset{};
    float additionalEffectDuration = 0;                    // seconds
    engine::Ptr<engine::GameObject> flyingEffectTemplate;  // flies from the character to the target
    engine::Vector2 flyingEffectSpawnOffset{};
    engine::Vector2 flyingEffectHitOffset{};
    float flyingEffectDuration = 0;                     // seconds
    engine::Ptr<engine::GameObject> longlastingEffect;  // stays until stopped
    engine::Vector2 longlastingEffectSpawnOffset{};
    bool moveToEnemy = false;  // the character walks to the enemy for the action
    std::shared_ptr<engine::AudioClip> audioClip;

    const std::string& NameOfAnimation() const { return nameOfAnimation; }
    float OverriddenDuration() const { return overriddenDuration; }
    engine::GameObject* AdditionalEffectTemplate() const { return additionalEffectTemplate.get(); }
    engine::Vector2 AdditionalEffectSpawnOffset() const { return additionalEffectSpawnOffset; }
    float AdditionalEffectDuration() const { return additionalEffectDuration; }
    engine::GameObject* FlyingEffectTemplate() const { return flyingEffectTemplate.get(); }
    engine::Vector2 FlyingEffectSpawnOffset() const { return flyingEffectSpawnOffset; }
    engine::Vector2 FlyingEffectHitOffset() const { return flyingEffectHitOffset; }
    float FlyingEffectDuration() const { return flyingEffectDuration; }
    engine::GameObject* LonglastingEffect() const { return longlastingEffect.get(); }
    engine::Vector2 LongLastingEffectSpawnOffset() const { return longlastingEffectSpawnOffset; }
    bool IsMoveToEnemy() const { return moveToEnemy; }
    const std::shared_ptr<engine::AudioClip>& AudioClip() const { return audioClip; }

    void fields(engine::Fields& f) override;
};

// The animations of one action kind by name, in the order they were added; a serialisable map.
class ActionAnimationDictionary : public engine::Reflected {
public:
    using Entry = std::pair<std::string, M3_AnimationData>;

    // "actionAnimation1" to "actionAnimation10", each with default data.
    ActionAnimationDictionary();

    // The animation under exactly that name, or null.
    const M3_AnimationData* Find(const std::string& name) const;
    M3_AnimationData* Find(const std::string& name);
    const std::vector<Entry>& Entries() const { return _entries; }

    void fields(engine::Fields& f) override;

private:
    std::vector<Entry> _entries;
};

// What the animation queue plays for a duellist and for each of its actions.
class M3_AnimationConfig : public engine::Component {
public:
    // Every animation of one character id.
    class CharacterAnimations : public engine::Reflected {
    public:
        CharacterAnimations() = default;
        explicit CharacterAnimations(std::string id) : characterID(std::move(id)) {}

        std::string characterID;
        M3_AnimationData takingTurn;
        M3_AnimationData waitingOpponentsTurn;
        M3_AnimationData defaultActionAnimation;  // for an action without an entry of its own
        M3_AnimationData moveDamagePieceOnBoard;
        M3_AnimationData takingDamage;
        M3_AnimationData takingFireDamage;
        M3_AnimationData beingFrozen;
        M3_AnimationData defeated;
        M3_AnimationData stayingDefeated;
        M3_AnimationData victorious;
        ActionAnimationDictionary actionSpecificAnimations;

        const std::string& CharacterID() const { return characterID; }
        M3_AnimationData& TakingTurnAnimationName() { return takingTurn; }
        M3_AnimationData& WaitingOpponentsTurnAnimationName() { return waitingOpponentsTurn; }
        M3_AnimationData& DefaultActionAnimationName() { return defaultActionAnimation; }
        M3_AnimationData& MovePieceOnBoardAnimationName() { return moveDamagePieceOnBoard; }
        M3_AnimationData& TakingDamageAnimationName() { return takingDamage; }
        M3_AnimationData& TakingFireDamageAnimationName() { return takingFireDamage; }
        M3_AnimationData& BeingFrozenAnimationName() { return beingFrozen; }
        M3_AnimationData& Defeated() { return defeated; }
        M3_AnimationData& StayingDefeated() { return stayingDefeated; }
        M3_AnimationData& Victorious() { return victorious; }
        ActionAnimationDictionary& ActionSpecificAnimations() { return actionSpecificAnimations; }

        void fields(engine::Fields& f) override;
    };

    // Seven characters, "Erika", "Margie", "Siren", "Markov", "Chen", "William", "Nimue", with default data.
    M3_AnimationConfig();

    std::vector<CharacterAnimations> characterAnimationsList;

    std::vector<CharacterAnimations>& CharactersAnimationsList() { return characterAnimationsList; }
    const std::vector<CharacterAnimations>& CharactersAnimationsList() const { return characterAnimationsList; }

    void fields(engine::Fields& f) override;
};

}  // namespace Match3
