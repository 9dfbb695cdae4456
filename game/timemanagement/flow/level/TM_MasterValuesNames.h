/*
 * Keeps in one place the text keys under which balance values are looked up, as TM_OrdersSheet
 * does with SCORE_PER_ITEM. The string is what counts in a lookup; the constant's name matters
 * only to C++ code, and the two do not always agree in spelling. Many strings are also field names
 * in TM_MechanicValues, so a change here needs the same change there. The constants are static
 * constexpr and hence inline, so many files can include this header without duplicate definitions.
 */
#pragma once

#include <string>
#include <vector>

// The keys of the mode's master values. Identifiers kept as shipped content names them.
namespace TimeManagement {

struct TM_MasterValuesNames {
    static constexpr const char* WORK_TIME = "workTime";
    static constexpr const char* SERVE_TIME = "serveTime";
    static constexpr const char* SERVE_WITH_TEXT_TIME = "serveWithTextTime";
    static constexpr const char* CHECKOUT_TIME = "checkoutTime";
    static constexpr const char* STORY_CUSTOMER_EAT_TIME = "storyCustomerEatTime";
    static constexpr const char* BOAT_AWAY_TIME = "boatAwayTime";
    static constexpr const char* AFTER_CONSUME_ANIMATION_TIME = "afterConsumeAnimationTime";
    static constexpr const char* FIRST_CUSTOMER_THINK_TIME = "firstCustomerThinkTime";
    static constexpr const char* SIMPLE_SERVICE_RENEW_DELAY = "simpleServiceRenewDelay";
    static constexpr const char* SERVICE_CONSUME_TIME = "serviceConsumeTime";
    static constexpr const char* ORDER_BUBBLE_CHECK_TIME = "orderBubbleCheckTime";
    static constexpr const char* HAPPY_THRESHOLD = "happyThreshold";
    static constexpr const char* NEUTRAL_THRESHOLD = "neutralThreshold";
    static constexpr const char* ANNOYED_THRESHOLD = "annoyedThreshold";
    static constexpr const char* FULL_ORDER_BONUS = "fullOrderBonus";
    static constexpr const char* QUICK_SERVICE_BONUS = "quickServiceBonus";
    static constexpr const char* QUICK_SERVICE_TIME = "quickServiceTime";
    static constexpr const char* CRITTER_BONUS = "critterBonus";
    // The string has "inARow" with a capital A and R, while the constant joins them as AROW.
    static constexpr const char* IN_AROW_BONUS_BASE = "inARowBonusBase";
    static constexpr const char* IN_AROW_BONUS_INCREMENT = "inARowBonusIncrement";
    static constexpr const char* CASH_COMBO_BONUS = "cashComboBonus";
    static constexpr const char* ALL_CLEAN_BONUS = "allCleanBonus";
    static constexpr const char* MULTI_ORDER_BONUS = "multiOrderBonus";
    static constexpr const char* SCORE_PER_HEART = "scorePerHeart";
    // The worth of an item without usable "#points". TM_OrdersSheet reads it with a default of 0
    // and truncates toward 0, so a value of 10.9 counts as 10 points.
    static constexpr const char* SCORE_PER_ITEM = "scorePerItem";
    static constexpr const char* SCORE_PER_CLEAN = "scorePerClean";
    // The string spells "Increment" in full, unlike the constant, and the field in
    // TM_MechanicValues follows the string.
    static constexpr const char* ORDER_SEQUENCE_SCORE_MULTIPLIER_ICREMENT = "orderSequenceScoreMultiplierIncrement";
    static constexpr const char* IDLE_MIN_TIME = "idleMinTime";
    static constexpr const char* IDLE_MAX_TIME = "idleMaxTime";
    static constexpr const char* SATISFACTION_TABLE = "satisfactionTable";
    static constexpr const char* SATISFACTION_CASH = "satisfactionCash";
    static constexpr const char* SATISFACTION_DROP_SPEED = "satisfactionDropSpeed";
    static constexpr const char* SIMPLE_SERVICE_DROP_SPEED = "simpleServiceDropSpeed";
    static constexpr const char* CRITTER_SHOW_TIME = "critterShowTime";
    static constexpr const char* CRITTER_HIDE_TIME = "critterHideTime";
    static constexpr const char* OPERATIVE_CLEAN_TIME = "operativeCleanTime";
    static constexpr const char* CUSTOMER_EAT_TIME = "customerEatTime";
    // The key is plain "thinkTime", so searching the data for "customerThinkTime" does not lead
    // here. The first customer and the simple service have think-time keys of their own.
    static constexpr const char* CUSTOMER_THINK_TIME = "thinkTime";
    static constexpr const char* ACTION_OPERATIVE_WORK_TIME = "actionOperativeWorkTime";
    static constexpr const char* ACTION_OPERATIVE_POST_WORK_TIME = "actionOperativePostWorkTime";
    // From here to the last key, TM_MechanicValues declares no field of the same name, so that
    // class itself gives these keys no default.
    static constexpr const char* COOKING_TIME = "cookingTime";
    static constexpr const char* SCORE_PER_STAR = "scorePerStar";
    static constexpr const char* STAR_1_TIME = "star1Time";
    static constexpr const char* STAR_2_TIME = "star2Time";
    static constexpr const char* STAR_3_TIME = "star3Time";
    static constexpr const char* PROGRESS_SPEED = "progressSpeed";
    static constexpr const char* SATISFACTION_DROP_FROZEN = "satisfactionDropFrozen";
    static constexpr const char* TIP_FOR_ORDER = "tipForOrder";
    static constexpr const char* EXTRA_TIP_FOR_ITEM = "extraTipForItem";
    static constexpr const char* RESTOCKER_INCREMENT = "restockerIncrement";
    static constexpr const char* RESTOCK_EXTRA_CAPACITY = "restockExtraCapacity";
    // Cooker and timer keys are two separate sets of raw, done and burned times; a value stored
    // under one set does not apply to the other.
    static constexpr const char* COOKER_RAW_TIME = "cookerRawTime";
    static constexpr const char* COOKER_DONE_TIME = "cookerDoneTime";
    static constexpr const char* COOKER_BURNED_TIME = "cookerBurnedTime";
    static constexpr const char* TIMER_RAW_TIME = "timerRawTime";
    static constexpr const char* TIMER_DONE_TIME = "timerDoneTime";
    static constexpr const char* TIMER_BURNED_TIME = "timerBurnedTime";
    static constexpr const char* OPERATIVE_GAMEPLAY_SPEED = "operativeGameplaySpeed";
    static constexpr const char* DEFAULT_INVENTORY_SIZE = "defaultInventorySize";
    static constexpr const char* SIMPLE_SERVICE_THINK_TIME = "simpleServiceThinkTime";

    // Every key above, in declaration order.
    static const std::vector<std::string>& AllKeys();
};

}  // namespace TimeManagement
