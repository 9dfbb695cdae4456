#pragma once

#include <string>
#include <string_view>

namespace Root {

// Marks a field whose value the editor picks from the list named by PropertyName; nothing reads it
// at run time.
class ListToDropdown {
public:
    explicit ListToDropdown(std::string_view propertyName) : _propertyName(propertyName) {}

    const std::string& PropertyName() const { return _propertyName; }

private:
    std::string _propertyName;
};

}  // namespace Root
