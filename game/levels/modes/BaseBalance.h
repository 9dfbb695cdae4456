#pragma once

#include <map>
#include <string>

#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "game/data/economy/BalanceParameter.h"
#include "game/data/economy/IBalanceManager.h"
#include "game/data/modes/IConfigManager.h"
#include "game/levels/modes/RegisteredMechanicComponent.h"
#include "game/levels/modes/MechanicValues.h"

// A mode's balance: its defaults from the master values, its balance values and the configuration that
// names the balance config.
namespace Mechanics {

// The mode's balance defaults: the MechanicValues on its own object, filled once per run after the sheets
// are read, and the master values that name no field.
class BaseBalanceConfig : public MechanicComponent {
public:
    engine::Ptr<Common::MechanicValues> DefaultMechanicValues;

    const Common::MechanicValues::RestOfMasterValues& RestOfMasterValues() const { return _restOfMasterValues; }

protected:
    void start() override;

private:
    engine::Routine ConnectAndFillDefaults();
    // Hands itself to the mode's config manager; false while the mode has none.
    bool TryConnect();
    bool SheetsLoaded() const;

    Common::MechanicValues::RestOfMasterValues _restOfMasterValues;
};

// The mode's balance values as the framework's balance manager fills them.
class BaseBalanceManager : public RegisteredMechanicComponent<IBalanceManager> {
public:
    std::map<std::string, Root::BalanceParameter>& BalanceParameters() override { return _balanceParameters; }
    BalanceParameterModifiers* ObjectsParametersModifiers() override { return _objectsParametersModifiers; }
    void SetObjectsParametersModifiers(BalanceParameterModifiers* modifiers) override {
        _objectsParametersModifiers = modifiers;
    }

private:
    std::map<std::string, Root::BalanceParameter> _balanceParameters;
    BalanceParameterModifiers* _objectsParametersModifiers = nullptr;  // the level's, none without any
};

// The mode's configuration; the first balance config to connect is the mode's.
class BaseConfigManager : public RegisteredMechanicComponent<IConfigManager> {
public:
    engine::Ptr<BaseBalanceConfig> balanceConfig;

    BaseBalanceConfig* BalanceConfig() const override { return balanceConfig.get(); }
    // Kept only while none is stored.
    void SetBalanceConfig(BaseBalanceConfig* value) override {
        if (!balanceConfig) balanceConfig = value;
    }

    void fields(engine::Fields& f) override;
};

}  // namespace Mechanics
