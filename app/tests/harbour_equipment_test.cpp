#include "app/game.h"
#include "app/tests/run_support.h"
#include "app/tests/screen_checks.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/data/json.h"

namespace {

// The diner and the garden done, the harbour's first level unlocked and a cutlass earned.
class HarbourEquipment : public app::test::FreshRun {
protected:
    void SetUp() override {
        FreshRun::SetUp();
        options = onTheDemo();
        options.headless = true;
        app::test::prepareProfileByPlay(options, out, [](engine::Json& slot) {
            app::test::markCompleted(slot, {"1_1", "4_1", "1_2", "1_3", "1_4", "1_5", "2_1", "2_2", "2_3"});
            slot["levelsDatas"]["3_1"]["_levelData"]["Item1"]["unlocked"] = true;
            slot["resources"]["_resources"]["cutlass"]["value"] = 1;
        });
        out.str("");
        options.dt = 1.0 / 60;
    }

    app::Options options;
    std::ostringstream out;
};

// The main menu's Play, the harbour's first button on the level bar, then the briefing's first weapon
// slot: the equipment popup opens on the weapon tab with the earned cutlass in its grid; the cutlass's
// description equips it, and back on the briefing the slot shows it and the save slot holds it.
TEST_F(HarbourEquipment, TheBriefingsWeaponSlotOpensTheInventoryWhereTheEarnedItemIsEquipped) {
    if (HasFatalFailure()) return;
    const std::filesystem::path script = m_data / "equipment.json";
    std::ofstream(script) << R"({"events": [{"frame": 450, "type": "click", "x": 960, "y": 340},
                                            {"frame": 900, "type": "click", "x": 798, "y": 160},
                                            {"frame": 1000, "type": "click", "x": 794, "y": 393},
                                            {"frame": 1100, "type": "click", "x": 451, "y": 641},
                                            {"frame": 1250, "type": "click", "x": 740, "y": 270}]})";
    options.inputScript = script.string();
    options.frames = 1400;
    options.printPrefs = true;
    const app::test::ScreenChecks screens(options, {
        {990, "briefing: the first weapon slot shows its empty picture", {770, 393}, {88, 84, 83}},
        {990, "briefing: the armor slot, with no armor earned, is locked", {989, 393}, {229, 228, 225}},
        {1090, "inventory: the grid in the weapon tab's colour", {1187, 421}, {191, 77, 64}},
        {1090, "inventory: the cutlass's blade in the first cell", {455, 645}, {170, 178, 186}},
        {1240, "description: the cutlass's blade in its picture", {663, 772}, {170, 178, 186}},
        {1390, "briefing: the first weapon slot shows the cutlass", {803, 401}, {170, 178, 186}},
    });
    ASSERT_EQ(app::runGame(options, out, out), 0) << out.str();

    app::test::expectLinesInOrder(app::test::csvEventsOf(m_data),
                                  {"Button clicked;Button;3_1", "Popup show.;Popup;BriefingPopup",
                                   "Button clicked;Button;Slot0", "Popup show.;Popup;PlayerInventoryPopup",
                                   "Popup show.;Popup;Match3ItemDescriptionPanel", "Button clicked;Button;Equip",
                                   "Popup hide.;Popup;PlayerInventoryPopup"});
    screens.check();
    const engine::Json slot = app::test::printedSlot(out.str());
    EXPECT_EQ(slot["equipedItems"].value("0", std::string()), "cutlass") << slot["equipedItems"].dump();
}

}  // namespace
