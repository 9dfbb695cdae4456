#pragma once

#include <cstdint>
#include <string>

namespace Root {

// An upper bound on what earning can bring one resource to; unlimited until a limit is set.
class ROOT_ResourceLimiter {
public:
    explicit ROOT_ResourceLimiter(std::string resourceName);
    ROOT_ResourceLimiter(std::string resourceName, uint32_t limit);

    // An unlimited limiter; Limit chains onto it.
    static ROOT_ResourceLimiter CreateFor(std::string resourceName);
    // Sets the limit and makes the limiter limited.
    ROOT_ResourceLimiter& Limit(uint32_t limit);

    const std::string& ResourceName() const { return _resourceName; }
    bool IsLimited() const { return _isLimited; }
    // How far amount passes the limit; 0 at or below it, and always 0 when unlimited.
    uint32_t CheckLimit(uint32_t amount) const;

private:
    std::string _resourceName;  // code name
    uint32_t _limit = 0;
    bool _isLimited = false;
};

}  // namespace Root
