/*
 * Passes the critter names from a timeline row, with two display flags, to the gameplay core. Init
 * stores them and sets the core's show blocker at once, before the row plays. Play is the same as
 * Skip, so both routes call CritterSetup.
 */
#include "game/timemanagement/flow/timeline/TimelineEventCRITTER.h"

#include <algorithm>
#include <set>

#include "engine/data/type_registry.h"
#include "game/core/debug/ROOT_DebugManager.h"
#include "game/timemanagement/flow/level/TM_GameplayCore.h"
#include "game/timemanagement/base/TM_Managers.h"

namespace TimeManagement {

ENGINE_REGISTER(TimeManagement, TimelineEventCRITTER, Root::TimelineEvent)

void TimelineEventCRITTER::Init(const std::vector<std::string>& names, const std::deque<std::string>& args) {
    _critterName = names;
    // An empty list is reported but not rejected; the row later passes an empty set on.
    if (names.empty()) Root::ROOT_DebugManager::TimelineError("Critter list is empty", "", this);
    const auto has = [&args](const char* argument) {
        return std::find(args.begin(), args.end(), argument) != args.end();
    };
    _instantShow = has(INSTANTSHOW_PARAMETER);
    _dontHide = has(DONTHIDE_PARAMETER);
    if (TM_GameplayCore* core = TM_Managers::MainGameplay()) core->SetCritterShowBlocker();
}

void TimelineEventCRITTER::Skip() {
    if (TM_GameplayCore* core = TM_Managers::MainGameplay()) {
        // Building a set drops repeated names and the row's order.
        core->CritterSetup(std::set<std::string>(_critterName.begin(), _critterName.end()), _instantShow, _dontHide);
    }
    TimelineEvent::Skip();
}

void TimelineEventCRITTER::Play() { Skip(); }

}  // namespace TimeManagement
