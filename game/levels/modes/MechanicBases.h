#pragma once

#include <string>

#include "engine/core/component.h"
#include "game/data/modes/IAutoplay.h"
#include "game/data/modes/IBriefingManager.h"
#include "game/data/modes/IHintManager.h"
#include "game/data/modes/IPlayerInventoryManager.h"
#include "game/data/modes/ITutorialManager.h"
#include "game/levels/modes/RegisteredMechanicComponent.h"

// The small bases a game mode derives its managers from: each fills its slot of the mode's model on its
// first frame and leaves the interface's work to the mode.
namespace Mechanics {

class BaseHintManager : public RegisteredMechanicComponent<IHintManager> {};

class BaseAutoplay : public RegisteredMechanicComponent<IAutoplay> {};

class BasePlayerInventoryManager : public RegisteredMechanicComponent<IPlayerInventoryManager> {};

// The mode's tutorials: registered first, then set up by the mode.
class BaseTutorialManager : public RegisteredMechanicComponent<ITutorialManager> {
protected:
    void start() override;
    virtual void Init() = 0;
};

// The mode's part of the briefing; it knows the location of the level being briefed.
class BaseBriefingManager : public RegisteredMechanicComponent<IBriefingManager> {
public:
    // Remembers the scene the content plays in.
    void PrepareMechanicBriefingData(const std::string& levelID) override;

protected:
    std::string _location;
};

// The mode's sounds: a plain component the mode sets up on its first frame.
class BaseAudioManager : public engine::Component {
protected:
    void start() override { Init(); }
    virtual void Init() = 0;
};

}  // namespace Mechanics
