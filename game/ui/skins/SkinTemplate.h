#pragma once

#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"

namespace Root {

class ROOT_UIConfig;

// A hidden control whose look fills the skin records of the types it lists. Init hides it and writes
// its records into the skin that runs it; Refresh writes them again where a kind says so.
class SkinTemplate : public engine::Component {
public:
    virtual void Init(ROOT_UIConfig& skin);
    // Nothing in the base.
    virtual void Refresh() {}

protected:
    // Writes the record of every listed type, creating it when missing; nothing without types or without
    // the control.
    virtual void WriteRecords(ROOT_UIConfig& skin) = 0;
    // Writes the records again into the skin of Init; nothing before Init or once that skin is gone.
    void WriteRecordsAgain();

    // The configured control, else the one on the template's own object; none without either.
    template <class Control>
    Control* OwnControl(engine::Ptr<Control>& configured) const {
        if (!configured) configured = getComponent<Control>();
        return configured.get();
    }

    // Calls write(record) for the record of each type, created when missing.
    template <class Type, class Record, class Write>
    static void ForEachRecord(ROOT_UIConfig& skin, std::shared_ptr<Record> (ROOT_UIConfig::*getter)(Type, bool),
                              const std::vector<Type>& types, Write write) {
        for (Type type : types) write(*(skin.*getter)(type, true));
    }

private:
    engine::Ptr<ROOT_UIConfig> _skin;
};

}  // namespace Root
