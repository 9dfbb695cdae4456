#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "game/data/profile/BaseConverter.h"

namespace Root {

class ROOT_Slot;

// Keeps the chain of save converters, in version order, and brings every slot read from the store to the
// current version.
class ROOT_SaveManager : public engine::Component {
public:
    // The version of a new slot.
    static std::string DefaultVersion();
    // The last converter's version; DefaultVersion without converters.
    std::string CurrentVersion() const;

    std::vector<std::unique_ptr<BaseConverter>> Converters;
    std::vector<std::string> saveVersions;

    // Builds the chain from every registered converter class, ordered by version. Once per run.
    void Init();
    // Runs the chain from the slot's version, then sets the slot to the current version.
    void ConvertToCurrentVersion(ROOT_Slot& save);

private:
    void CreateConverters();
    void PrepareConverters();
    void Convert(ROOT_Slot& save);
    void SetCurrentVersion(ROOT_Slot& save);
};

}  // namespace Root
