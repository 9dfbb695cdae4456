#pragma once

#include <string>

namespace TimeManagement {

class TM_LevelManager;

// The check of a level's content against its scene, run once when the level is prepared: the items,
// order targets, stockers, actors and critters that the gameplay timeline and the Orders, OrderTargets,
// Customers and Critter sheets name must be in the scene, the number cells the sheets could not use are
// named, ordered items must have a station that makes them, and the scene's chains of one-recipe items
// and its queues must not loop. Each fault is one error of the debug manager's list (and so of the CSV
// event log), naming the spreadsheet, the sheet, the row and the column (or the scene object) and the
// value, and saying what the level does instead. The level itself plays on.
class TM_ContentCheck {
public:
    // Where the level's sheets come from: the gameplay document's id, the level id and the name of the
    // level's timeline sheet in that document.
    struct Source {
        std::string document;
        std::string levelID;
        std::string timelineSheet;
    };

    // Checks the level's sheets and scene; the number of faults reported. Run before the order targets
    // are prepared, which cut a looping queue.
    static int Run(TM_LevelManager& level, const Source& source);
};

}  // namespace TimeManagement
