#pragma once

#include <string>

namespace Root {

// The versions a slot's data can have.
class SaveVersions {
public:
    SaveVersions() = delete;
    static inline const std::string SAVE_VERSION_0_0 = "0.0";
    static inline const std::string SAVE_VERSION_0_1 = "0.1";
};

}  // namespace Root
