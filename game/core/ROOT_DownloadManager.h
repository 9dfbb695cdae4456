#pragma once

#include "engine/core/component.h"

namespace Root {

// Watches network reachability and shows the download and connection error popups.
class ROOT_DownloadManager : public engine::Component {};

}  // namespace Root
