#pragma once

namespace engine {
class GameObject;
}

namespace Root {

// Keeps a chosen object of a scrolling gallery in view: whether it already fits the visible area, and a
// push of the gallery towards it.
class IRectScroller {
public:
    virtual void Init() = 0;
    virtual bool IfObjectFitsRect(const engine::GameObject& object) const = 0;
    virtual void ScrollToObject(const engine::GameObject& object) = 0;

protected:
    ~IRectScroller() = default;
};

}  // namespace Root
