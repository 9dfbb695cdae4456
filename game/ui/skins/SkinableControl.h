#pragma once

#include <memory>

#include "engine/core/game_object.h"
#include "engine/data/fields.h"
#include "game/core/managers/Managers.h"
#include "game/core/managers/ROOT_EventManager.h"
#include "game/ui/manager/ROOT_UIConfig.h"
#include "game/ui/skins/ISkinableObject.h"
#include "game/ui/skins/UILocationConfig.h"
#include "game/ui/skins/UISkins.h"

namespace Root {

// What a skinable control does when the game skin has no record of its type: forget the record it had
// (and keep its look), or cache an empty record without applying it.
enum class WithoutGameRecord { Forget, CacheEmpty };

// The life of a skinable control: skinned once the UI is initialised (or at once when enabled later),
// then again by SetSkin and by every refresh of the interface, which prefers the location skin's record.
// Derived names its skin type field: TypeField points at it, TypeFieldName is its name in scene data.
template <class Derived, class Control, class Record, class Type,
          std::shared_ptr<Record> (ROOT_UIConfig::*GameRecord)(Type, bool), WithoutGameRecord Missing>
class SkinableControl : public Control, public ISkinableObject {
public:
    using Control::UISkin;

    void fields(engine::Fields& f) override {
        Control::fields(f);
        f(Derived::TypeFieldName, SkinType());
    }

    // Takes the type and applies the game skin's record at once.
    void SetSkin(Type type) {
        SkinType() = type;
        UIGameSkin();
    }

    // The location skin's record of the type when it has one, else the cached game record.
    void UISkin() override {
        ROOT_UIConfig* location = UISkins::LocationSkin();
        const std::shared_ptr<Record> record = location ? (location->*GameRecord)(SkinType(), false) : nullptr;
        UISkin(record ? record.get() : _gameRecord.get());
    }

    void UIGameSkin() override {
        ROOT_UIConfig* game = UISkins::GameSkin();
        if constexpr (Missing == WithoutGameRecord::CacheEmpty) _gameRecord = nullptr;
        if (game) _gameRecord = (game->*GameRecord)(SkinType(), false);
        if (_gameRecord) {
            UISkin(_gameRecord.get());
        } else if constexpr (Missing == WithoutGameRecord::CacheEmpty) {
            _gameRecord = std::make_shared<Record>();
        }
        _skinned = true;
    }

    // Once: joins the refresh of the interface, then applies the game skin.
    void Refresh() override {
        if (_skinned) return;
        if (ROOT_EventManager* events = Managers::EventManager()) {
            _subscriptions.push_back(events->RefreshUI.subscribe(this, &SkinableControl::RefreshSkin));
        }
        UIGameSkin();
    }

    Type Skin() const { return static_cast<const Derived&>(*this).*Derived::TypeField; }

protected:
    void start() override {
        if (!Managers::UIManager()) return;
        Control::start();
        if (UISkins::UIInitialized()) {
            Refresh();
        } else if (ROOT_EventManager* events = Managers::EventManager()) {
            _subscriptions.push_back(events->UIInitialized.subscribe(this, &SkinableControl::RefreshOnce));
        }
    }

    void onEnable() override {
        Control::onEnable();
        if (UISkins::UIInitialized() && !_skinned) UIGameSkin();
    }

private:
    Type& SkinType() { return static_cast<Derived&>(*this).*Derived::TypeField; }
    // Event handlers name one function each.
    void RefreshSkin() { UISkin(); }
    void RefreshOnce() { Refresh(); }

    bool _skinned = false;
    std::shared_ptr<Record> _gameRecord;
    std::vector<engine::Subscription> _subscriptions;
};

}  // namespace Root
