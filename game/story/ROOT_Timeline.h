#pragma once

#include "engine/core/component.h"
#include "engine/data/enums.h"

namespace Root {

// The player of one story timeline sheet. So far only its identity and which part of a level it plays.
class ROOT_Timeline : public engine::Component {
public:
    enum class TimelineType { Intro = 1, Gameplay = 2, Outro = 3 };
    ENGINE_ENUM_MEMBER(TimelineType, {"Intro", TimelineType::Intro}, {"Gameplay", TimelineType::Gameplay},
                       {"Outro", TimelineType::Outro})

    TimelineType type = TimelineType::Intro;
};

}  // namespace Root
