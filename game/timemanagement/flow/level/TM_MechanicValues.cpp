/*
 * Registers the mode's balance values as a type and exposes them as named fields. An
 * engine::Fields object is passed to fields(), which hands it each name together with the member
 * it stands for. The members start with the defaults from the header, so one that is left out of
 * this list can't be reached by name and keeps its default unless code sets it directly.
 */
#include "game/timemanagement/flow/level/TM_MechanicValues.h"

#include "engine/data/fields.h"
#include "engine/data/type_registry.h"

namespace TimeManagement {

ENGINE_REGISTER(TimeManagement, TM_MechanicValues, Common::MechanicValues)

void TM_MechanicValues::fields(engine::Fields& f) {
    // Each call gives back something callable, so the pairs chain into a single statement that
    // ends at the last line. The compiler can't check the strings against the members: a misspelt
    // name still builds but binds the member to another key. For example, "thinkTime" has to equal
    // the text of TM_MasterValuesNames::CUSTOMER_THINK_TIME.
    f("workTime", workTime)
        ("serveTime", serveTime)
        ("serveWithTextTime", serveWithTextTime)
        ("checkoutTime", checkoutTime)
        ("storyCustomerEatTime", storyCustomerEatTime)
        ("boatAwayTime", boatAwayTime)
        ("afterConsumeAnimationTime", afterConsumeAnimationTime)
        ("firstCustomerThinkTime", firstCustomerThinkTime)
        ("simpleServiceRenewDelay", simpleServiceRenewDelay)
        ("serviceConsumeTime", serviceConsumeTime)
        ("orderBubbleCheckTime", orderBubbleCheckTime)
        ("happyThreshold", happyThreshold)
        ("neutralThreshold", neutralThreshold)
        ("annoyedThreshold", annoyedThreshold)
        ("fullOrderBonus", fullOrderBonus)
        ("quickServiceBonus", quickServiceBonus)
        ("quickServiceTime", quickServiceTime)
        ("critterBonus", critterBonus)
        ("inARowBonusBase", inARowBonusBase)
        ("inARowBonusIncrement", inARowBonusIncrement)
        ("cashComboBonus", cashComboBonus)
        ("allCleanBonus", allCleanBonus)
        ("multiOrderBonus", multiOrderBonus)
        ("scorePerHeart", scorePerHeart)
        ("scorePerItem", scorePerItem)
        ("scorePerClean", scorePerClean)
        ("orderSequenceScoreMultiplierIncrement", orderSequenceScoreMultiplierIncrement)
        ("idleMinTime", idleMinTime)
        ("idleMaxTime", idleMaxTime)
        ("satisfactionTable", satisfactionTable)
        ("satisfactionCash", satisfactionCash)
        ("satisfactionDropSpeed", satisfactionDropSpeed)
        ("simpleServiceDropSpeed", simpleServiceDropSpeed)
        ("critterShowTime", critterShowTime)
        ("critterHideTime", critterHideTime)
        ("simpleServiceBubbleDropSpeed", simpleServiceBubbleDropSpeed)
        ("operativeCleanTime", operativeCleanTime)
        ("customerEatTime", customerEatTime)
        ("thinkTime", thinkTime)
        ("actionOperativeWorkTime", actionOperativeWorkTime)
        ("actionOperativePostWorkTime", actionOperativePostWorkTime);
}

}  // namespace TimeManagement
