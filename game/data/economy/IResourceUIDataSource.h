#pragma once

#include <memory>
#include <string>

namespace Root {

class ROOT_ResourceUIData;

// Where the looks of resources come from; the UI configuration implements it.
class IResourceUIDataSource {
public:
    // The look of the resource of that code name; false when there is none.
    virtual bool TryGetResourceUIData(const std::string& resourceName,
                                      std::shared_ptr<ROOT_ResourceUIData>& data) const = 0;

protected:
    ~IResourceUIDataSource() = default;
};

}  // namespace Root
