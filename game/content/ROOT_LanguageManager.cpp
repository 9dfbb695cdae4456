/*
 * Sets the language at start-up and then reacts to change events by loading that language's font
 * and sprites. The loaded assets are held in members, from which the registered handlers read them
 * when they are told to refresh. Loading is a routine that spans several frames, and a newer
 * change replaces the one in progress. Init has to run before handlers register, because it
 * empties both handler lists.
 */
#include "game/content/ROOT_LanguageManager.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/text.h"
#include "engine/core/methods.h"
#include "engine/data/type_registry.h"
#include "engine/storage/prefs.h"
#include "game/content/LanguageSpriteHandler.h"
#include "game/content/ROOT_AssetsManager.h"
#include "game/content/ROOT_LanguageFontHandler.h"
#include "game/core/managers/Managers.h"
#include "game/core/managers/ROOT_EventManager.h"
#include "game/core/util/FUNCTIONS.h"

namespace Root {

ENGINE_REGISTER(Root, ROOT_LanguageManager, engine::Component)

namespace {

// Adds the handler unless it is in the list already. Destroyed ones go first: a new handler may live
// where a destroyed one did.
template <class Handler>
void RegisterOnce(std::vector<engine::Ptr<Handler>>& handlers, Handler* handler) {
    if (!handler) return;
    std::erase_if(handlers, [](const engine::Ptr<Handler>& known) { return !known; });
    const auto same = [handler](const engine::Ptr<Handler>& known) { return known.get() == handler; };
    if (std::none_of(handlers.begin(), handlers.end(), same)) handlers.emplace_back(handler);
}

// Calls apply on every registered handler that still exists.
template <class Handler, class Apply>
void ForEachLiving(const std::vector<engine::Ptr<Handler>>& handlers, Apply apply) {
    // A handler may register another while it applies: walk a copy.
    const std::vector<engine::Ptr<Handler>> current = handlers;
    // Each handler is checked right before its call, since an earlier one may have destroyed it
    // during this walk.
    for (const engine::Ptr<Handler>& handler : current) {
        if (Handler* living = handler.get()) apply(*living);
    }
}

}  // namespace

void ROOT_LanguageManager::Init() {
    _spriteHandlers.clear();
    _fontHandlers.clear();
    // The run language is static, so it can be set before the manager exists and holds for every
    // Init.
    if (s_runLanguage) {
        ApplyRunLanguage();
    } else {
        SetLanguage(TryGetLanguage());
    }
    if (ROOT_EventManager* events = Managers::EventManager()) {
        // Replaces the subscription of an earlier Init: one handler however often it runs.
        _languageChanged = events->LanguageChanged.subscribe(this, &ROOT_LanguageManager::OnLanguageChanged);
    }
    _initialized = true;
}

void ROOT_LanguageManager::RegisterSpriteHandler(LanguageSpriteHandler* handler) {
    RegisterOnce(_spriteHandlers, handler);
}

void ROOT_LanguageManager::RegisterFontHandler(ROOT_LanguageFontHandler* handler) {
    RegisterOnce(_fontHandlers, handler);
}

ROOT_LanguageManager::SpritePtr ROOT_LanguageManager::GetSpriteByType(LanguageSpriteType type,
                                                                      Language language) const {
    // The language is part of the name: Logo with the code "de" asks for "logo_de", which a loaded
    // sprite called "Logo_DE" satisfies.
    return GetSpriteByName(LanguageSpriteTypeToSpriteName(type, FUNCTIONS::GetLanguageName(language)));
}

engine::Component* ROOT_LanguageManager::SkinnedPart(const engine::GameObject& object, std::string_view method) {
    // With several components offering the method, the first in the object's order is taken.
    for (engine::Component* component : object.getComponents<engine::Component>()) {
        if (engine::Methods::has(*component, method)) return component;
    }
    return nullptr;
}

std::string ROOT_LanguageManager::LanguageSpriteTypeToSpriteName(LanguageSpriteType type,
                                                                 const std::string& languageName) {
    switch (type) {
    case LanguageSpriteType::Logo: return "logo_" + languageName;
    case LanguageSpriteType::LastCustomer: return "last_customer_" + languageName;
    case LanguageSpriteType::LevelComplete: return "level_complete_" + languageName;
    case LanguageSpriteType::LevelCompleteGlow: return "level_complete_glow_" + languageName;
    }
    return "";
}

ROOT_LanguageManager::Language ROOT_LanguageManager::TryGetLanguage() const {
    // An absent or unknown code gives the default language.
    return FUNCTIONS::GetLanguageByName(engine::Prefs::instance().getString(CONSTANTS::LANGUAGE_KEY, ""));
}

void ROOT_LanguageManager::SetLanguage(Language language) { CONSTANTS::SetLANGUAGE(language); }

void ROOT_LanguageManager::ApplyRunLanguage() {
    // The setter stores what it sets: the player's own choice is put back, so the next run keeps it.
    engine::Prefs& prefs = engine::Prefs::instance();
    // Read before the setter overwrites it. The optional keeps "no key" apart from a stored text,
    // so a player who never chose a language ends up without a key again.
    const std::optional<std::string> stored =
        prefs.hasKey(CONSTANTS::LANGUAGE_KEY) ? std::optional(prefs.getString(CONSTANTS::LANGUAGE_KEY)) : std::nullopt;
    SetLanguage(*s_runLanguage);
    if (stored) {
        prefs.setString(CONSTANTS::LANGUAGE_KEY, *stored);
    } else {
        prefs.deleteKey(CONSTANTS::LANGUAGE_KEY);
    }
}

void ROOT_LanguageManager::OnLanguageChanged(Language /*oldLanguage*/, Language newLanguage) {
    // Two loads running together would both write the font and sprite members, and the slower one
    // would win even if it was the older.
    stopRoutine(_languageAssets);
    _languageAssets = startRoutine(SetLanguageAssets(newLanguage));
}

engine::Routine ROOT_LanguageManager::SetLanguageAssets(Language language) {
    const std::string name = FUNCTIONS::GetLanguageName(language);
    // Both loads finish before anyone is notified, so neither the event's listeners nor the
    // handlers meet the new font beside the old sprites.
    co_await GetLanguageFont(language);
    co_await GetLanguageSprites(name);
    co_await engine::NextFrame{};
    if (ROOT_EventManager* events = Managers::EventManager()) events->OnLanguageSpritesLoaded();
    // The event goes out one frame before the handlers refresh, which gives its listeners a frame
    // with the new sprites already available through GetSpriteByType.
    co_await engine::NextFrame{};
    ChangeLanguageSprites();
    // The font handlers read LanguageFont() during this call, so the font member must already hold
    // the new language's font.
    ChangeLanguageFont(language);
    if (ROOT_AssetsManager* assets = Managers::AssetsManager()) {
        // Unloading comes last, after the handlers have switched over to the new assets.
        assets->UnloadLanguageAssetBundle();
        assets->UnloadFontAssetBundle();
    }
}

engine::Routine ROOT_LanguageManager::GetLanguageFont(Language language) {
    ROOT_AssetsManager* assets = Managers::AssetsManager();
    if (!assets) {
        // Dropping the old font makes plain labels return to their first font instead of keeping
        // one from the previous language.
        _languageFont = nullptr;
        co_return;
    }
    // The font arrives through the callback, which writes to this manager; the co_await holds the
    // caller back until the assets manager's routine is done.
    co_await assets->GetLanguageFontRoutine(language, [this](FontPtr font) { _languageFont = std::move(font); });
}

// The name is taken by value because a routine outlives the call that started it, and a reference
// could dangle after a suspension.
engine::Routine ROOT_LanguageManager::GetLanguageSprites(std::string languageName) {
    ROOT_AssetsManager* assets = Managers::AssetsManager();
    if (!assets) {
        // Emptied so that sprite lookups find nothing rather than the previous language's
        // pictures.
        _languageSprites.clear();
        co_return;
    }
    co_await assets->GetLanguageSpritesRoutine(
        std::move(languageName), [this](std::vector<SpritePtr> sprites) { _languageSprites = std::move(sprites); });
}

void ROOT_LanguageManager::ChangeLanguageSprites() {
    ForEachLiving(_spriteHandlers, [](LanguageSpriteHandler& handler) { handler.ChangeSprite(); });
}

void ROOT_LanguageManager::ChangeLanguageFont(Language language) {
    ForEachLiving(_fontHandlers, [language](ROOT_LanguageFontHandler& handler) { handler.ChangeFont(language); });
}

ROOT_LanguageManager::SpritePtr ROOT_LanguageManager::GetSpriteByName(const std::string& spriteName) const {
    const std::string wanted = engine::toLower(spriteName);
    // Empty entries are skipped, and of names that differ only in case the first loaded one wins.
    for (const SpritePtr& sprite : _languageSprites) {
        if (sprite && engine::toLower(sprite->name()) == wanted) return sprite;
    }
    return nullptr;
}

ROOT_LanguageManager* Managers::LanguageManager() {
    return Managers::Lookup<ROOT_LanguageManager>();
}

}  // namespace Root
