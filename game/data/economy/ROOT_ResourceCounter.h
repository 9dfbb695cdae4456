#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/base/math.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "game/core/util/ROOT_ResourceId.h"
#include "game/core/util/Sprite.h"

namespace engine {
class Animator;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace Root {

// The on-screen label and icon of one resource the player holds; base of every counter. The counters
// controller creates, places, shows and hides them.
class ROOT_ResourceCounter : public engine::Component {
public:
    engine::Ptr<engine::Text> text;    // the amount label; the first label among the children when unset
    engine::Ptr<engine::Image> image;  // the resource icon

    void fields(engine::Fields& f) override;

    virtual ROOT_ResourceId ResourceId() const;
    // The resources manager's amount of ResourceName; 0 (logged by the manager) when there is none.
    std::uint32_t ResourceAmount() const;
    engine::Vector3 Position() const;
    engine::Text* Text() const { return text.get(); }
    engine::Image* Icon() const { return image.get(); }
    const std::string& ResourceName() const { return _resourceName; }
    engine::Animator* Animator() const { return _animator.get(); }
    bool IsVisible() const { return _isVisible; }
    bool Initialised() const { return _initialised; }

    void Init(const std::string& resourceName, std::uint32_t amount, const std::optional<Sprite>& icon);
    // InnerInit once; later calls do nothing.
    void Init();
    // The controller initialises counters it made itself.
    void MarkInitialised() { _initialised = true; }
    void Show();
    void Hide();
    // Into the container's area unless it is there already.
    void MoveTo(engine::GameObject& container, bool worldPositionStays);
    bool IsIn(const engine::GameObject* container) const;
    void RestoreDefaultOrder();

    virtual void InnerInit() {}
    virtual void SetText(const std::string& value);
    // The pop of rewards arriving.
    virtual void Animate() {}
    // The arrival of a flying purchase.
    virtual void AnimateFlying() {}
    // Shows the resource's amount again.
    virtual void Refresh() {}

protected:
    void awake() override;
    virtual void OnShow() {}
    virtual void OnHide() {}

private:
    engine::Ptr<engine::GameObject> _container;
    bool _initialised = false;
    std::string _resourceName;
    engine::Ptr<engine::Animator> _animator;
    bool _isVisible = false;
    int _defaultOrder = 0;
};

}  // namespace Root
