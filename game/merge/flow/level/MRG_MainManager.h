#pragma once

#include <string>
#include <vector>

#include "game/data/modes/BaseMainManager.h"
#include "game/merge/board/rule/MRG_EventLog.h"

namespace Merge {

// The merge mode's main manager: once the main sheets are read it sets up the mode's UI, and with the
// merge main config also its debug tools, diary and event hub.
class MRG_MainManager : public ::Mechanics::BaseMainManager {
public:
    bool IsManagersLoaded = false;  // true once per run; the flying objects wait for it

    bool CanPauseGame() const override { return true; }
    engine::Routine LoadLocation() override { co_return; }
    std::vector<std::string> GetAllActors(const std::string& /*timelineSheet*/) const { return {}; }
    void ReloadManagers();

protected:
    void Init() override;

private:
    engine::Routine LoadManagers();

    MRG_EventLog _eventLog;
};

}  // namespace Merge
