/*
 * Shared groundwork for spell effects: reading a sheet row's arguments and tags, reporting what
 * does not read, and asking for a piece kind before an effect runs. Init calls the virtual
 * InitArgs and InitTags, whose overrides use the helpers here to fill their fields. A failed read
 * goes through ReportRow and yields an empty optional, so the caller can keep its default.
 * SpellID, SheetName and IsPassiveSpell must be set before Init, as those helpers depend on them.
 */
#include "game/match3/duel/spells/M3_SpellAction.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <utility>

#include "engine/base/numbers.h"
#include "engine/base/text.h"
#include "game/core/debug/ROOT_DebugManager.h"
#include "game/match3/duel/turns/M3_GameplayCore.h"

namespace Match3 {

namespace {

// ReadManaType accepts only what is listed here, by name or by number, so a new mana type needs an
// entry.
constexpr std::array<std::pair<std::string_view, M3_ManaType>, 4> M3SpellManaNames{{
    {"ManaChaos", M3_ManaType::ManaChaos},
    {"ManaSun", M3_ManaType::ManaSun},
    {"ManaMoon", M3_ManaType::ManaMoon},
    {"ManaStar", M3_ManaType::ManaStar},
}};

constexpr std::array<std::pair<std::string_view, M3_SourceTag>, 6> M3SpellSourceTagNames{{
    {"Damage_Tile", M3_SourceTag::Damage_Tile},
    {"Ability", M3_SourceTag::Ability},
    {"Physical", M3_SourceTag::Physical},
    {"Magical", M3_SourceTag::Magical},
    {"Fire", M3_SourceTag::Fire},
    {"Ice", M3_SourceTag::Ice},
}};

// A name of the table in any case, or the number of one of its values.
template <class Enum, size_t N>
std::optional<Enum> M3SpellReadNamed(const std::array<std::pair<std::string_view, Enum>, N>& names,
                                     std::string_view text) {
    for (const auto& [name, value] : names) {
        if (engine::equalsIgnoreCase(name, text)) return value;
    }
    const std::optional<int32_t> number = engine::parseInt(text);
    if (!number) return std::nullopt;
    // The number is matched against the table instead of being cast, so a number outside it gives
    // no value rather than an enum value nobody handles.
    for (const auto& [name, value] : names) {
        if (static_cast<int32_t>(value) == *number) return value;
    }
    return std::nullopt;
}

// Keeps the order of first appearance: the tags Fire, fire, Ice end as Fire, Ice.
template <class Enum>
void M3SpellAddOnce(std::vector<Enum>& into, Enum value) {
    if (std::find(into.begin(), into.end(), value) == into.end()) into.push_back(value);
}

// Works on a copy, so HasPercent can still find the sign in the original argument.
std::string M3SpellWithoutPercent(std::string_view text) {
    std::string kept(text);
    std::erase(kept, '%');
    return kept;
}

}  // namespace

void M3_SpellAction::Init(const std::vector<std::string>& args, const std::vector<std::string>& tags) {
    InitArgs(args);
    InitTags(tags);
}

// Does nothing by default, so a kind without arguments need not override it.
void M3_SpellAction::InitArgs(const std::vector<std::string>& /*args*/) {}

void M3_SpellAction::InitTags(const std::vector<std::string>& /*tags*/) {}

// Adds to the tags already held without clearing them. An unknown tag is reported and skipped, and
// the rest are still read.
void M3_SpellAction::InitSourceTags(const std::vector<std::string>& tags) {
    for (const std::string& text : tags) {
        if (const std::optional<M3_SourceTag> tag = ReadSourceTag(text)) {
            M3SpellAddOnce(_sourceTags, *tag);
            continue;
        }
        ReportRow("#tags",
                  "Error occured during parsing tags for abilities: Unknown tag - " + text +
                      "\nno M3_SourceTag has this name or number",
                  text);
    }
}

void M3_SpellAction::InitManaTypeTags(const std::vector<std::string>& tags) {
    for (const std::string& text : tags) {
        if (const std::optional<M3_ManaType> mana = ReadManaType(text)) {
            M3SpellAddOnce(_manaTypes, *mana);
            continue;
        }
        ReportRow("#tags", "Was not able to parse mana type for " + text, text);
    }
}

std::optional<M3_ManaType> M3_SpellAction::ReadManaType(std::string_view text) {
    return M3SpellReadNamed(M3SpellManaNames, text);
}

std::optional<M3_SourceTag> M3_SpellAction::ReadSourceTag(std::string_view text) {
    return M3SpellReadNamed(M3SpellSourceTagNames, text);
}

void M3_SpellAction::ReportRow(std::string_view column, const std::string& message, const std::string& value) const {
    Root::ROOT_DebugManager::SheetError(SheetName,
                                        "row " + SpellID + ", column " + std::string(column) + ": " + message, value);
}

std::optional<int32_t> M3_SpellAction::WholeArg(const std::vector<std::string>& args, size_t index,
                                                const std::string& failure) const {
    // An index past the end becomes empty text, so a short row takes the same path as an
    // unreadable argument.
    const std::string text = index < args.size() ? args[index] : std::string();
    if (const std::optional<int32_t> number = engine::parseInt(M3SpellWithoutPercent(text))) return number;
    ReportRow("#args", failure, text);
    return std::nullopt;
}

std::optional<uint32_t> M3_SpellAction::UnsignedArg(const std::vector<std::string>& args, size_t index,
                                                    const std::string& failure) const {
    const std::string text = index < args.size() ? args[index] : std::string();
    if (const std::optional<uint32_t> number = engine::parseUInt32(M3SpellWithoutPercent(text))) return number;
    ReportRow("#args", failure, text);
    return std::nullopt;
}

std::optional<float> M3_SpellAction::DecimalArg(const std::vector<std::string>& args, size_t index,
                                                const std::string& failure) const {
    const std::string text = index < args.size() ? args[index] : std::string();
    const std::optional<float> number = engine::parseFloat32EnGb(text);
    // Infinity and NaN are refused here, which keeps them out of later factors. Unlike the
    // whole-number readers, this one does not strip a percent sign.
    if (number && std::isfinite(*number)) return number;
    ReportRow("#args", failure, text);
    return std::nullopt;
}

int32_t M3_SpellAction::DurationArg(const std::vector<std::string>& args, size_t index, int32_t fallback,
                                    const std::string& failure) const {
    // Returning before the read means a passive row may leave its duration out without a report.
    // For an active spell with fallback 3, "5" gives 5, while "abc" is reported and gives 3.
    if (IsPassiveSpell) return -1;
    return WholeArg(args, index, failure).value_or(fallback);
}

bool M3_SpellAction::HasPercent(const std::vector<std::string>& args, size_t index) {
    return index < args.size() && engine::contains(args[index], '%');
}

int32_t M3_SpellAction::PercentOfMaxHp(const M3_Character& character, int32_t percentage) {
    // The product is taken in 64 bits, since 50,000,000 health at 100 percent already passes the
    // 32-bit range before the division. The division rounds down: 250 health at 15 percent is 3750
    // / 100 = 37. A percentage above 100 can still exceed the result type, hence the cap on the
    // next line.
    const int64_t amount = int64_t{std::max(character.MaxHp, 0)} * std::max(percentage, 0) / 100;
    return static_cast<int32_t>(std::min<int64_t>(amount, std::numeric_limits<int32_t>::max()));
}

// A passive cast passes an empty function, and calling an empty std::function throws, so effects
// should spend through this check.
void M3_SpellAction::Spend(const SpendMana& spendMana) {
    if (spendMana) spendMana();
}

// Wraps the effect and its payment into one callback that waits for a piece kind, so no mana goes
// before the choice is made. The action must be owned by a shared_ptr, as the factory's
// make_shared ensures; otherwise the lock below fails and the callback does nothing.
void M3_SpellActionWithNodeSelection::InvokeMainAction(M3_Character& castingCharacter, SpendMana spendMana) {
    // The board may keep the choice past this spell's life (the level ends while the player picks).
    const std::weak_ptr<M3_SpellAction> self = weak_from_this();
    InvokeWithNode invoke = [self, spendMana = std::move(spendMana)](M3_NodeTypeEnum nodeType) {
        // The locked pointer keeps the action alive until the effect returns, even if its spell is
        // released meanwhile.
        if (const std::shared_ptr<M3_SpellAction> action = self.lock()) {
            static_cast<M3_SpellActionWithNodeSelection&>(*action).InvokeSpellWithNodeSelected(nodeType, spendMana);
        }
    };
    if (castingCharacter.IsAIcontrolled()) {
        AISelectNode(castingCharacter, invoke);
        return;
    }
    // Returns as soon as the board has the callback; the effect runs later, when a piece is
    // picked.
    if (M3_GameplayCore* core = castingCharacter.GameplayCore()) core->SwitchIntoNodeSelectionMode(std::move(invoke));
}

}  // namespace Match3
