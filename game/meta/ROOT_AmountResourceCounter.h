#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/event.h"
#include "game/core/util/ROOT_ResourceId.h"
#include "game/core/util/Sprite.h"
#include "game/data/economy/ROOT_ResourceCounter.h"

namespace Root {

// A counter showing an amount: when its resource changes it counts from the amount shown to the new one.
class ROOT_AmountResourceCounter : public ROOT_ResourceCounter {
public:
    // Seconds of the counting, by the size of the change (see GetResourceChangeDuration).
    static constexpr std::array<float, 4> ResourceChangeDurations{0.4f, 0.7f, 1.f, 2.f};
    static constexpr const char* ChangingAnimationName = "resourceChangingAnimation";

    void fields(engine::Fields& f) override;

    ROOT_ResourceId ResourceId() const override { return _resourceId; }
    using ROOT_ResourceCounter::Init;
    void Init(const std::string& resourceName, ROOT_ResourceId resourceId, std::uint32_t amount,
              const std::optional<Sprite>& icon);
    void InnerInit() override { SetFromResourceAmount(); }
    void Refresh() override { SetFromResourceAmount(); }
    // The label shows the resource's amount now, unless the counter has no resource name.
    void SetFromResourceAmount();
    // The label shows the text; the amount becomes its number, or 0 when it is none.
    void SetText(const std::string& value) override;
    void SetAmount(std::uint32_t amount);
    std::uint32_t Amount() const { return _amount; }

    void OnResourceChanged(ROOT_ResourceId id, int change);
    // The next counting is skipped (the amount arrives by other means, a flight for one).
    void BlockAnimationPlaying() { _animationPlayingBlocked = true; }
    void CheckBlockedAnimation();
    void PlayChangingAnimation();
    static float GetResourceChangeDuration(int diff);
    // A whole unsigned decimal number; none for any other text.
    static std::optional<std::uint32_t> ReadAmount(const std::string& value);

protected:
    void awake() override;
    void OnShow() override { CheckBlockedAnimation(); }

private:
    void TweenSetAmount(int amount);

    std::uint32_t _amount = 0;
    ROOT_ResourceId _resourceId;
    bool _animationPlayingBlocked = false;
    engine::Subscription _resourceChanged;
};

}  // namespace Root
