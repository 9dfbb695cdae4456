/*
 * Builds the list of language buttons and carries a pick through to the game's language. Init
 * clones the template for each offered language; a click reaches OnLanguagePicked, which records
 * the pick and starts the ChangeLanguage routine. While that routine runs, _isChangedLanguage
 * makes further picks be recorded without starting a second change, and makes Close return at
 * once. The routine clears the flag and closes the popup itself, and OnClose then applies a pick
 * that still differs from the current language. Hovering a button moves the scrollbar to its place
 * in the list.
 */
#include "game/ui/popups/ROOT_LanguagePopup.h"

#include <algorithm>

#include "engine/core/destroy.h"
#include "engine/core/game_object.h"
#include "engine/core/instantiate.h"
#include "engine/core/methods.h"
#include "engine/core/ptr_field.h"
#include "engine/data/type_registry.h"
#include "engine/ui/button.h"
#include "engine/ui/scrollbar.h"
#include "engine/ui/text.h"
#include "game/content/LanguageSpriteHandler.h"
#include "game/content/ROOT_LangManager.h"
#include "game/content/ROOT_LanguageFontHandler.h"
#include "game/core/config/LanguageConfig.h"
#include "game/core/config/ROOT_ConfigManager.h"
#include "game/core/managers/Managers.h"
#include "game/core/util/FUNCTIONS.h"
#include "game/ui/input/ROOT_InputManager.h"
#include "game/ui/navigation/SelectableObject.h"
#include "game/ui/skins/SkinableImage.h"
#include "game/ui/skins/SkinableText.h"

namespace Root {

ENGINE_REGISTER(Root, ROOT_LanguagePopup, Root::ROOT_Popup)

// The language handlers live below the skins: they re-skin a skinnable label or image by these names.
ENGINE_METHOD_AS(SkinableText, ROOT_LanguageFontHandler::SkinTextMethod, [](SkinableText& text) { text.UISkin(); })
ENGINE_METHOD_AS(SkinableImage, LanguageSpriteHandler::SkinSpriteMethod, [](SkinableImage& image) { image.UISkin(); })

void ROOT_LanguagePopup::fields(engine::Fields& f) {
    ROOT_Popup::fields(f);
    f("languageButtonTemplate", languageButtonTemplate)("languageButtonsParent", languageButtonsParent)(
        "selectableSlider", selectableSlider);
}

std::vector<ROOT_LanguagePopup::Language> ROOT_LanguagePopup::OfferedLanguages() {
    const ROOT_ConfigManager* configs = Managers::ConfigManager();
    const LanguageConfig* config = configs ? configs->LanguageConfig() : nullptr;
    // The full list also serves when the config manager or the config itself is absent.
    if (!config || config->SupportedLanguages().empty()) return CONSTANTS::AllLanguages();
    std::vector<Language> offered;
    for (Language language : config->SupportedLanguages()) {
        // Configured as de, en, de, the list becomes de, en; the order counts, as the first entry
        // becomes the start slot.
        if (std::find(offered.begin(), offered.end(), language) == offered.end()) offered.push_back(language);
    }
    return offered;
}

void ROOT_LanguagePopup::Init() {
    // A second Init (the UI manager's after the popup's own) builds the list anew, not twice.
    for (const engine::Ptr<engine::GameObject>& button : _languageButtons) engine::destroy(button);
    _languageButtons.clear();
    _hovers.clear();
    const std::vector<Language> languages = OfferedLanguages();
    for (size_t index = 0; index < languages.size(); ++index) CreateButtonForLanguage(languages[index], static_cast<int>(index));
    // Counts the buttons really made, which is 0 without a template or a parent, so the scroll
    // steps match what is in the list.
    _languageCount = static_cast<int>(_languageButtons.size());
    ROOT_Popup::Init();
}

void ROOT_LanguagePopup::CreateButtonForLanguage(Language language, int index) {
    if (!languageButtonTemplate || !languageButtonsParent) return;
    engine::GameObject* copy = engine::instantiate(*languageButtonTemplate, languageButtonsParent.get());
    if (!copy) return;
    // The copy is switched on explicitly, so the template itself may be kept inactive.
    copy->setActive(true);
    _languageButtons.emplace_back(copy);
    // The label's translator shows the language's own name.
    if (engine::Text* label = copy->getComponentInChildren<engine::Text>(true)) {
        // Sets a translation key, not a finished name: Language::en gives "lng_en".
        label->setText("lng_" + engine::enumToName(language));
    }
    if (engine::Button* button = copy->getComponentInChildren<engine::Button>(true)) {
        button->onClick.addListener([this, language] { OnLanguagePicked(language); });
    }
    if (SelectableObject* selectable = copy->getComponentInChildren<SelectableObject>(true)) {
        // The subscription is kept beside the buttons, and Init clears both together when it
        // rebuilds the list.
        _hovers.push_back(selectable->onHover.subscribe([this, index] { ChangeScrollBarValue(index); }));
        if (index == 0) OverrideStartSlot(selectable);
    }
}

void ROOT_LanguagePopup::ChangeScrollBarValue(int index) {
    engine::Scrollbar* slider = selectableSlider.get();
    if (!slider) return;
    // A single button has nowhere to scroll: it stays at the top.
    if (_languageCount <= 1) {
        slider->setValue(1.0f);
        return;
    }
    // Spreads the buttons evenly from top to bottom: with five, index 0 gives 1, index 2 gives 0.5
    // and index 4 gives 0. The early return above keeps the divisor from being 0.
    slider->setValue(1.0f - static_cast<float>(index) / static_cast<float>(_languageCount - 1));
}

void ROOT_LanguagePopup::Open() {
    const ROOT_LangManager* lang = Managers::LangManager();
    if (lang && lang->isReloadingLanguage) return;
    ROOT_Popup::Open();
    // Starts from the current language, so closing without a pick changes nothing and a pick from
    // an earlier opening is forgotten.
    _newLanguage = CONSTANTS::LANGUAGE();
    if (engine::Scrollbar* slider = selectableSlider.get()) slider->setValue(1.0f);
    // Takes the control focus for this popup; Close gives it back with ReturnToPreviousView.
    if (ROOT_InputManager* input = Managers::InputManager()) input->SetView(this);
}

void ROOT_LanguagePopup::OnLanguagePicked(Language language) {
    // Recorded before the checks, so a pick made during a running change is not lost: after de has
    // started, a click on fr starts nothing here but is left for OnClose to apply.
    _newLanguage = language;
    if (language == CONSTANTS::LANGUAGE() || _isChangedLanguage) return;
    startRoutine(ChangeLanguage());
}

engine::Routine ROOT_LanguagePopup::ChangeLanguage() {
    CONSTANTS::SetLANGUAGE(_newLanguage);
    _isChangedLanguage = true;
    float countdown = ChangeCountdown;
    // Counts frames, not seconds, so the wait is about half a second at 60 frames a second and
    // about one second at 30.
    while (countdown > 0) {
        countdown -= ChangeCountdownStep;
        co_await engine::NextFrame{};
    }
    co_await engine::NextFrame{};
    // Must be cleared before Close, which would otherwise return at once and leave the popup open.
    _isChangedLanguage = false;
    Close();
}

void ROOT_LanguagePopup::Close() {
    if (_isChangedLanguage) return;
    ROOT_Popup::Close();
    ReturnToPreviousView();
}

void ROOT_LanguagePopup::OnClose() {
    ROOT_Popup::OnClose();
    // Only a closing of an open popup: a stale pick must not undo a language set elsewhere meanwhile.
    if (IsOpen() && _newLanguage != CONSTANTS::LANGUAGE()) CONSTANTS::SetLANGUAGE(_newLanguage);
}

}  // namespace Root
