/*
 * Converts dates and numbers between text and value, with a fallback instead of a failure: the
 * game's current time for an unreadable date, 0 for an unreadable number.
 */
#include "game/data/sheets/StringExtension.h"

#include <algorithm>
#include <optional>

#include "engine/base/numbers.h"
#include "engine/base/text.h"
#include "game/core/managers/Managers.h"
#include "game/core/managers/ROOT_TimeManager.h"

namespace Root {

namespace {

engine::DateTime GameNow() {
    // The time manager may be absent; the engine's own clock then stands in, so the date fallback
    // does not depend on it.
    if (ROOT_TimeManager* time = Managers::TimeManager()) return time->CurrentDateTime();
    return engine::DateTime::now();
}

}  // namespace

std::string StringExtension::ConvertToSlotString(const engine::DateTime& dt) { return dt.toString(); }

std::string StringExtension::ConvertToUIString(const engine::DateTime& dt) { return dt.toString(); }

engine::DateTime StringExtension::TryExtractingDateFromSlotString(const std::string& date, bool mustBeFromPast) {
    const engine::DateTime now = GameNow();
    const std::optional<engine::DateTime> parsed = engine::DateTime::parse(date);
    if (!parsed) return now;
    if (mustBeFromPast && *parsed > now) return now;
    return *parsed;
}

float StringExtension::TryExtractingFloatFromString(const std::string& str) {
    std::string text = str;
    std::replace(text.begin(), text.end(), ',', '.');
    const size_t last = text.rfind('.');
    if (last != std::string::npos) {
        // std::remove shifts the kept characters forward and erase closes the gap before the last
        // separator: in "1.234.5" that one is at index 5, so the head "1.234" becomes "1234" and
        // "1234.5" is parsed.
        const auto head = std::remove(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(last), '.');
        text.erase(head, text.begin() + static_cast<std::ptrdiff_t>(last));
    }
    return engine::parseFloat32InvariantOr0(text);
}

std::string StringExtension::ToFirstUppercase(const std::string& text) {
    return engine::toFirstUppercase(engine::toLower(text));
}

}  // namespace Root
