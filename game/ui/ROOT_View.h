#pragma once

#include "engine/core/component.h"

namespace Root {

// A full-screen view the views manager shows. So far only its object, which the event log names.
class ROOT_View : public engine::Component {};

}  // namespace Root
