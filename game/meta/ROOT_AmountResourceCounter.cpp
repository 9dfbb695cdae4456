/*
 * Shows how much of a resource is held and counts up or down to a new amount when it changes. The
 * number in _amount and the text on the label are kept together: SetAmount writes both, and
 * SetText reads the number back from the text. A change event leads through the visibility check
 * and the one-time block to a tween, whose steps call SetAmount and whose end calls Refresh.
 */
#include "game/meta/ROOT_AmountResourceCounter.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "engine/anim/tween.h"
#include "engine/base/text.h"
#include "engine/core/game_object.h"
#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "game/core/managers/Managers.h"
#include "game/core/managers/ROOT_EventManager.h"

namespace Root {

ENGINE_REGISTER(Root, ROOT_AmountResourceCounter, ROOT_ResourceCounter)

void ROOT_AmountResourceCounter::fields(engine::Fields& f) {
    ROOT_ResourceCounter::fields(f);
    f("_amount", _amount);
}

void ROOT_AmountResourceCounter::awake() {
    ROOT_ResourceCounter::awake();
    if (ROOT_EventManager* events = Managers::EventManager()) {
        // Without an event manager the counter does not subscribe and changes just when it is
        // called directly.
        _resourceChanged = events->ResourceChangedId.subscribe(this, &ROOT_AmountResourceCounter::OnResourceChanged);
    }
}

void ROOT_AmountResourceCounter::Init(const std::string& resourceName, ROOT_ResourceId resourceId,
                                      std::uint32_t amount, const std::optional<Sprite>& icon) {
    _resourceId = resourceId;
    ROOT_ResourceCounter::Init(resourceName, amount, icon);
    // Set after the base Init, so the number ends as the given amount whatever the base did with
    // the text.
    _amount = amount;
}

void ROOT_AmountResourceCounter::SetFromResourceAmount() {
    if (engine::trim(ResourceName()).empty()) return;
    SetAmount(ResourceAmount());
}

void ROOT_AmountResourceCounter::SetText(const std::string& value) {
    ROOT_ResourceCounter::SetText(value);
    // Text that is not a plain number is still shown but counts as 0, so a later animation starts
    // from 0.
    _amount = ReadAmount(value).value_or(0);
}

std::optional<std::uint32_t> ROOT_AmountResourceCounter::ReadAmount(const std::string& value) {
    std::uint32_t amount = 0;
    const char* end = value.data() + value.size();
    const auto [stop, error] = std::from_chars(value.data(), end, amount);
    // The whole text must be digits that fit 32 bits. "12" gives 12, while "12a", " 5", "-1",
    // "4294967296" and an empty text give nothing.
    if (error != std::errc() || stop != end || value.empty()) return std::nullopt;
    return amount;
}

void ROOT_AmountResourceCounter::SetAmount(std::uint32_t amount) {
    _amount = amount;
    // Calls the base version by name, because the override would parse the text just made from the
    // number.
    ROOT_ResourceCounter::SetText(std::to_string(amount));
}

void ROOT_AmountResourceCounter::OnResourceChanged(ROOT_ResourceId id, int) {
    // Ids are compared as bit sets, so one shared bit is enough: a change of 6 reaches a counter
    // of 2. A hidden counter ignores the event.
    if ((id.Value() & ResourceId().Value()) == 0 || !IsVisible()) return;
    CheckBlockedAnimation();
}

void ROOT_AmountResourceCounter::CheckBlockedAnimation() {
    // The block swallows one change and then lifts. The number stays as it was, so the next
    // animation covers both changes.
    if (_animationPlayingBlocked) {
        _animationPlayingBlocked = false;
        return;
    }
    PlayChangingAnimation();
}

// Counts in real time, so a paused game still shows its counters moving; the end shows the amount held
// then, whatever the steps showed.
void ROOT_AmountResourceCounter::PlayChangingAnimation() {
    const std::uint32_t from = _amount;
    const std::uint32_t to = ResourceAmount();
    if (from == to) return;
    // An older count must stop first, or two tweens would write the label in turn. The new one
    // starts from the number last shown.
    engine::Tween::stop(gameObject(), ChangingAnimationName);
    // The subtraction is done in double because unsigned values would wrap on a loss. The clamp
    // makes the result fit an int, and it serves to pick the duration, nothing else.
    const double diff = static_cast<double>(to) - static_cast<double>(from);
    const int clampedDiff = static_cast<int>(std::clamp(diff, -1e9, 1e9));
    // The steps run in float, which is not exact for large amounts, so the closing Refresh is what
    // sets the final number.
    engine::Tween::value(gameObject(), static_cast<float>(from), static_cast<float>(to),
                         GetResourceChangeDuration(clampedDiff))
        .setName(ChangingAnimationName)
        .setIgnoreTimeScale()
        .setOnUpdate([this](float value) { TweenSetAmount(static_cast<int>(std::lround(value))); })
        .setOnComplete([this] { Refresh(); });
}

float ROOT_AmountResourceCounter::GetResourceChangeDuration(int diff) {
    // The lowest int has no positive counterpart, so it is moved up by one before abs.
    const int size = std::abs(diff == std::numeric_limits<int>::min() ? diff + 1 : diff);
    // Gains and losses of equal size take equally long. The bands are up to 3, 4 to 10, 11 to 99,
    // and 100 or more.
    if (size <= 3) return ResourceChangeDurations[0];
    if (size <= 10) return ResourceChangeDurations[1];
    if (size <= 99) return ResourceChangeDurations[2];
    return ResourceChangeDurations[3];
}

// Negative steps become 0, since the cast to unsigned would turn -1 into 4294967295.
void ROOT_AmountResourceCounter::TweenSetAmount(int amount) { SetAmount(static_cast<std::uint32_t>(std::max(amount, 0))); }

}  // namespace Root
