#pragma once

namespace Mechanics {

// A mode's hints as the framework's hint manager drives them.
class IHintManager {
public:
    virtual ~IHintManager() = default;

    virtual void Prepare() = 0;
    virtual void OnUpdate() = 0;
    virtual void OnHintsToggled() = 0;
    virtual void Clear() = 0;
};

}  // namespace Mechanics
