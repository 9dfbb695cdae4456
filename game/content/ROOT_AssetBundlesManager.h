#pragma once

#include "engine/core/component.h"

namespace Root {

// Loads asset bundles and keeps them in a use-counted cache.
class ROOT_AssetBundlesManager : public engine::Component {};

}  // namespace Root
