/*
 * Holds the balance numbers as plain floats with a default each, so a new object is usable before
 * any data is applied. Values exposed through fields() replace the defaults by name. Whole amounts
 * such as scores are floats too, so code that needs an int has to convert.
 */
#pragma once

#include "game/levels/modes/MechanicValues.h"

namespace TimeManagement {

// The mode's balance defaults, one field per master-value key (the field's name is the key); the
// balance config fills them from the master values.
class TM_MechanicValues : public Common::MechanicValues {
public:
    float workTime = 0.2f;
    float serveTime = 0.2f;
    float serveWithTextTime = 0.2f;
    float checkoutTime = 0.2f;
    float storyCustomerEatTime = 0.2f;
    float boatAwayTime = 0.2f;
    float afterConsumeAnimationTime = 2.0f;
    float firstCustomerThinkTime = 0.2f;
    float simpleServiceRenewDelay = 0.2f;
    float serviceConsumeTime = 0.2f;
    float orderBubbleCheckTime = 0.25f;
    // The three defaults fall in steps from happy to annoyed, 3, 2, 1; keep that order when
    // changing one.
    float happyThreshold = 3.0f;
    float neutralThreshold = 2.0f;
    float annoyedThreshold = 1.0f;
    // Bonuses default to 0, so they add nothing until the balance gives them a value.
    float fullOrderBonus = 0;
    float quickServiceBonus = 0;
    float quickServiceTime = 12.0f;
    float critterBonus = 0;
    float inARowBonusBase = 0;
    float inARowBonusIncrement = 0;
    float cashComboBonus = 0;
    float allCleanBonus = 0;
    float multiOrderBonus = 0;
    float scorePerHeart = 10.0f;
    float scorePerItem = 10.0f;
    float scorePerClean = 25.0f;
    float orderSequenceScoreMultiplierIncrement = 0.25f;
    // The lower and upper end of one range, 5 to 10 by default; nothing here enforces that the
    // minimum stays below the maximum.
    float idleMinTime = 5.0f;
    float idleMaxTime = 10.0f;
    float satisfactionTable = 0;
    float satisfactionCash = 0;
    float satisfactionDropSpeed = 0;
    float simpleServiceDropSpeed = 0;
    float critterShowTime = 0;
    float critterHideTime = 0;
    float simpleServiceBubbleDropSpeed = 0;
    float operativeCleanTime = 0;
    float customerEatTime = 0;
    float thinkTime = 0;
    float actionOperativeWorkTime = 0;
    float actionOperativePostWorkTime = 0;

    float SatisfactionDropSpeed() const { return satisfactionDropSpeed; }
    float ThinkTime() const { return thinkTime; }

    void fields(engine::Fields& f) override;
};

}  // namespace TimeManagement
