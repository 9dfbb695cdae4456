/*
 * Sets up what the producer tests share and gives them the player's actions. The constructor loads
 * the sheets and creates the managers, Build then lays out a board and starts the energy manager
 * on it, and Tap, DoubleTap and Frames drive the pieces. The flying manager is only created here:
 * a test that wants birds calls its Init with level settings. Game frames and the wall clock
 * advance together, as timed productions and flying batches run on real time.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/media/camera.h"
#include "game/content/ROOT_CameraManager.h"
#include "game/merge/base/tests/MergeSheetsTestSupport.h"
#include "game/merge/board/grid/tests/MergeBoardTestKit.h"
#include "game/merge/board/producers/MRG_EnergyManager.h"
#include "game/merge/board/producers/MRG_FlyingManager.h"

// The board kit's 5 x 5 board with the producers' own sheets, the energy and flying managers, a
// gameplay camera for the screen corners and a seeded generator.
namespace Merge::testing_support {

using LayoutRows = std::vector<std::vector<std::string>>;

// Pieces: a and b plain, lock a plain piece to lock in the layout, then the producers, orbs and a bird.
inline std::vector<Texts> ProducerPieceRows() {
    // The type column decides the behaviour under test: both Crate rows raise OpenCrate, and orb
    // and orb2 are levels 1 and 2 of one hierarchy. The id norow is left out of the Productable
    // rows on purpose.
    return {
        {"#id", "#name", "#description", "#type", "#hierarchy", "#hierarchyLvl", "#exceptionalMerge", "#softFailPrice"},
        {"a", "A", "an a", "Normal", "a", "1", "", ""},
        {"b", "B", "a b", "Normal", "b", "1", "", ""},
        {"lock", "Lock", "locked", "Normal", "lock", "1", "", ""},
        {"pile", "Pile", "makes a and b", "Pile", "pile", "1", "", ""},
        {"once", "Once", "one crate", "Crate", "once", "1", "", ""},
        {"zero", "Zero", "weights 0", "Pile", "zero", "1", "", ""},
        {"ghost", "Ghost", "unknown piece", "Pile", "ghost", "1", "", ""},
        {"dead", "Dead", "no lives", "Pile", "dead", "1", "", ""},
        {"norow", "No row", "no Productable row", "Pile", "norow", "1", "", ""},
        {"timer", "Timer", "double tap", "Collectable", "timer", "1", "", ""},
        {"crate", "Crate", "timed crate", "Crate", "crate", "1", "", ""},
        {"well", "Well", "makes orbs", "EnergyMaker", "well", "1", "", ""},
        {"orb", "Orb", "energy", "EnergyOrb", "orb", "1", "", ""},
        {"orb2", "Small orb", "a little energy", "EnergyOrb", "orb", "2", "", ""},
        {"bird", "Bird", "flies", "Flying", "bird", "1", "", ""},
    };
}

inline std::vector<Texts> ProducerProductableRows() {
    // An empty #lifes cell means endless and is read as -1, while 0 means the producer never
    // produces. A duration of 0 makes a single-tap producer, 2 a double-tap one that waits 2 s.
    // The x in b(x) is no number and weighs 0, so zero has nothing to draw.
    return {
        {"#id", "#itemsToProduct", "#produceDuration", "#amount", "#lifes"},
        {"pile", "a(3) b", "0", "1", ""},
        {"once", "a", "0", "1", "1"},
        {"zero", "a(0) b(x)", "0", "1", ""},
        {"ghost", "nosuch", "0", "1", ""},
        {"dead", "a", "0", "1", "0"},
        {"timer", "b", "2", "1", "3"},
        {"crate", "a", "2", "2-3", "1"},
        {"well", "orb", "0", "1", "2"},
    };
}

class ProducersBoard : public MergeBoardTest {
protected:
    ProducersBoard() {
        config = std::make_unique<MRG_ConfigSpreadsheet>("producers");
        const MRG_ConfigSpreadsheet::Tabs worksheets{"Pieces", "Productable", "EnergyOrb", "Coin", "Hierarchies", "Objectives"};
        // The sheet texts are matched to the tab names by position, so a new tab needs its text at
        // the same place in this list.
        config->BuildSheets(worksheets, {SheetText(ProducerPieceRows()), SheetText(ProducerProductableRows()),
                                         SheetText({{"#id", "#amount"}, {"orb", "5"}, {"orb2", "2"}}), KIT_COINS,
                                         KIT_HIERARCHIES, KIT_OBJECTIVES});
        ::Mechanics::MechanicsConnector::GetMechanicsModel(::Mechanics::MechanicsEnum::MERGE)->SetConfigSpreadsheet(config.get());
        AddCamera();
        energy = engine::GameObject::create("Energy").addComponent<MRG_EnergyManager>();
        flying = engine::GameObject::create("FlyingManager").addComponent<MRG_FlyingManager>();
        // A fixed seed gives each test the same draws in each run.
        engine::Random::seed(20261230);
    }
    // The time scale is global and outlasts the fixture, so a test that set it to 0 would
    // otherwise freeze the next one.
    ~ProducersBoard() override { engine::Time::setTimeScale(1); }

    // rows[y][x] as a layout writes them, on the 5 x 5 board: missing cells are empty.
    void Build(LayoutRows rows) {
        // The layout is taken by value and padded here, so a test writes only the cells it needs.
        // Anything beyond 5 rows or columns is cut off.
        rows.resize(SIZE);
        for (std::vector<std::string>& row : rows) row.resize(SIZE);
        ASSERT_TRUE(MergeBoardTest::Build(rows));
        // Repeated for each board, because tests with several cases build more than once in one
        // fixture.
        energy->Init();
    }

    // The kit's frames, with the wall clock going on too.
    void Frames(int count = 1) {
        for (int i = 0; i < count; ++i) {
            MergeBoardTest::Frames();
            // The clock takes milliseconds: a frame of 0.25 s moves it on by 250.
            Advance(static_cast<int64_t>(FRAME * 1000));
        }
    }

    std::string IdAt(int x, int y) const { return At(x, y) ? At(x, y)->Id() : "<none>"; }

    // A press and release 50 ms apart without moving: a tap.
    void Tap(MRG_NodeData& piece) {
        MRG_ClickableNode* view = piece.ClickableNode();
        // A destroyed piece has no view. The failure leaves only this method, so the calling test
        // goes on.
        ASSERT_NE(view, nullptr);
        Press(*view);
        Advance(50);
        Release(*view);
        // The pause keeps two taps apart: in DoubleTap the second press comes 50 ms after the
        // first release, with no frame between them.
        Advance(50);
    }
    void DoubleTap(MRG_NodeData& piece) {
        Tap(piece);
        Tap(piece);
    }

    // Captures from before the constructor's body, so lines from loading the sheets may be
    // included; tests clear it before checking a message.
    engine::LogCapture logs;
    MRG_EnergyManager* energy = nullptr;
    MRG_FlyingManager* flying = nullptr;

private:
    // A 1920 x 1080 screen, 10 units high, centred on the origin.
    static void AddCamera() {
        // At 10 units high the screen is 10 x 1920 / 1080, about 17.8 units wide, so its corners
        // lie near x = ±8.9 and y = ±5.
        engine::GameObject& cameraObject = engine::GameObject::create("GameplayCamera");
        cameraObject.transform().setPosition({0, 0, -10});
        auto* cameras = engine::GameObject::create("Cameras").addComponent<Root::ROOT_CameraManager>();
        cameras->gameplayCamera = cameraObject.addComponent<engine::Camera>();
    }
};

}  // namespace Merge::testing_support
