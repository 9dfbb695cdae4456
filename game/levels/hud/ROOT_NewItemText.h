#pragma once

#include "engine/core/component.h"
#include "engine/core/event.h"

namespace Root {

// A short-lived label announcing a new item: it removes itself when its show animation ends or when
// the level's gameplay is cleared, whichever comes first.
class ROOT_NewItemText : public engine::Component {
public:
    // Called by the show animation at its end.
    void OnShowAnimationEnd() { Destroy(); }
    void Destroy();

protected:
    void awake() override;
    void onDestroy() override;
    engine::Subscription _levelCleared;
};

}  // namespace Root
