#pragma once

// Fixed keys of the mode's timeline rows and the mode's limits.
namespace TimeManagement {

struct TM_CONSTANTS {
    static constexpr const char* ANIMATION_EAT = "eat";
    static constexpr const char* ANIMATION_DRINK = "drink";
    static constexpr const char* ANIMATION_READ = "read";

    // Separates the consecutive orders of one customer in an order row.
    static constexpr char ORDER_SEQUENCE_SEPARATOR = '&';

    // Place parameters of the order rows.
    static constexpr const char* KEY_ID = "key";
    static constexpr const char* TARGET_ID = "tgt";
    static constexpr const char* RENEWABLE_ID = "rnw";
    static constexpr const char* DIALOG_ID = "dlg";
    static constexpr const char* FACTORY_ID = "fac";
    static constexpr const char* ORDER_BUBBLE_TYPE_ID = "obt";

    // Row flags.
    static constexpr const char* HINT_MANAGER_IGNORE = "igh";
    static constexpr const char* IDLE_ANIMATION_IGNORE = "igi";
    static constexpr const char* IGNORE_CLICKS_IN_MOVEMENT = "igc";

    // The largest tray a worker can have.
    static constexpr int INVENTORY_MAX_SIZE = 7;
};

}  // namespace TimeManagement
