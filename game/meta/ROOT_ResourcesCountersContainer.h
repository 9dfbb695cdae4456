#pragma once

#include "engine/core/game_object.h"
#include "engine/ui/layout_group.h"

namespace Root {

// A row of resource counters: the place the counters controller puts them in.
class ROOT_ResourcesCountersContainer : public engine::HorizontalLayoutGroup {
public:
    engine::GameObject& RectArea() const { return gameObject(); }
    void SetActive(bool active) { gameObject().setActive(active); }
};

}  // namespace Root
