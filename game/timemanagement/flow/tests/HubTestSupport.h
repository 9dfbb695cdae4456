/*
 * Gives hub tests a scene in which the time management mode is current and its balance values can
 * be set at will. The fixture's members come up first; then the constructor body resets the
 * connector, builds the balance object and hands its manager to the mode's model. SheetText turns
 * rows into the JSON text from which tests build sheets.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/loop.h"
#include "engine/data/json.h"
#include "game/core/debug/ROOT_DebugManager.h"
#include "game/core/tests/ScopedGameState.h"
#include "game/core/util/CONSTANTS.h"
#include "game/data/economy/BalanceParameter.h"
#include "game/data/economy/ROOT_BalanceManager.h"
#include "game/data/modes/MechanicsConnector.h"
#include "game/timemanagement/flow/hub/TM_BalanceManager.h"

namespace TimeManagement::testing_hub {

using Texts = std::vector<std::string>;

// A sheet file's text from its rows, the header first.
inline std::string SheetText(const std::vector<Texts>& rows) {
    // A row becomes one JSON array, so the rows {"#object", "#1"} and {"Table", "x"} give
    // {"values":[["#object","#1"],["Table","x"]]}.
    engine::Json values = engine::Json::array();
    for (const Texts& row : rows) values.push_back(row);
    return engine::dumpJson(engine::Json{{"values", values}});
}

// A fresh registry with a debug manager in debug mode, and the mode connected with its balance manager,
// whose values the test sets.
class HubTest : public testing::Test {
protected:
    HubTest() {
        Root::CONSTANTS::SetIF_DEBUG_MODE(true);
        ::Mechanics::MechanicsConnector::ResetForTests();
        engine::GameObject& balanceObject = engine::GameObject::create("Balance");
        balance = balanceObject.addComponent<TM_BalanceManager>();
        balanceObject.addComponent<Root::ROOT_BalanceManager>();
        ::Mechanics::MechanicsConnector::GetMechanicsModel(::Mechanics::MechanicsEnum::TIME_MANAGEMENT)
            ->SetBalanceManager(balance);
        ::Mechanics::MechanicsConnector::SetCurrentMechanic(::Mechanics::MechanicsEnum::TIME_MANAGEMENT);
    }
    // Runs before the members are destroyed, so the connector is reset while the balance manager's
    // scene still stands.
    ~HubTest() override { ::Mechanics::MechanicsConnector::ResetForTests(); }

    // A name that already has a value gets the new one, so a test can change it midway.
    void SetBalance(const std::string& name, const std::string& value) {
        balance->BalanceParameters()[name] = Root::BalanceParameter(name, value);
    }

    Root::testing_support::ScopedGameState state{"tm-hub"};
    engine::Loop loop;
    Root::ROOT_DebugManager* debug = engine::GameObject::create("Debug").addComponent<Root::ROOT_DebugManager>();
    TM_BalanceManager* balance = nullptr;
};

}  // namespace TimeManagement::testing_hub
