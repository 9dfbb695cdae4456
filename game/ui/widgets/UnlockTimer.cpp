/*
 * Counts a stored time span down in a routine, writing what remains to a label after each step,
 * then runs the caller's callback.
 */
#include "game/ui/widgets/UnlockTimer.h"

#include <utility>

#include "engine/base/numbers.h"
#include "engine/core/game_object.h"
#include "engine/core/ptr_field.h"
#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "engine/ui/text.h"
#include "game/core/debug/ROOT_DebugManager.h"

namespace Root {

ENGINE_REGISTER(Root, UnlockTimer, engine::Component)

void UnlockTimer::fields(engine::Fields& f) { f("_label", _label); }

void UnlockTimer::Init(engine::TimeSpan timeSpan, std::function<void()> onFinishCount) {
    _currentTime = timeSpan;
    ROOT_DebugManager::Info(engine::formatBool(gameObject().activeInHierarchy()));
    const engine::GameObject* parent = gameObject().parent();
    ROOT_DebugManager::Info(engine::formatBool(parent && parent->activeInHierarchy()));
    startRoutine(CountRoutine(std::move(onFinishCount)));
}

// The callback is taken by value so the coroutine frame owns it across the waits.
engine::Routine UnlockTimer::CountRoutine(std::function<void()> onFinishCount) {
    const engine::TimeSpan second = engine::TimeSpan::fromSeconds(1);
    while (_currentTime > engine::TimeSpan{}) {
        // Subtracting comes before display and wait: a span of 3 s shows 2, 1, 0, and the loop
        // ends one second after 0 appears.
        _currentTime = _currentTime - second;
        if (engine::Text* label = _label.get()) label->setText(_currentTime.toString());
        co_await engine::WaitSeconds{1};
    }
    ROOT_DebugManager::Info("New timespan");
    // A zero or negative span skips the loop and gets here without waiting.
    if (onFinishCount) onFinishCount();
}

}  // namespace Root
