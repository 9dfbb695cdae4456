/*
 * Tests the merge debug manager's keys and complete commands against a small board. Key tests go
 * through a scripted keyboard: Tap scripts the key, the loop's input system delivers it over the
 * next frames, and the test reads the board or the flying manager. Command tests call the debug
 * manager's methods directly and read the objectives, the level or the HUD. SetUp makes merge the
 * current mechanic, which the keys need, and TearDown takes the fixture's input objects out again.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/destroy.h"
#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/input/scripted_input.h"
#include "game/data/levels/ROOT_LevelSheetData.h"
#include "game/data/levels/ROOT_ObjectiveSheet.h"
#include "game/data/modes/MechanicsConnector.h"
#include "game/data/sheets/ROOT_Sheet.h"
#include "game/merge/board/grid/MRG_LevelLayout.h"
#include "game/merge/board/producers/MRG_FlyingManager.h"
#include "game/merge/flow/level/MRG_Objective.h"
#include "game/merge/flow/level/MRG_ObjectivesManager.h"
#include "game/merge/flow/ui/MRG_DebugManager.h"
#include "game/merge/flow/ui/tests/MergeUITestKit.h"

namespace Merge {
namespace {

using testing_support::MergeUITest;

// The garden's first layout, for the board to build again on a reset.
class FixedLayout : public engine::Component, public MRG_LevelLayout {
public:
    const Root::BoardLevelSheetData* MergeLevelLayout() const override { return layout.get(); }
    std::unique_ptr<Root::BoardLevelSheetData> layout;
};

// The debug manager in a merge level, with the keyboard scripted.
class MergeDebugTest : public MergeUITest {
protected:
    void SetUp() override {
        // The scripted backend goes in before the first frames run, so no frame reads another one.
        engine::Input::setBackend(&keyboard);
        loop.addSystem(inputSystem);
        ::Mechanics::MechanicsConnector::SetCurrentMechanic(::Mechanics::MechanicsEnum::MERGE);
        debug = engine::GameObject::create("Debug").addComponent<MRG_DebugManager>();
        debug->Init();
        objectives = engine::GameObject::create("Objectives").addComponent<MRG_ObjectivesManager>();
        Frames();
    }
    void TearDown() override {
        // Null unless the test called FlyingLevel.
        if (flying) flying->ClearFlyingObjects();
        Frames();
        // The loop comes from the base fixture and outlives this class's members, so it must not
        // keep a pointer to the input system.
        loop.removeSystem(inputSystem);
        engine::Input::reset();
    }
    // Down on one frame, up on the next.
    void Tap(engine::KeyCode key) {
        keyboard.tapKey(key);
        Frames(2);
    }
    void FlyingLevel(const std::string& rows) {
        // The board is 5 by 5 and empty. A failed ASSERT here leaves this helper only, not the
        // test that called it.
        ASSERT_TRUE(Build({{"", "", "", "", ""}, {"", "", "", "", ""}, {"", "", "", "", ""}, {"", "", "", "", ""},
                           {"", "", "", "", ""}}));
        // The settings go in before Init, which is handed the sheet they belong to.
        SetLevelSettings(rows);
        flying = engine::GameObject::create("Flying").addComponent<MRG_FlyingManager>();
        flying->Init(level->LevelSettingsSheet.get());
    }
    void AddObjectives() {
        const auto sheet = Root::ROOT_Sheet::FromText<Root::ROOT_ObjectiveSheet>(
            R"({"values": [["#name", "#display_name", "#description_without_param", "#description_with_param"],
                           ["MERGE", "Merge them", "", ""], ["CREATE", "Grow them", "", ""]]})",
            false, "Objectives");
        Root::ROOT_LevelSheetData row;
        // The row has a goal and one side objective, which makes two objectives, the pair that
        // Completed reports.
        row.level = "2_1";
        row.goal = "MERGE";
        row.goalParams = "3*flower";
        row.sO1 = "CREATE";
        row.so1Params = "2*bush";
        objectives->AddObjectivesFromRow(row, sheet.get());
        objectives->WireToHud(hud);
        for (const engine::Ptr<MRG_Objective>& objective : objectives->Objectives) objective->Init();
    }
    std::vector<bool> Completed() const {
        std::vector<bool> completed;
        for (const engine::Ptr<MRG_Objective>& objective : objectives->Objectives) completed.push_back(objective->IsComplete());
        return completed;
    }

    engine::ScriptedInput keyboard;
    engine::InputSystem inputSystem;
    MRG_DebugManager* debug = nullptr;
    MRG_ObjectivesManager* objectives = nullptr;
    MRG_FlyingManager* flying = nullptr;
};

TEST_F(MergeDebugTest, PBuildsTheBoardAgainFromTheLevelsLayout) {
    engine::destroy(level->gameObject());  // the layout comes from the stand-in instead
    auto* layout = engine::GameObject::create("Layout").addComponent<FixedLayout>();
    layout->layout = std::make_unique<Root::BoardLevelSheetData>(Layout(
        {{"flower1", "", "", "", ""}, {"", "", "", "", ""}, {"", "", "", "", ""}, {"", "", "", "", ""}, {"", "", "", "", ""}}));
    ASSERT_TRUE(board->Init());
    Frames();
    // Empties the cell so that the rebuild has something to restore.
    board->DestroyPiece(*At(0, 0));
    Frames(2);
    ASSERT_TRUE(At(0, 0)->IsEmpty());
    Tap(engine::KeyCode::P);
    // Looked up anew, because a rebuilt board need not keep the old node.
    ASSERT_NE(At(0, 0), nullptr);
    EXPECT_EQ(At(0, 0)->Id(), "flower1");
}

TEST_F(MergeDebugTest, ZReleasesOneBatchAndXSwitchesTheFlyingObjects) {
    FlyingLevel(R"(, ["flyingObjectType", "butterfly"], ["flyingObjectAmount", "2"], ["flyingObjectSpeed", "1"],
                  ["flyingObjectFrequency", "100"])");
    // Counted after Init, so objects it may already have released do not matter: with an amount of
    // 2, one press adds exactly 2.
    const size_t before = flying->FlyingObjects().size();
    Tap(engine::KeyCode::Z);
    EXPECT_EQ(flying->FlyingObjects().size(), before + 2);
    ASSERT_TRUE(flying->IsFlyingEnabled());
    Tap(engine::KeyCode::X);
    EXPECT_FALSE(flying->IsFlyingEnabled());
    // The second press must undo the first, so X is a switch and not an off key.
    Tap(engine::KeyCode::X);
    EXPECT_TRUE(flying->IsFlyingEnabled());
}

TEST_F(MergeDebugTest, TheFlyingKeysDoNothingInALevelWithoutFlyingObjects) {
    FlyingLevel("");
    Tap(engine::KeyCode::Z);
    Tap(engine::KeyCode::X);
    EXPECT_TRUE(flying->FlyingObjects().empty());
    // X must leave the flag alone here, where it would otherwise have turned it off.
    EXPECT_TRUE(flying->IsFlyingEnabled());
}

TEST_F(MergeDebugTest, TheKeysRestOutsideAMergeLevel) {
    // This level does have flying objects, so an empty list after Z comes from the change of
    // mechanic.
    FlyingLevel(R"(, ["flyingObjectType", "butterfly"], ["flyingObjectAmount", "2"])");
    ::Mechanics::MechanicsConnector::SetCurrentMechanic(::Mechanics::MechanicsEnum::TIME_MANAGEMENT);
    Tap(engine::KeyCode::Z);
    EXPECT_TRUE(flying->FlyingObjects().empty());
}

TEST_F(MergeDebugTest, EachCompleteCommandFinishesEveryObjective) {
    using Command = void (MRG_DebugManager::*)();
    const std::vector<std::pair<std::string, Command>> commands{{"complete", &MRG_DebugManager::CompleteLevelEvent},
                                                                {"force complete", &MRG_DebugManager::OnForceComplete},
                                                                {"finish", &MRG_DebugManager::OnDebugFinish}};
    // Marked as loaded, so the commands have no loading to do; loading on demand has its own test
    // below.
    level->MergeManagersLoaded = true;
    for (const auto& [name, command] : commands) {
        SCOPED_TRACE(name);
        // A fresh, unfinished pair for each command, as the one before has completed its own.
        AddObjectives();
        ASSERT_EQ(Completed(), (std::vector<bool>{false, false}));
        (debug->*command)();
        EXPECT_EQ(Completed(), (std::vector<bool>{true, true}));
        // The goal is 3*flower, so a finished goal entry reads 3.
        EXPECT_EQ(hud->MainHudObjective()->Score(), 3) << "the entry shows the goal";
        // Emptied so that the next command's objectives are not counted together with these.
        objectives->Objectives.clear();
    }
}

TEST_F(MergeDebugTest, ACompleteCommandBeforeTheManagersLoadedLoadsThemOnTheHorizontalHud) {
    // Takes the HUD away first, so the last check shows that the command connected it.
    menu->ConnectCurrentHud(nullptr);
    ASSERT_FALSE(level->MergeManagersLoaded);
    debug->CompleteLevelEvent();
    EXPECT_TRUE(level->MergeManagersLoaded);
    EXPECT_EQ(menu->MRG_CurrentHUD(), hud);
}

}  // namespace
}  // namespace Merge
