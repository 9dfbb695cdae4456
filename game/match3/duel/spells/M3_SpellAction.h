#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/match3/base/M3_NodeTypeEnum.h"
#include "game/match3/duel/characters/M3_Character.h"

namespace Match3 {

// How the computer rates a spell: the higher priority wins, the tie-break decides between equal ones.
struct M3_SpellPriority {
    int32_t Priority = 0;
    int32_t TieBreak = 0;

    friend bool operator==(const M3_SpellPriority&, const M3_SpellPriority&) = default;
};

// The effect of one spell, made by the spells factory from the row's spell type. It reads the row's
// arguments and tags once; an argument or tag that does not read is reported against the spell's row
// and the kind keeps its default. Owned by its spell.
class M3_SpellAction : public std::enable_shared_from_this<M3_SpellAction> {
public:
    // Spends the caster's mana for an active cast; none for a passive one.
    using SpendMana = std::function<void()>;

    std::string SpellID;               // the owning spell's id: its row in the Spells sheet
    bool IsPassiveSpell = false;       // a passive spell's durations are -1: the whole battle
    std::string SheetName = "Spells";  // where the row is, for messages

    virtual ~M3_SpellAction() = default;

    // InitArgs, then InitTags.
    void Init(const std::vector<std::string>& args, const std::vector<std::string>& tags);

    // The effect; every kind runs spendMana itself, after the effect, when there was one.
    virtual void InvokeMainAction(M3_Character& castingCharacter, SpendMana spendMana) = 0;
    virtual M3_SpellPriority GetSpellPriority(const M3_Character& castingCharacter) const = 0;
    virtual bool IsChangingBoardState() const { return false; }

    virtual void InitArgs(const std::vector<std::string>& args);
    // The kind's tag reader; most kinds read none.
    virtual void InitTags(const std::vector<std::string>& tags);
    // Each text an M3_SourceTag name (any case) or number, kept once.
    void InitSourceTags(const std::vector<std::string>& tags);
    // Each text an M3_ManaType name (any case) or number, kept once.
    void InitManaTypeTags(const std::vector<std::string>& tags);

    const std::vector<M3_SourceTag>& SourceTags() const { return _sourceTags; }
    const std::vector<M3_ManaType>& ManaTypes() const { return _manaTypes; }

    // The mana type a sheet names: an M3_ManaType name in any case ("ManaSun", "manasun") or its number.
    static std::optional<M3_ManaType> ReadManaType(std::string_view text);
    static std::optional<M3_SourceTag> ReadSourceTag(std::string_view text);

protected:
    // "<sheet> : row <spell id>, column <column>: <message>", with the value in quotes.
    void ReportRow(std::string_view column, const std::string& message, const std::string& value) const;
    // The argument at index, read as a whole number after every "%" is removed; none, with the message
    // reported, when it is missing or does not read.
    std::optional<int32_t> WholeArg(const std::vector<std::string>& args, size_t index,
                                    const std::string& failure) const;
    // The same, refusing a negative number.
    std::optional<uint32_t> UnsignedArg(const std::vector<std::string>& args, size_t index,
                                        const std::string& failure) const;
    std::optional<float> DecimalArg(const std::vector<std::string>& args, size_t index,
                                    const std::string& failure) const;
    // A duration in own turns: -1 for a passive spell (not read), else the argument or the fallback.
    int32_t DurationArg(const std::vector<std::string>& args, size_t index, int32_t fallback,
                        const std::string& failure) const;
    static bool HasPercent(const std::vector<std::string>& args, size_t index);

    // MaxHp x percentage / 100 in whole numbers; a negative percentage or maximum counts as 0.
    static int32_t PercentOfMaxHp(const M3_Character& character, int32_t percentage);
    static void Spend(const SpendMana& spendMana);

    std::vector<M3_SourceTag> _sourceTags;
    std::vector<M3_ManaType> _manaTypes;
};

// A spell that first needs a piece kind: the player picks a piece on the board, the computer chooses.
class M3_SpellActionWithNodeSelection : public M3_SpellAction {
public:
    using InvokeWithNode = std::function<void(M3_NodeTypeEnum)>;

    // The computer chooses at once; the player's board enters node selection and the kind of the
    // piece pressed is handed on.
    void InvokeMainAction(M3_Character& castingCharacter, SpendMana spendMana) override;
    virtual void InvokeSpellWithNodeSelected(M3_NodeTypeEnum nodeType, SpendMana spendMana) = 0;
    virtual void AISelectNode(const M3_Character& castingCharacter, const InvokeWithNode& invokeSpell) = 0;
};

}  // namespace Match3
