#include "app/game.h"
#include "app/tests/run_support.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "engine/data/json.h"

namespace {

// A profile past the diner's third level, which opens the decorations, holding 10 diamonds.
class CollectiblesFromTheMap : public app::test::PastTheDinersThirdLevel {
protected:
    void editSlot(engine::Json& slot) override { slot["resources"]["_resources"]["premium_currency"]["value"] = 10; }
};

// The mouse path of assets/input/collectibles_from_the_map.json: the main menu's Play, the map menu's
// decorations button, the fountain's price tag, the purchase popup's Buy.
TEST_F(CollectiblesFromTheMap, TheFountainIsBoughtWithDiamondsThroughThePurchasePopup) {
    if (HasFatalFailure()) return;
    options.inputScript = GAME_SOURCE_DIR "/assets/input/collectibles_from_the_map.json";
    options.frames = 1500;
    options.printPrefs = true;
    options.printState = true;
    ASSERT_EQ(app::runGame(options, out, out), 0) << out.str();

    app::test::expectLinesInOrder(app::test::csvEventsOf(m_data),
                                  {"Menu shown;Menu;MapMenu", "Popup show.;Popup;PurchasePopup",
                                   "Collectible unoked;Collectible;Flowers"});
    engine::Json prefs = engine::Json::object();
    std::istringstream printed(out.str());
    for (std::string line; std::getline(printed, line);) {
        if (line.starts_with("{")) prefs = engine::Json::parse(line);
    }
    const engine::Json slot = engine::Json::parse(prefs.value("PlayerProfile0", "{}"));
    EXPECT_EQ(slot["purchasedCollectibles"], engine::Json::parse(R"(["Fountain"])"));
    EXPECT_EQ(slot["resources"]["_resources"]["premium_currency"]["value"], 7);
    EXPECT_EQ(slot["collectiblesData"]["CheapestPrice"], 3) << "the price of the last update before the purchase";
}

}  // namespace
