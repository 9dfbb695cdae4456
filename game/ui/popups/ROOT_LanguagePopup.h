#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "game/core/util/CONSTANTS.h"
#include "game/ui/popups/ROOT_Popup.h"

namespace engine {
class GameObject;
class Scrollbar;
}  // namespace engine

namespace Root {

// The popup of the languages: one button per offered language; picking another one switches the game's
// language and closes the popup once the change has had its time. It does not open while translations
// reload, and cannot be closed while its change runs.
class ROOT_LanguagePopup : public ROOT_Popup {
public:
    using Language = CONSTANTS::SupportedLanguages;
    using ROOT_Popup::Close;

    // Value counted down by ChangeLanguage, 0.1 a frame; with the frame after it about 32 frames.
    static constexpr float ChangeCountdown = 3.0f;
    static constexpr float ChangeCountdownStep = 0.1f;

    engine::Ptr<engine::GameObject> languageButtonTemplate;
    engine::Ptr<engine::GameObject> languageButtonsParent;
    engine::Ptr<engine::Scrollbar> selectableSlider;  // 1 = top, 0 = bottom

    void fields(engine::Fields& f) override;

    // One button for each offered language, in order.
    void Init() override;
    void Open() override;
    void Close() override;
    // A language picked while the change ran is applied now.
    void OnClose() override;

    // The configured languages without repeats, first occurrence first; every language when none are.
    static std::vector<Language> OfferedLanguages();
    void CreateButtonForLanguage(Language language, int index);
    void ChangeScrollBarValue(int index);
    // Step routine: switches to the picked language, waits out the change, then closes the popup.
    engine::Routine ChangeLanguage();

    void OnLanguagePicked(Language language);
    bool IsChangingLanguage() const { return _isChangedLanguage; }
    Language NewLanguage() const { return _newLanguage; }
    int LanguageCount() const { return _languageCount; }
    const std::vector<engine::Ptr<engine::GameObject>>& LanguageButtons() const { return _languageButtons; }

private:
    std::vector<engine::Ptr<engine::GameObject>> _languageButtons;
    std::vector<engine::Subscription> _hovers;
    Language _newLanguage = Language::en;
    int _languageCount = 0;
    bool _isChangedLanguage = false;
};

}  // namespace Root
