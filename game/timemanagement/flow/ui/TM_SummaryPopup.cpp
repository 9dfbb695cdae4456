/*
 * Plays the summary's reward animations and keeps the coin label up to date. The animation clips
 * call the Animate methods by their registered names; PlayReward pairs a trigger on this popup
 * with a UI sound. The critter and diamond flags decide whether those two rewards play.
 */
#include "game/timemanagement/flow/ui/TM_SummaryPopup.h"

#include <string>

#include "engine/core/methods.h"
#include "engine/core/ptr_field.h"
#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "engine/ui/text.h"
#include "game/content/ROOT_AudioManager.h"
#include "game/core/config/UISoundMarker.h"
#include "game/ui/widgets/SummaryStar.h"

namespace TimeManagement {

ENGINE_REGISTER(TimeManagement, TM_SummaryPopup, Root::ROOT_SummaryPopup)
// The summary's animation clips call these by name.
ENGINE_METHOD(TM_SummaryPopup, AnimateCritter)
ENGINE_METHOD(TM_SummaryPopup, AnimateObjective)
ENGINE_METHOD(TM_SummaryPopup, AnimateDiamond)
ENGINE_METHOD(TM_SummaryPopup, CoinStar1)
ENGINE_METHOD(TM_SummaryPopup, CoinStar2)
ENGINE_METHOD(TM_SummaryPopup, CoinStar3)
ENGINE_METHOD(TM_SummaryPopup, CoinCritter)
ENGINE_METHOD(TM_SummaryPopup, CoinDiamond)

namespace {

void PlayReward(Root::ROOT_SummaryPopup& popup, const char* trigger, Root::UISoundMarker sound) {
    popup.PlayAnimation(trigger);
    Root::ROOT_AudioManager::PlayUISoundOnManager(sound);
}

}  // namespace

void TM_SummaryPopup::fields(engine::Fields& f) {
    ROOT_SummaryPopup::fields(f);
    f("_critterFound", _critterFound)("_diamondWon", _diamondWon)("diamondsCountOnLabel", diamondsCountOnLabel)(
        "coinsLabel", coinsLabel)("critter", critter)("diamond", diamond);
}

// The count goes up even when no label is assigned. A count of 4 becomes 5 and the label then
// shows 5.
void TM_SummaryPopup::IncrementCoinCountOnLabel() {
    ++diamondsCountOnLabel;
    if (engine::Text* label = coinsLabel.get()) label->setText(std::to_string(diamondsCountOnLabel));
}

// The clip may call this for any result; without the flag neither the animation nor the sound
// starts.
void TM_SummaryPopup::AnimateCritter() {
    if (_critterFound) PlayReward(*this, "Critter", Root::UISoundMarker::SummaryCritter);
}

// Unlike the critter and the diamond, the crown has no flag here and plays on each call.
void TM_SummaryPopup::AnimateObjective() { PlayReward(*this, "Crown", Root::UISoundMarker::SummaryDiamond); }

void TM_SummaryPopup::AnimateDiamond() {
    if (_diamondWon) PlayReward(*this, "Diamond", Root::UISoundMarker::SummaryDiamond);
}

// The co_return makes this a coroutine, so a caller still gets a Routine to wait on.
engine::Routine TM_SummaryPopup::ShowPremiumResourceAnimation() { co_return; }

}  // namespace TimeManagement
