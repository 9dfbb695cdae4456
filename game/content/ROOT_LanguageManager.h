#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/core/routine.h"
#include "engine/media/font.h"
#include "engine/media/sprite.h"
#include "game/content/LanguageSpriteType.h"
#include "game/core/util/CONSTANTS.h"

namespace Root {

class LanguageSpriteHandler;
class ROOT_LanguageFontHandler;

// Chooses the language at start-up and keeps its font and sprites: on every language change it loads them
// through the assets manager and hands them to the registered font and sprite handlers.
class ROOT_LanguageManager : public engine::Component {
public:
    using Language = CONSTANTS::SupportedLanguages;
    using SpritePtr = std::shared_ptr<engine::Sprite>;
    using FontPtr = std::shared_ptr<engine::Font>;

    // The stored language (else the default) becomes the current one; later changes load its assets.
    // A run language, when set, is used instead and leaves the stored choice as it was.
    virtual void Init();
    // This run's language from the command line; none: the stored one.
    static void SetRunLanguage(std::optional<Language> language) { s_runLanguage = language; }
    static std::optional<Language> RunLanguage() { return s_runLanguage; }

    // Each handler is kept once; destroyed ones are skipped.
    void RegisterSpriteHandler(LanguageSpriteHandler* handler);
    void RegisterFontHandler(ROOT_LanguageFontHandler* handler);

    // The loaded sprite of that type and language (names compared ASCII lower-cased); none when the
    // sprites of another language are loaded or it has none.
    SpritePtr GetSpriteByType(LanguageSpriteType type, Language language) const;
    // The component of the object that re-applies its skin under that method name ("SkinText",
    // "SkinSprite"; the skinnable controls above this library register them); none without one.
    static engine::Component* SkinnedPart(const engine::GameObject& object, std::string_view method);
    // Type prefix + language code ("logo_de"); "" for a type outside the table.
    static std::string LanguageSpriteTypeToSpriteName(LanguageSpriteType type, const std::string& languageName);

    // None until the first language change has loaded a font, and for a language without its own.
    const FontPtr& LanguageFont() const { return _languageFont; }
    bool Initialized() const { return _initialized; }

private:
    Language TryGetLanguage() const;
    void SetLanguage(Language language);
    void ApplyRunLanguage();
    void OnLanguageChanged(Language oldLanguage, Language newLanguage);
    // A newer change stops the one still loading, so only the last language's assets are applied.
    engine::Routine SetLanguageAssets(Language language);
    engine::Routine GetLanguageFont(Language language);
    engine::Routine GetLanguageSprites(std::string languageName);
    void ChangeLanguageSprites();
    void ChangeLanguageFont(Language language);
    SpritePtr GetSpriteByName(const std::string& spriteName) const;

    FontPtr _languageFont;
    std::vector<SpritePtr> _languageSprites;
    std::vector<engine::Ptr<LanguageSpriteHandler>> _spriteHandlers;
    std::vector<engine::Ptr<ROOT_LanguageFontHandler>> _fontHandlers;
    engine::RoutineHandle _languageAssets;
    bool _initialized = false;
    engine::Subscription _languageChanged;
    static inline std::optional<Language> s_runLanguage;
};

}  // namespace Root
