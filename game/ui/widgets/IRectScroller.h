#pragma once

namespace engine {
class GameObject;
}

namespace Root {

// Scrolls a list or gallery so that one of its objects comes into sight.
class IRectScroller {
public:
    virtual ~IRectScroller() = default;
    virtual void Init() = 0;
    // The object has a rectangle wholly inside the visible area.
    virtual bool IfObjectFitsRect(const engine::GameObject& object) const = 0;
    virtual void ScrollToObject(const engine::GameObject& object) = 0;
};

}  // namespace Root
