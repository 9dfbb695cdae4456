#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/match3/duel/spells/M3_SpellAction.h"

// Every kind of spell effect the spells factory makes, and the dispersion kind it does not. The foe is
// the caster's opponent; damage always reaches it through TakeDamage with the kind's source tags.
namespace Match3 {

// Heals the caster by an amount, or by a percentage of its maximum health when the argument has "%".
class M3_HealSpellAction final : public M3_SpellAction {
public:
    void InvokeMainAction(M3_Character& castingCharacter, SpendMana spendMana) override;
    M3_SpellPriority GetSpellPriority(const M3_Character& castingCharacter) const override;
    void InitArgs(const std::vector<std::string>& args) override;

private:
    int32_t HealAmount(const M3_Character& castingCharacter) const;

    int32_t _amount = 30;
    bool _isPercent = false;
};

// Damages the foe by an amount, or by a percentage of the foe's maximum health when the argument has "%".
class M3_DamageSpellAction final : public M3_SpellAction {
public:
    void InvokeMainAction(M3_Character& castingCharacter, SpendMana spendMana) override;
    M3_SpellPriority GetSpellPriority(const M3_Character& castingCharacter) const override;
    void InitArgs(const std::vector<std::string>& args) override;
    void InitTags(const std::vector<std::string>& tags) override { InitSourceTags(tags); }

private:
    int32_t DamageAmount(const M3_Character& foe) const;

    int32_t _amount = 10;
    bool _isPercent = true;
};

// On the caster's own turn, destroys every piece of the board's next kind.
class M3_DestroyTokenSpellAction final : public M3_SpellAction {
public:
    void InvokeMainAction(M3_Character& castingCharacter, SpendMana spendMana) override;
    M3_SpellPriority GetSpellPriority(const M3_Character& castingCharacter) const override;
    bool IsChangingBoardState() const override { return true; }
};

// Fills the foe's ice meter.
class M3_FreezeSpellAction final : public M3_SpellAction {
public:
    void InvokeMainAction(M3_Character& castingCharacter, SpendMana spendMana) override;
    M3_SpellPriority GetSpellPriority(const M3_Character& castingCharacter) const override;
    void InitArgs(const std::vector<std::string>& args) override;

private:
    int32_t _freezeAmount = 10;
};

// Takes a percentage of each listed mana's maximum from the foe.
class M3_DestroyManaSpellAction final : public M3_SpellAction {
public:
    void InvokeMainAction(M3_Character& castingCharacter, SpendMana spendMana) override;
    M3_SpellPriority GetSpellPriority(const M3_Character& castingCharacter) const override;
    void InitArgs(const std::vector<std::string>& args) override;
    void InitTags(const std::vector<std::string>& tags) override { InitManaTypeTags(tags); }

private:
    uint32_t _percentage = 10;
};

// Multiplies the caster's gain of the listed manas for some turns.
class M3_IncreaseManaSpellAction final : public M3_SpellAction {
public:
    void InvokeMainAction(M3_Character& castingCharacter, SpendMana spendMana) override;
    M3_SpellPriority GetSpellPriority(const M3_Character& castingCharacter) const override;
    void InitArgs(const std::vector<std::string>& args) override;
    void InitTags(const std::vector<std::string>& tags) override { InitManaTypeTags(tags); }

private:
    float _factor = 2.f;
    int32_t _duration = 3;
};

// Damages the foe by a percentage of its maximum health and heals the caster by the same figure.
class M3_ReplaceHPSpellAction final : public M3_SpellAction {
public:
    void InvokeMainAction(M3_Character& castingCharacter, SpendMana spendMana) override;
    M3_SpellPriority GetSpellPriority(const M3_Character& castingCharacter) const override;
    void InitArgs(const std::vector<std::string>& args) override;
    void InitTags(const std::vector<std::string>& tags) override { InitSourceTags(tags); }

private:
    int32_t _percentage = 10;
};

// Blocks a percentage of the caster's incoming damage of the listed sources for some turns.
class M3_DefenseSpellAction final : public M3_SpellAction {
public:
    void InvokeMainAction(M3_Character& castingCharacter, SpendMana spendMana) override;
    M3_SpellPriority GetSpellPriority(const M3_Character& castingCharacter) const override;
    void InitArgs(const std::vector<std::string>& args) override;
    void InitTags(const std::vector<std::string>& tags) override { InitSourceTags(tags); }

private:
    float _factor = 0.5f;
    int32_t _duration = 3;
};

// Turns every piece of a picked kind into the kind the first tag names.
class M3_SwitchTokenType final : public M3_SpellActionWithNodeSelection {
public:
    M3_SpellPriority GetSpellPriority(const M3_Character& castingCharacter) const override;
    bool IsChangingBoardState() const override { return true; }
    void InitTags(const std::vector<std::string>& tags) override;
    void InvokeSpellWithNodeSelected(M3_NodeTypeEnum nodeType, SpendMana spendMana) override;
    // The most frequent of the seven common kinds other than the target; a tie goes to the later kind.
    void AISelectNode(const M3_Character& castingCharacter, const InvokeWithNode& invokeSpell) override;

private:
    M3_NodeTypeEnum _nodeTypeToChangeTo = M3_NodeTypeEnum::None;
};

// Damages the foe by a percentage of its maximum health and fills its fire meter.
class M3_BurnDamageSpellAction final : public M3_SpellAction {
public:
    void InvokeMainAction(M3_Character& castingCharacter, SpendMana spendMana) override;
    M3_SpellPriority GetSpellPriority(const M3_Character& castingCharacter) const override;
    void InitArgs(const std::vector<std::string>& args) override;
    void InitTags(const std::vector<std::string>& tags) override { InitSourceTags(tags); }

private:
    int32_t _percentage = 10;
    int32_t _fireAmount = 25;
};

// Damages the foe by a percentage of its maximum health and fills its ice meter.
class M3_FrostDamageSpellAction final : public M3_SpellAction {
public:
    void InvokeMainAction(M3_Character& castingCharacter, SpendMana spendMana) override;
    M3_SpellPriority GetSpellPriority(const M3_Character& castingCharacter) const override;
    void InitArgs(const std::vector<std::string>& args) override;
    void InitTags(const std::vector<std::string>& tags) override { InitSourceTags(tags); }

private:
    int32_t _percentage = 10;
    int32_t _freezeAmount = 25;
};

// Raises the caster's outgoing damage of the listed sources by a percentage for some turns.
class M3_IncreaseDamageSpellAction final : public M3_SpellAction {
public:
    void InvokeMainAction(M3_Character& castingCharacter, SpendMana spendMana) override;
    M3_SpellPriority GetSpellPriority(const M3_Character& castingCharacter) const override;
    void InitArgs(const std::vector<std::string>& args) override;
    void InitTags(const std::vector<std::string>& tags) override { InitSourceTags(tags); }

private:
    float _factor = 1.3f;
    int32_t _duration = 3;
};

// Moves a percentage of each listed mana's maximum from the foe to the caster, at most what the foe has.
class M3_ReplaceManaSpellAction final : public M3_SpellAction {
public:
    void InvokeMainAction(M3_Character& castingCharacter, SpendMana spendMana) override;
    M3_SpellPriority GetSpellPriority(const M3_Character& castingCharacter) const override;
    void InitArgs(const std::vector<std::string>& args) override;
    void InitTags(const std::vector<std::string>& tags) override { InitManaTypeTags(tags); }

private:
    uint32_t _percentage = 40;  // 0..100
};

// Empties the board at once and refills it.
class M3_ResetBoardSpellAction final : public M3_SpellAction {
public:
    void InvokeMainAction(M3_Character& castingCharacter, SpendMana spendMana) override;
    M3_SpellPriority GetSpellPriority(const M3_Character& castingCharacter) const override;
    bool IsChangingBoardState() const override { return true; }
};

// Ends every damage modifier and temporary effect of the foe. No sheet type makes it.
class M3_DisperseSpellAction final : public M3_SpellAction {
public:
    void InvokeMainAction(M3_Character& castingCharacter, SpendMana spendMana) override;
    M3_SpellPriority GetSpellPriority(const M3_Character& castingCharacter) const override;
};

}  // namespace Match3
