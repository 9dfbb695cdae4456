#pragma once

#include <string>

namespace Root {

// The base of a download provider: fetches an episode's bundles and remembers where the files lie.
class AssetBundlesProvider {
public:
    virtual ~AssetBundlesProvider() = default;
    virtual std::string ProviderTypeName() const = 0;
};

}  // namespace Root
