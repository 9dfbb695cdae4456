/*
 * Checks how controllers and profiles enter and leave their mode's model merely by being
 * constructed and destroyed. Each class hands its own type to the base constructor, which finds
 * the mode from it. The two kinds follow opposite rules: a new controller takes the slot over,
 * while a new profile leaves the first in place until another is stored explicitly. The connector
 * is static, so it is reset before and after each test.
 */
#include "game/data/modes/BasePlayerBases.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeinfo>

#include "engine/base/log.h"
#include "game/data/modes/MechanicsConnector.h"

namespace Example {

class PlayerProfile : public Mechanics::BasePlayerProfile {
public:
    // The type is passed in because inside a base constructor typeid(*this) would name the base
    // and not this class, and the mode could not be found.
    PlayerProfile() : BasePlayerProfile(typeid(PlayerProfile)) {}
    std::shared_ptr<Root::LevelRewardData> HandleScore(const std::string&) override { return nullptr; }
};

class PlayerController : public Mechanics::BasePlayerController {
public:
    PlayerController() : BasePlayerController(typeid(PlayerController)) {}
    void InterpretInput(Root::ROOT_InputData&) override {}
    void OnTutorialClickForced(engine::GameObject*, engine::ControllerPlayer*) override {}
    void OnAutoplayTargetFound(engine::GameObject*, engine::ControllerPlayer*) override {}
};

}  // namespace Example

namespace Mechanics {
namespace {

// A controller whose namespace names no mode.
class ModelessController : public BasePlayerController {
public:
    ModelessController() : BasePlayerController(typeid(ModelessController)) {}
    void InterpretInput(Root::ROOT_InputData&) override {}
    void OnTutorialClickForced(engine::GameObject*, engine::ControllerPlayer*) override {}
    void OnAutoplayTargetFound(engine::GameObject*, engine::ControllerPlayer*) override {}
};

class PlayerBasesTest : public testing::Test {
protected:
    void SetUp() override { MechanicsConnector::ResetForTests(); }
    void TearDown() override { MechanicsConnector::ResetForTests(); }

    static MechanicsModel& model() { return *MechanicsConnector::GetMechanicsModel(MechanicsEnum::EXAMPLE); }
};

TEST_F(PlayerBasesTest, TheLastControllerIsTheModesUntilItIsDestroyed) {
    auto first = std::make_unique<Example::PlayerController>();
    EXPECT_EQ(first->MechanicKey(), MechanicsEnum::EXAMPLE);
    EXPECT_EQ(model().PlayerController(), first.get());
    auto second = std::make_unique<Example::PlayerController>();
    EXPECT_EQ(model().PlayerController(), second.get());
    // The slot already belongs to the second controller, so the end of the first must not clear
    // it.
    first.reset();
    EXPECT_EQ(model().PlayerController(), second.get());
    second.reset();
    EXPECT_EQ(model().PlayerController(), nullptr);
}

TEST_F(PlayerBasesTest, TheFirstProfileStaysUntilTheMainManagerStoresItsOwn) {
    auto first = std::make_unique<Example::PlayerProfile>();
    auto second = std::make_unique<Example::PlayerProfile>();
    EXPECT_EQ(model().PlayerProfile(), first.get());
    model().SetPlayerProfile(second.get());
    // Here too the destroyed profile no longer holds the slot, and its destructor has to leave the
    // stored one alone.
    first.reset();
    EXPECT_EQ(model().PlayerProfile(), second.get());
    second.reset();
    EXPECT_EQ(model().PlayerProfile(), nullptr);
}

TEST_F(PlayerBasesTest, AControllerOfNoModeWarnsAndRegistersNowhere) {
    engine::LogCapture log;
    const ModelessController controller;
    EXPECT_TRUE(log.contains("ModelessController belongs to no game mode."));
    EXPECT_EQ(controller.MechanicKey(), MechanicsEnum::NONE);
    // Not even an empty model may appear for a controller without a mode.
    EXPECT_TRUE(MechanicsConnector::AvailableMechanicsKeys().empty());
}

}  // namespace
}  // namespace Mechanics
