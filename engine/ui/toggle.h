#pragma once

#include "engine/core/object.h"
#include "engine/data/enums.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_event.h"

namespace engine {

class Graphic;
class ToggleGroup;

// An on/off control: a click or submit flips it; in a group, turning one on turns the others off.
class Toggle : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    enum class ToggleTransition { None, Fade };
    ENGINE_ENUM_MEMBER(ToggleTransition, {"None", ToggleTransition::None}, {"Fade", ToggleTransition::Fade})

    // The check mark: shown while on.
    Ptr<Graphic> graphic;
    ToggleTransition toggleTransition = ToggleTransition::Fade;

    bool isOn() const { return m_isOn; }
    // Notifies onValueChanged when the value changes.
    void setIsOn(bool on) { set(on, true); }
    void setIsOnWithoutNotify(bool on) { set(on, false); }

    ToggleGroup* group() const { return m_group.get(); }
    // Leaves the old group and joins the new one (none: no group).
    void setGroup(ToggleGroup* group);

    UIEvent<bool>& onValueChanged() { return m_onValueChanged; }
    // Puts another event in place and hands back the old one (an empty one silences changes).
    UIEvent<bool> setOnValueChanged(UIEvent<bool> event);

    void onPointerClick(PointerEventData& data) override;
    void onSubmit(BaseEventData& data) override;

    void fields(Fields& fields) override;

protected:
    void onEnable() override;
    void onDisable() override;

private:
    void set(bool on, bool notify);
    void flip();
    void showCheckmark(bool instant);

    bool m_isOn = false;
    Ptr<ToggleGroup> m_group;
    // The group the toggle registered with while enabled.
    Ptr<ToggleGroup> m_registeredGroup;
    UIEvent<bool> m_onValueChanged;
};

}  // namespace engine
