/*
 * Numbers the interface sounds and pairs each number with its text name for the engine's enum
 * support. A new sound needs an entry in both lists, the enum and the table under it.
 */
#pragma once

#include "engine/data/enums.h"

namespace Root {

// Interface sounds of the sound configurations; there is no value 0.
enum class UISoundMarker {
    // The numbers are written out, so reordering the lines or inserting one does not shift the
    // others. A value-initialised UISoundMarker{} holds 0 and therefore equals none of these.
    ButtonClick = 1,
    ButtonHover = 2,
    PopupShow = 3,
    PopupHide = 4,
    StoryBubbleShown = 5,
    // The three stars hold consecutive numbers, 6 to 8.
    SummaryStar1 = 6,
    SummaryStar2 = 7,
    SummaryStar3 = 8,
    SummaryDiamond = 9,
    SummaryCritter = 10,
    SummaryCoin = 11,
    LevelButtonUnlock = 12,
    SideObjectivePopupToggle = 13,
    NavbarPopupStar = 14,
    NavbarPopupCritter = 15,
    NavbarPopupDiamond = 16,
    LastCustomer = 17,
    SummaryLevelComplete = 18,
    TutorialBubbleShown = 19,
    // Distinct from StoryBubbleShown (5) and TutorialBubbleShown (19), so the three can be given
    // different sounds.
    BubbleShown = 20,
};

// The strings repeat the enumerators' spelling; renaming an enumerator alone would leave the old
// text name in use.
ENGINE_ENUM(UISoundMarker,
            {"ButtonClick", UISoundMarker::ButtonClick},
            {"ButtonHover", UISoundMarker::ButtonHover},
            {"PopupShow", UISoundMarker::PopupShow},
            {"PopupHide", UISoundMarker::PopupHide},
            {"StoryBubbleShown", UISoundMarker::StoryBubbleShown},
            {"SummaryStar1", UISoundMarker::SummaryStar1},
            {"SummaryStar2", UISoundMarker::SummaryStar2},
            {"SummaryStar3", UISoundMarker::SummaryStar3},
            {"SummaryDiamond", UISoundMarker::SummaryDiamond},
            {"SummaryCritter", UISoundMarker::SummaryCritter},
            {"SummaryCoin", UISoundMarker::SummaryCoin},
            {"LevelButtonUnlock", UISoundMarker::LevelButtonUnlock},
            {"SideObjectivePopupToggle", UISoundMarker::SideObjectivePopupToggle},
            {"NavbarPopupStar", UISoundMarker::NavbarPopupStar},
            {"NavbarPopupCritter", UISoundMarker::NavbarPopupCritter},
            {"NavbarPopupDiamond", UISoundMarker::NavbarPopupDiamond},
            {"LastCustomer", UISoundMarker::LastCustomer},
            {"SummaryLevelComplete", UISoundMarker::SummaryLevelComplete},
            {"TutorialBubbleShown", UISoundMarker::TutorialBubbleShown},
            {"BubbleShown", UISoundMarker::BubbleShown})

}  // namespace Root
