#pragma once

#include "engine/core/object.h"
#include "game/ui/menus/ROOT_CoinsLabelMenu.h"

namespace Root {

class ICollectiblesRoot;

// The collectibles screen's menu: the premium currency count and the scene's collectibles in the
// controller's reach; its back button brings the tree up to date and is the back key.
class CollectiblesMenu : public ROOT_CoinsLabelMenu {
public:
    void Init() override;
    void Enable() override;
    // Puts every selectable object under the scene's root, inactive ones too, into the current view.
    void LoadContent();

protected:
    void awake() override;
    void OnBackButtonClick() override;

private:
    ICollectiblesRoot* FindRoot();

    engine::Ptr<engine::Component> _collectiblesParent;
};

}  // namespace Root
