#pragma once

namespace engine {

// What a layout group asks of a child: the sizes it would like. -1 means "no opinion".
class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;
    // Horizontal values first (calculateLayoutInputHorizontal), then vertical ones.
    virtual void calculateLayoutInputHorizontal() {}
    virtual void calculateLayoutInputVertical() {}
    virtual float minWidth() const { return -1; }
    virtual float preferredWidth() const { return -1; }
    virtual float flexibleWidth() const { return -1; }
    virtual float minHeight() const { return -1; }
    virtual float preferredHeight() const { return -1; }
    virtual float flexibleHeight() const { return -1; }
    // Several elements on one object: the highest priority with an opinion wins.
    virtual int layoutPriority() const { return 0; }
};

// Something that sets rectangles of itself or its children; horizontal pass first, then vertical.
class ILayoutController {
public:
    virtual ~ILayoutController() = default;
    virtual void setLayoutHorizontal() = 0;
    virtual void setLayoutVertical() = 0;
};

// A controller that places its object's children.
class ILayoutGroup : public ILayoutController {};

// A controller that sizes its own object; on each object these run before the groups.
class ILayoutSelfController : public ILayoutController {};

// An object whose ignoreLayout() is true is left out by its parent's group.
class ILayoutIgnorer {
public:
    virtual ~ILayoutIgnorer() = default;
    virtual bool ignoreLayout() const = 0;
};

}  // namespace engine
