#pragma once

#include "game/story/timeline/TimelineEvent.h"
#include "game/ui/manager/ROOT_UIManager.h"

namespace Root {

// The curtain fade of a FADEIN or FADEOUT row: over its duration (0.5 s when the row gave none), and the
// event finishes after it, at once for none.
class SheetFade : public TimelineEvent {
public:
    static constexpr float DefaultDuration = 0.5f;

    // duration: seconds; negative when the row gave none.
    void Init(float duration) { _duration = duration; }
    float Duration() const { return _duration; }

protected:
    using Curtain = void (ROOT_UIManager::*)(float);
    explicit SheetFade(Curtain curtain) : _curtain(curtain) {}

    bool TryPrepareForPlay() override { return true; }
    void Play() override;
    void NotPlay() override {}
    // The same fade at once.
    void FadeAtOnce() const;

private:
    Curtain _curtain;
    float _duration = -1;
};

}  // namespace Root
