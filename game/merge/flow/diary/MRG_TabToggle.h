#pragma once

#include <string>

#include "engine/base/math.h"
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class RectTransform;
class Text;
}  // namespace engine

namespace Root {
class ROOT_NotificationHandler;
class SkinableButton;
}  // namespace Root

namespace Merge {

class MRG_TabContent;

// A diary tab: one hierarchy's label in its colour, its page and a marker while the page holds new pieces.
class MRG_TabToggle : public engine::Component {
public:
    engine::Ptr<MRG_TabContent> tabContent;
    engine::Ptr<Root::SkinableButton> skinableButton;
    engine::Ptr<engine::Text> labelText;
    engine::Ptr<engine::RectTransform> rectTransform;
    engine::Ptr<Root::ROOT_NotificationHandler> notification;
    engine::Ptr<engine::RectTransform> rectTransformNotification;
    engine::Color color = engine::Color::white();
    std::string hierarchy;  // the key of the tab's Hierarchies row

    void fields(engine::Fields& f) override;

    MRG_TabContent* TabContent() const { return tabContent.get(); }
    Root::SkinableButton* SkinableButton() const { return skinableButton.get(); }
    engine::Text* LabelText() const { return labelText.get(); }
    engine::RectTransform* RectTransform() const { return rectTransform.get(); }
    engine::RectTransform* RectTransformNotification() const { return rectTransformNotification.get(); }
    // The marker is showing (scrolled into view or not).
    bool IsNotificationActive() const;

    void HandleNotification(bool on);
};

}  // namespace Merge
