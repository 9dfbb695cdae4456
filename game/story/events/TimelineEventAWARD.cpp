/*
 * Shows story rewards in one popup shared by all awards and stays unfinished until that popup is
 * closed. Play claims the popup, which finishes an earlier award still waiting on it, then loads a
 * picture for each stored name and hands the list to the popup with a closing callback. Names that
 * are rejected or have no picture are left out without stopping the others.
 */
#include "game/story/events/TimelineEventAWARD.h"

#include <utility>

#include "engine/data/type_registry.h"
#include "game/core/debug/ROOT_DebugManager.h"
#include "game/core/managers/Managers.h"
#include "game/core/util/FUNCTIONS.h"
#include "game/core/util/Sprite.h"
#include "game/data/services/ITranslations.h"
#include "game/ui/manager/ROOT_UIManager.h"
#include "game/ui/popups/ROOT_TimelineRewardPopup.h"

namespace Root {

ENGINE_REGISTER(Root, TimelineEventAWARD, Root::TimelineEvent)

namespace {

// The award whose rewards the shared popup shows now; closing the popup finishes only this one.
engine::Ptr<TimelineEventAWARD>& PopupOwner() {
    static engine::Ptr<TimelineEventAWARD> owner;
    return owner;
}

// An award still waiting on the popup when another one takes it over would wait forever.
void TakeOverPopup(TimelineEventAWARD& award) {
    TimelineEventAWARD* previous = PopupOwner().get();
    // Replaying the same award must not finish it here, hence the comparison with itself; an award
    // that is gone or already finished is just replaced.
    if (previous && previous != &award && !previous->Finished()) previous->Finish();
    PopupOwner() = &award;
}

}  // namespace

void TimelineEventAWARD::Init(std::deque<std::string> itemObtained, std::string obtainedItemName) {
    _rewardNames.clear();
    // The deque was passed by value, so its strings can be moved out. Empty names are dropped:
    // "a", "", "b" leaves "a" and "b" in that order.
    for (std::string& name : itemObtained) {
        if (!name.empty()) _rewardNames.push_back(std::move(name));
    }
    _text = std::move(obtainedItemName);
}

void TimelineEventAWARD::Play() {
    ROOT_UIManager* ui = Managers::UIManager();
    ROOT_TimelineRewardPopup* popup = ui ? ui->TimelineRewardPopup() : nullptr;
    if (!popup) {
        ROOT_DebugManager::TimelineWarning("AWARD has no reward popup to show", "", this);
        Finish();
        return;
    }
    TakeOverPopup(*this);
    ROOT_TimelineRewardPopup::Rewards rewards;
    for (const std::string& name : _rewardNames) {
        // The name becomes part of a resource path, so it is checked before the path is built.
        if (!FUNCTIONS::IsSafePathPart(name, "reward picture")) continue;
        std::optional<Sprite> picture = Sprite::Load(std::string(REWARDS_FOLDER) + "/" + name);
        if (!picture) {
            ROOT_DebugManager::TimelineWarning("AWARD reward picture not found: ", name, this);
            continue;
        }
        // The text is copied, not moved, because each later picture needs it too.
        rewards.emplace_back(std::move(picture), _text);
    }
    // The popup may outlive the event, so the callback holds a Ptr and does nothing once the event
    // is gone.
    popup->Init(rewards, [self = engine::Ptr<TimelineEventAWARD>(this)] {
        if (TimelineEventAWARD* award = self.get()) award->Finish();
    });
    popup->Open(ITranslations::Translate("ui_MLreward_header"), true);
}

}  // namespace Root
