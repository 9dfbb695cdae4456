#pragma once

#include "engine/data/enums.h"

namespace Root {

// The frame size of the shared minigame popup; the camera manager picks the popup's camera by it.
enum class MinigamePopupType { Popup500x500 = 0, Popup1000x750 = 1, Popup1500x1000 = 2, Popup1024x768 = 3 };
ENGINE_ENUM(MinigamePopupType, {"Popup500x500", MinigamePopupType::Popup500x500},
            {"Popup1000x750", MinigamePopupType::Popup1000x750}, {"Popup1500x1000", MinigamePopupType::Popup1500x1000},
            {"Popup1024x768", MinigamePopupType::Popup1024x768})

}  // namespace Root
