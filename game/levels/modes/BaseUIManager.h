#pragma once

#include "engine/core/object.h"
#include "engine/core/ptr_field.h"
#include "game/data/modes/IUIManager.h"
#include "game/levels/modes/RegisteredMechanicComponent.h"
#include "game/ui/widgets/ROOT_LevelButton.h"

namespace Mechanics {

// Base of a mode's UI manager: the template of the mode's level buttons and the mode's in-game menu of
// class T, which the menu hands over when it connects.
template <class T>
class BaseUIManager : public RegisteredMechanicComponent<IUIManager> {
public:
    engine::Ptr<Root::ROOT_LevelButton> levelButtonTemplate;

    void fields(engine::Fields& f) override { f("levelButtonTemplate", levelButtonTemplate); }

    Root::ROOT_LevelButton* GetLevelButtonTemplate() const final { return levelButtonTemplate.get(); }
    // Only a menu of class T is kept; another mode's is ignored.
    void AttachInGameMenu(IIngameMenu* ingameMenu) final {
        if (T* menu = dynamic_cast<T*>(ingameMenu)) inGameMenu = menu;
    }
    T* InGameMenu() const { return inGameMenu.get(); }

protected:
    engine::Ptr<T> inGameMenu;
};

}  // namespace Mechanics
