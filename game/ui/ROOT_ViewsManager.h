#pragma once

#include "engine/core/component.h"

namespace Root {

// The full-screen views and their sub views.
class ROOT_ViewsManager : public engine::Component {};

}  // namespace Root
