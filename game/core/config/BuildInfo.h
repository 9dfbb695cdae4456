#pragma once

#include <string>

#include "engine/data/fields.h"

namespace Root {

// The build's version text, a settings record of the built-in resources ("Settings/BuildInfo");
// the settings popup shows it.
class BuildInfo : public engine::Reflected {
public:
    const std::string& BuildVersion() const { return _buildVersion; }
    void SetBuildVersion(std::string value) { _buildVersion = std::move(value); }

    void fields(engine::Fields& f) override { f("_buildVersion", _buildVersion); }

private:
    std::string _buildVersion;
};

}  // namespace Root
