#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/core/game_object.h"
#include "engine/core/loop.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/media/camera.h"
#include "engine/ui/rect_transform.h"
#include "game/content/ROOT_CameraManager.h"
#include "game/core/debug/ROOT_DebugManager.h"
#include "game/core/tests/ScopedGameState.h"
#include "game/core/util/CONSTANTS.h"
#include "game/data/modes/BoardLevelSheetData.h"
#include "game/data/modes/MechanicsConnector.h"
#include "game/levels/board/BoardBordersController.h"
#include "game/merge/base/MRG_ConfigSpreadsheet.h"
#include "game/merge/base/MRG_EventManager.h"
#include "game/merge/base/MRG_LevelSheets.h"
#include "game/merge/base/tests/MergeSheetsTestSupport.h"
#include "game/merge/board/grid/MRG_BoardManager.h"
#include "game/merge/board/grid/MRG_PieceLook.h"
#include "game/merge/board/pieces/MRG_ClickableNode.h"
#include "game/merge/board/pieces/MRG_NodeData.h"
#include "game/merge/board/pieces/MRG_PieceClock.h"
#include "game/merge/board/producers/MRG_EnergyManager.h"
#include "game/merge/board/producers/MRG_FlyingManager.h"

// A 5 x 5 merge board in a bare scene with the producers' sheets, the hub, the energy and flying
// managers, a clock the test sets and a fixed frame time.
namespace Merge::testing_support {

// The piece template and background frames of the test board: one plain view.
class TestPieceLook : public engine::Component, public MRG_PieceLook {
public:
    engine::Ptr<MRG_ClickableNode> pieceTemplate;

    MRG_ClickableNode* DefaultTemplate() const override { return pieceTemplate.get(); }
    const std::vector<MRG_SpecialTemplate>& SpecialTemplates() const override { return _none; }
    std::shared_ptr<engine::Sprite> BorderSprite() const override { return nullptr; }
    std::shared_ptr<engine::Sprite> InvisibleSprite() const override { return nullptr; }

private:
    std::vector<MRG_SpecialTemplate> _none;
};

using Layout = std::vector<std::vector<std::string>>;

// Pieces: a and b plain, lock a plain piece to lock in the layout; the producers and their rows below.
inline std::vector<Texts> TestPieceRows() {
    return {
        {"#id", "#name", "#description", "#type", "#hierarchy", "#hierarchyLvl", "#exceptionalMerge", "#softFailPrice"},
        {"a", "A", "an a", "Normal", "a", "1", "", ""},
        {"b", "B", "a b", "Normal", "b", "1", "", ""},
        {"lock", "Lock", "locked", "Normal", "lock", "1", "", ""},
        {"pile", "Pile", "makes a and b", "Pile", "pile", "1", "", ""},
        {"once", "Once", "one crate", "Crate", "once", "1", "", ""},
        {"zero", "Zero", "weights 0", "Pile", "zero", "1", "", ""},
        {"ghost", "Ghost", "unknown piece", "Pile", "ghost", "1", "", ""},
        {"timer", "Timer", "double tap", "Collectable", "timer", "1", "", ""},
        {"crate", "Crate", "timed crate", "Crate", "crate", "1", "", ""},
        {"well", "Well", "makes orbs", "EnergyMaker", "well", "1", "", ""},
        {"orb", "Orb", "energy", "EnergyOrb", "orb", "1", "", ""},
        {"orb2", "Small orb", "a little energy", "EnergyOrb", "orb", "2", "", ""},
        {"bird", "Bird", "flies", "Flying", "bird", "1", "", ""},
    };
}

inline std::vector<Texts> TestProductableRows() {
    return {
        {"#id", "#itemsToProduct", "#produceDuration", "#amount", "#lifes"},
        {"pile", "a(3) b", "0", "1", ""},
        {"once", "a", "0", "1", "1"},
        {"zero", "a(0) b(x)", "0", "1", ""},
        {"ghost", "nosuch", "0", "1", ""},
        {"timer", "b", "2", "1", "3"},
        {"crate", "a", "2", "2-3", "1"},
        {"well", "orb", "0", "1", "2"},
    };
}

class ProducersBoard {
public:
    static constexpr double FRAME = 0.25;

    ProducersBoard() {
        Mechanics::MechanicsConnector::ResetForTests();
        Root::CONSTANTS::SetIF_DEBUG_MODE(true);
        engine::GameObject::create("Debug").addComponent<Root::ROOT_DebugManager>();
        BuildSheets();
        AddCamera();
        events = engine::GameObject::create("Events").addComponent<MRG_EventManager>();
        energy = engine::GameObject::create("Energy").addComponent<MRG_EnergyManager>();
        flying = engine::GameObject::create("Flying").addComponent<MRG_FlyingManager>();
        AddLook();
        AddBoard();
        MRG_PieceClock::SetForTests([this] { return now; });
        engine::Random::seed(20261230);
    }
    ~ProducersBoard() {
        MRG_PieceClock::SetForTests({});
        engine::Time::setTimeScale(1);
        Mechanics::MechanicsConnector::ResetForTests();
    }
    ProducersBoard(const ProducersBoard&) = delete;
    ProducersBoard& operator=(const ProducersBoard&) = delete;

    // Rows of cells as layouts write them ("a", "lock(2)", "" for an empty cell).
    void Build(const Layout& rows) {
        _layout = Root::BoardLevelSheetData(5, 5);
        for (int y = 0; y < 5 && y < static_cast<int>(rows.size()); ++y) {
            for (int x = 0; x < 5 && x < static_cast<int>(rows[y].size()); ++x) {
                _layout.Set(y, x, std::make_unique<MergeLevelDataSheetObjectData>(
                                      MRG_LevelDataSheet::ParseLevelObjectData(rows[y][x])));
            }
        }
        board->Init(_layout);
        energy->Init();
    }

    MRG_NodeData* At(int x, int y) const { return board->GetMergeNodeAtPoint({x, y}); }
    std::string IdAt(int x, int y) const { return At(x, y) ? At(x, y)->Id() : "<none>"; }

    // A press and release 50 ms apart without moving: a tap.
    void Tap(MRG_NodeData& piece) {
        MRG_ClickableNode* view = piece.ClickableNode();
        ASSERT_NE(view, nullptr);
        view->OnButtonDown();
        now += 50;
        view->OnButtonUp();
        now += 50;
    }
    void DoubleTap(MRG_NodeData& piece) {
        Tap(piece);
        Tap(piece);
    }

    void Frames(int count = 1, double dt = FRAME) {
        for (int i = 0; i < count; ++i) {
            loop.tick(dt * engine::Time::timeScale(), dt);
            now += static_cast<int64_t>(dt * 1000);
        }
    }

    Root::testing_support::ScopedGameState state{"merge-producers"};
    engine::Loop loop;
    engine::LogCapture logs;
    MRG_ConfigSpreadsheet config;
    MRG_EventManager* events = nullptr;
    MRG_EnergyManager* energy = nullptr;
    MRG_FlyingManager* flying = nullptr;
    MRG_BoardManager* board = nullptr;
    Root::BoardBordersController* borders = nullptr;
    int64_t now = 1'000'000;

private:
    static engine::RectTransform& Rect(const std::string& name, engine::Vector2 size, engine::GameObject* parent = nullptr) {
        auto& object = engine::GameObject::create(name, parent, std::make_unique<engine::RectTransform>());
        auto& rect = static_cast<engine::RectTransform&>(object.transform());
        rect.setSizeDelta(size);
        return rect;
    }

    void BuildSheets() {
        const MRG_ConfigSpreadsheet::Tabs worksheets{"Pieces", "Productable", "EnergyOrb", "Coin", "Hierarchies", "Objectives"};
        const MRG_ConfigSpreadsheet::Tabs texts{
            SheetText(TestPieceRows()),
            SheetText(TestProductableRows()),
            SheetText({{"#id", "#amount"}, {"orb", "5"}, {"orb2", "2"}}),
            SheetText({{"#id", "#amount"}}),
            SheetText({{"#hierarchy", "#displayName", "#labelColor", "#art"}}),
            SheetText({{"#name", "#display_name", "#description_without_param", "#description_with_param"}}),
        };
        config.BuildSheets(worksheets, texts);
        Mechanics::MechanicsConnector::GetMechanicsModel(Mechanics::MechanicsEnum::MERGE)->SetConfigSpreadsheet(&config);
    }

    // A 1920 x 1080 screen, 10 units high, centred on the origin.
    static void AddCamera() {
        engine::GameObject& cameraObject = engine::GameObject::create("GameplayCamera");
        cameraObject.transform().setPosition({0, 0, -10});
        auto* cameras = engine::GameObject::create("Cameras").addComponent<Root::ROOT_CameraManager>();
        cameras->gameplayCamera = cameraObject.addComponent<engine::Camera>();
    }

    void AddLook() {
        engine::RectTransform& rect = Rect("PieceTemplate", {1, 1});
        engine::GameObject& object = rect.gameObject();
        object.setActive(false);
        auto* view = object.addComponent<MRG_ClickableNode>();
        view->rect = &rect;
        auto* look = engine::GameObject::create("Look").addComponent<TestPieceLook>();
        look->pieceTemplate = view;
    }

    // A 5 x 5 placeholder at the origin: pieces of 1.
    void AddBoard() {
        engine::GameObject& bordersObject = engine::GameObject::create("Borders");
        bordersObject.setActive(false);
        borders = bordersObject.addComponent<Root::BoardBordersController>();
        borders->boardVertical = &Rect("Vertical", {5, 5});
        borders->boardHorizontal = &Rect("Horizontal", {5, 5});
        bordersObject.setActive(true);
        engine::GameObject& object = engine::GameObject::create("Board");
        object.setActive(false);
        board = object.addComponent<MRG_BoardManager>();
        board->_boardBordersController = borders;
        board->boardParent = &Rect("Pieces", {1, 1});
        board->outsideBoardParent = &Rect("Outside", {1, 1});
        board->backgroundParent = &Rect("Background", {1, 1});
        board->flyingObjectsParent = &Rect("FlyingObjects", {1, 1});
        object.setActive(true);
        borders->SetCurrentBoard(Root::BoardType::VERTICAL);
    }

    Root::BoardLevelSheetData _layout;
};

}  // namespace Merge::testing_support
