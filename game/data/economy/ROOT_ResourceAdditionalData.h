#pragma once

#include <cstdint>
#include <string>
#include <utility>

namespace Root {

// What a resource source says of one resource besides its tags: display name, code name, initial value.
class ROOT_ResourceAdditionalData {
public:
    ROOT_ResourceAdditionalData() = default;
    ROOT_ResourceAdditionalData(std::string name, std::string codeName, uint32_t initialValue)
        : _name(std::move(name)), _codeName(std::move(codeName)), _initialValue(initialValue) {}

    const std::string& Name() const { return _name; }
    void SetName(std::string value) { _name = std::move(value); }
    const std::string& CodeName() const { return _codeName; }
    void SetCodeName(std::string value) { _codeName = std::move(value); }
    uint32_t InitialValue() const { return _initialValue; }
    void SetInitialValue(uint32_t value) { _initialValue = value; }

    friend bool operator==(const ROOT_ResourceAdditionalData&, const ROOT_ResourceAdditionalData&) = default;

private:
    std::string _name;      // display name
    std::string _codeName;  // key in the slot's resources
    uint32_t _initialValue = 0;
};

}  // namespace Root
