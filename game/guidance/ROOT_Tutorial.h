#pragma once

#include <string>
#include <utility>

namespace Root {

// One tutorial built from a row of the tutorial sheet. So far only its id.
class ROOT_Tutorial {
public:
    explicit ROOT_Tutorial(std::string id = {}) : _id(std::move(id)) {}
    virtual ~ROOT_Tutorial() = default;

    const std::string& ID() const { return _id; }

private:
    std::string _id;
};

}  // namespace Root
