/*
 * Turns mana texts into resource amounts. Read checks one text and gives either an amount or a
 * reason; Translate runs it over a list, logs the failures and keeps the rest, so its result can
 * be shorter than its input.
 */
#include "game/match3/base/M3_ManaStrings.h"

#include "engine/base/numbers.h"
#include "game/core/debug/ROOT_DebugManager.h"

namespace Match3 {

namespace {

// Lets each failing check in Read store its reason and return in one statement; a null reason
// pointer is allowed.
std::optional<Root::ROOT_Resource> M3ManaStringFails(std::string* reason, std::string why) {
    if (reason) *reason = std::move(why);
    return std::nullopt;
}

}  // namespace

std::optional<Root::ROOT_Resource> M3_ManaStrings::Read(std::string_view text, std::string* reason) {
    const size_t separator = text.find(SEPARATOR);
    if (separator == std::string_view::npos) return M3ManaStringFails(reason, "no \"*\"");
    // For "3*ManaChaos" the separator is at 1, leaving "3" and "ManaChaos". In "3*Mana*Sun" the
    // second search finds another one, and the text is refused.
    if (text.find(SEPARATOR, separator + 1) != std::string_view::npos)
        return M3ManaStringFails(reason, "more than one \"*\"");
    const std::string_view number = text.substr(0, separator);
    const std::string_view manaId = text.substr(separator + 1);
    const std::optional<uint32_t> amount = engine::parseUInt32(number);
    if (!amount) return M3ManaStringFails(reason, "no unsigned whole number before \"*\"");
    // "3*" passes the number check and fails here. The id is not compared with any known mana
    // type.
    if (manaId.empty()) return M3ManaStringFails(reason, "no mana id after \"*\"");
    return Root::ROOT_Resource(std::string(manaId), *amount);
}

std::vector<Root::ROOT_Resource> M3_ManaStrings::Translate(const std::vector<std::string>& texts) {
    std::vector<Root::ROOT_Resource> amounts;
    for (const std::string& text : texts) {
        // A fresh string for each text, so a reason cannot carry over from an earlier failure.
        std::string reason;
        if (std::optional<Root::ROOT_Resource> amount = Read(text, &reason)) {
            amounts.push_back(std::move(*amount));
            continue;
        }
        Root::ROOT_DebugManager::Error(
            "Couldn't retrieve mana cost. Check if the cost column has elements in <number>*<manaId> order!");
        Root::ROOT_DebugManager::Error("\"" + text + "\": " + reason);
    }
    return amounts;
}

}  // namespace Match3
