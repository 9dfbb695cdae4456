#pragma once

#include <string>

#include "engine/base/math.h"
#include "engine/core/object.h"
#include "engine/data/enums.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_event.h"

namespace engine {

class Graphic;
class Text;

// An editable line (or block) of text. While focused it takes the frame's typed text from engine::Input,
// Backspace and Delete, the left and right arrows (Shift extends the selection), Home and End; Return
// ends the edit (or breaks the line in MultiLineNewline) and Escape ends it restoring the text it had
// when focused. Positions count characters (code points), not bytes.
class InputField : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    enum class ContentType {
        Standard, Autocorrected, IntegerNumber, DecimalNumber, Alphanumeric, Name, EmailAddress, Password, Pin, Custom
    };
    ENGINE_ENUM_MEMBER(ContentType, {"Standard", ContentType::Standard}, {"Autocorrected", ContentType::Autocorrected},
                       {"IntegerNumber", ContentType::IntegerNumber}, {"DecimalNumber", ContentType::DecimalNumber},
                       {"Alphanumeric", ContentType::Alphanumeric}, {"Name", ContentType::Name},
                       {"EmailAddress", ContentType::EmailAddress}, {"Password", ContentType::Password},
                       {"Pin", ContentType::Pin}, {"Custom", ContentType::Custom})
    enum class LineType { SingleLine, MultiLineSubmit, MultiLineNewline };
    ENGINE_ENUM_MEMBER(LineType, {"SingleLine", LineType::SingleLine}, {"MultiLineSubmit", LineType::MultiLineSubmit},
                       {"MultiLineNewline", LineType::MultiLineNewline})

    // Shows the text (Password: one '*' per character).
    Ptr<Text> textComponent;
    // Shown while the text is empty.
    Ptr<Graphic> placeholder;
    // Kept as data; no input is refused by it.
    ContentType contentType = ContentType::Standard;
    LineType lineType = LineType::SingleLine;
    // Focused text can be selected and moved through, not changed.
    bool readOnly = false;
    // Focusing selects the whole text, so typing replaces it.
    bool onFocusSelectAll = true;
    Color caretColor{50 / 255.0f, 50 / 255.0f, 50 / 255.0f, 1};
    bool customCaretColor = false;
    Color selectionColor{168 / 255.0f, 206 / 255.0f, 1, 192 / 255.0f};
    // Caret blinks per second; drawing only.
    float caretBlinkRate = 0.85f;
    // Raised when editing ends, by Return, Escape or losing focus, with the final text.
    UIEvent<std::string> onEndEdit;
    // Raised when the field gains focus, with its text.
    UIEvent<std::string> onSelected;

    const std::string& text() const { return m_text; }
    // Cut to the character limit; notifies onValueChanged when the text changes.
    void setText(std::string text) { assign(std::move(text), true); }
    void setTextWithoutNotify(std::string text) { assign(std::move(text), false); }
    // Characters; 0 means no limit. Lowering it cuts the text.
    int characterLimit() const { return m_characterLimit; }
    void setCharacterLimit(int limit);

    UIEvent<std::string>& onValueChanged() { return m_onValueChanged; }
    // Puts another event in place and hands back the old one (an empty one silences changes).
    UIEvent<std::string> setOnValueChanged(UIEvent<std::string> event);

    // Focuses the field now (refused while not interactable).
    void activateInputField();
    // Ends the edit: onEndEdit runs with the text.
    void deactivateInputField() { finishEdit(false); }
    bool isFocused() const { return m_focused; }
    // Focused, interactable and not read only: typed text lands.
    bool isTakingInput() const;

    // The caret is the selection's focus end; setting it clears the selection. Clamped to the text.
    int caretPosition() const { return m_focus; }
    void setCaretPosition(int position);
    int selectionAnchorPosition() const { return m_anchor; }
    void setSelectionAnchorPosition(int position);
    int selectionFocusPosition() const { return m_focus; }
    void setSelectionFocusPosition(int position);

    void onPointerClick(PointerEventData& data) override;
    void onSubmit(BaseEventData& data) override;
    void onSelect(BaseEventData& data) override;
    void onDeselect(BaseEventData& data) override;

    void fields(Fields& fields) override;

protected:
    void onEnable() override;
    void onDisable() override;
    void update() override;

private:
    void assign(std::string text, bool notify);
    void changed(bool notify);
    void refreshLabel();
    int length() const;
    int clampPosition(int position) const;
    bool hasSelection() const { return m_anchor != m_focus; }
    // Removes the selected characters; false when nothing was selected.
    bool deleteSelection();
    void insert(std::string_view typed);
    void backspace();
    void deleteForward();
    void moveCaret(int position, bool extendSelection);
    // Returns whether the edit ended.
    bool processTyped(const std::string& typed);
    void processKeys(const std::string& typed);
    void submitLine();
    void finishEdit(bool cancelled);

    std::string m_text;
    int m_characterLimit = 0;
    UIEvent<std::string> m_onValueChanged;
    bool m_focused = false;
    std::string m_textAtFocus;
    int m_anchor = 0;
    int m_focus = 0;
    long m_endedFrame = -1;
};

}  // namespace engine
