/*
 * Turns the text of a toggle command into one on/off value and applies it to each live object in
 * the list. Toggle asks ReadState once, then walks the list; a null entry logs a warning and the
 * rest are still switched.
 */
#include "game/levels/launcher/ObjectTogglable.h"

#include <algorithm>
#include <cctype>

#include "engine/base/numbers.h"
#include "engine/base/text.h"
#include "engine/core/game_object.h"
#include "engine/core/ptr_field.h"
#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "game/core/debug/ROOT_DebugManager.h"

namespace Root {

namespace {

// Digits with at most a leading sign: a number, though maybe too large for an int.
bool LooksLikeInteger(const std::string& text) {
    std::string digits = engine::trim(text);
    if (!digits.empty() && (digits.front() == '-' || digits.front() == '+')) digits.erase(0, 1);
    return !digits.empty() && std::all_of(digits.begin(), digits.end(), [](unsigned char c) { return std::isdigit(c); });
}

}  // namespace

bool ObjectTogglable::ReadState(const std::string& newState) const {
    // The flag read is this object's own, not that of the listed objects.
    if (newState.empty()) return !gameObject().activeSelf();
    if (const std::optional<int> number = engine::parseInt(newState)) return *number == 1;
    // Reached only after parseInt gave nothing, so digits here mean a number such as 99999999999
    // that does not fit an int. The test only picks the warning; both cases end as off.
    if (LooksLikeInteger(newState)) {
        ROOT_DebugManager::TimelineWarning("TOGGLE illegal state: ", newState);
    } else {
        ROOT_DebugManager::TimelineWarning("TOGGLE cannot find state", newState);
    }
    return false;
}

void ObjectTogglable::Toggle(const std::string& newState) {
    // Read before the loop, so a list that holds this very object cannot change the value halfway
    // through.
    const bool on = ReadState(newState);
    for (const engine::Ptr<engine::GameObject>& entry : objectsToToggle) {
        if (!entry) {
            ROOT_DebugManager::WarningPrompt(gameObject().name() + " : Objects To Toggle contains null.");
            continue;
        }
        entry->setActive(on);
    }
}

void ObjectTogglable::fields(engine::Fields& f) {
    Togglable::fields(f);
    f("objectsToToggle", objectsToToggle);
}

ENGINE_REGISTER(Root, ObjectTogglable, Root::Togglable)

}  // namespace Root
