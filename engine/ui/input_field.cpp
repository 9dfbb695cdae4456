/*
 * Edits a string of UTF-8 text by characters: a caret and a selection are kept as code point
 * indexes and turned into byte offsets at the moment the string is cut or extended. Each frame a
 * focused field handles the typed characters first and the keys after them. Typed edits and
 * whole-text changes both end in changed, which updates the label before listeners hear of it. An
 * edit opens in activateInputField, which saves the text for Escape, and closes in finishEdit,
 * whichever of Return, Escape, deselection or disabling caused it.
 */
#include "engine/ui/input_field.h"

#include <algorithm>
#include <utility>

#include "engine/core/ptr_field.h"
#include "engine/core/time.h"
#include "engine/data/type_registry.h"
#include "engine/input/input.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"

namespace engine {

ENGINE_REGISTER(engine, InputField, Selectable);

namespace {

// In UTF-8 the bytes after the first of a character have the form 10xxxxxx, so counting the others
// counts characters.
bool isContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

int codePointCount(std::string_view text) {
    return static_cast<int>(std::count_if(text.begin(), text.end(), [](char c) { return !isContinuationByte(c); }));
}

// The byte where the code point at that index starts; the text's size past the end.
size_t byteOffset(std::string_view text, int index) {
    // For "aéb" the bytes are a, two for é, then b: index 2 skips the continuation byte and
    // returns 3.
    size_t at = 0;
    for (int seen = 0; at < text.size(); ++at) {
        if (isContinuationByte(text[at])) continue;
        if (seen++ == index) return at;
    }
    return text.size();
}

// The typed text split into code points (a malformed sequence stays with its lead byte).
std::vector<std::string_view> codePoints(std::string_view text) {
    std::vector<std::string_view> points;
    size_t start = 0;
    // Runs one step past the last byte so that the final character is pushed as well; empty text
    // gives an empty list.
    for (size_t i = 1; i <= text.size(); ++i) {
        if (i < text.size() && isContinuationByte(text[i])) continue;
        points.push_back(text.substr(start, i - start));
        start = i;
    }
    return points;
}

bool isLineBreak(std::string_view point) { return point == "\n" || point == "\r"; }

// A tab counts as control and is dropped by processTyped; backspace and line breaks are in this
// range too, so they have to be tested before it.
bool isControl(std::string_view point) {
    const auto byte = static_cast<unsigned char>(point.front());
    return point.size() == 1 && (byte < 0x20 || byte == 0x7F);
}

std::string cutToCharacters(std::string text, int limit) {
    // A text shorter than the limit gives its own size as the offset, so resize never lengthens
    // it. Limit 0 leaves the text whole.
    if (limit > 0) text.resize(byteOffset(text, limit));
    return text;
}

}  // namespace

UIEvent<std::string> InputField::setOnValueChanged(UIEvent<std::string> event) {
    std::swap(event, m_onValueChanged);
    return event;
}

int InputField::length() const { return codePointCount(m_text); }

int InputField::clampPosition(int position) const { return std::clamp(position, 0, length()); }

void InputField::setCaretPosition(int position) { m_anchor = m_focus = clampPosition(position); }

void InputField::setSelectionAnchorPosition(int position) { m_anchor = clampPosition(position); }

void InputField::setSelectionFocusPosition(int position) { m_focus = clampPosition(position); }

void InputField::setCharacterLimit(int limit) {
    m_characterLimit = std::max(limit, 0);
    // Passes the current text through assign again, which cuts it and notifies just when something
    // was cut off.
    assign(m_text, true);
}

bool InputField::isTakingInput() const { return m_focused && !readOnly && isInteractable(); }

void InputField::assign(std::string text, bool notify) {
    // Line breaks go before the cut so they use up none of the limit: "ab\ncd" with limit 4
    // becomes "abcd", not "abc".
    if (lineType == LineType::SingleLine) std::erase_if(text, [](char c) { return c == '\n' || c == '\r'; });
    text = cutToCharacters(std::move(text), m_characterLimit);
    // Equal text ends here without an event, which also stops a listener that sets the same text
    // again from looping.
    if (text == m_text) return;
    m_text = std::move(text);
    // The new text may be shorter. Both ends are pulled back inside it before changed runs, so
    // listeners see valid positions.
    m_anchor = clampPosition(m_anchor);
    m_focus = clampPosition(m_focus);
    changed(notify);
}

void InputField::changed(bool notify) {
    refreshLabel();
    if (notify) m_onValueChanged.invoke(m_text);
}

void InputField::refreshLabel() {
    if (Text* label = textComponent.get()) {
        // Pin is masked like Password. The mask has one star per character, not per byte, so label
        // positions match caret positions.
        const bool hidden = contentType == ContentType::Password || contentType == ContentType::Pin;
        label->setText(hidden ? std::string(static_cast<size_t>(length()), '*') : m_text);
    }
    if (Graphic* hint = placeholder.get()) hint->setEnabled(m_text.empty());
}

// Leaves the label and the listeners alone; a caller that gets true must call changed itself.
bool InputField::deleteSelection() {
    if (!hasSelection()) return false;
    const int from = std::min(m_anchor, m_focus);
    const int to = std::max(m_anchor, m_focus);
    const size_t start = byteOffset(m_text, from);
    // Character positions become bytes here: in "héllo", selecting 1 to 2 erases from byte 1 to
    // byte 3, both bytes of é.
    m_text.erase(start, byteOffset(m_text, to) - start);
    m_anchor = m_focus = from;
    return true;
}

// Takes exactly one character, since the caret moves on by one. The selection goes first, so
// typing over it works in a field that is at its limit, and removal plus insertion raise a single
// change.
void InputField::insert(std::string_view typed) {
    const bool removed = deleteSelection();
    const bool full = m_characterLimit > 0 && length() >= m_characterLimit;
    if (!full) {
        m_text.insert(byteOffset(m_text, m_focus), typed);
        m_anchor = ++m_focus;
    }
    if (removed || !full) changed(true);
}

void InputField::backspace() {
    if (deleteSelection()) {
        changed(true);
        return;
    }
    if (m_focus == 0) return;
    // Selects the character before the caret and deletes it as a selection: in "abc" with the
    // caret at 2, the anchor goes to 1, b is removed and the caret ends at 1.
    m_anchor = m_focus - 1;
    deleteSelection();
    changed(true);
}

void InputField::deleteForward() {
    if (deleteSelection()) {
        changed(true);
        return;
    }
    if (m_focus >= length()) return;
    // The anchor goes ahead of the caret, so the lower end, where deleteSelection leaves the
    // caret, is where it already stood.
    m_anchor = m_focus + 1;
    deleteSelection();
    changed(true);
}

void InputField::moveCaret(int position, bool extendSelection) {
    m_focus = clampPosition(position);
    if (!extendSelection) m_anchor = m_focus;
}

void InputField::submitLine() {
    if (lineType == LineType::MultiLineNewline) {
        // A read-only field ignores the break and stays focused.
        if (isTakingInput()) insert("\n");
        return;
    }
    finishEdit(false);
}

bool InputField::processTyped(const std::string& typed) {
    for (std::string_view point : codePoints(typed)) {
        if (isLineBreak(point)) {
            submitLine();
            // Characters typed after the ending break are dropped: "ab\ncd" in a single line keeps
            // "ab".
            if (!m_focused) return true;
            continue;
        }
        // Asked again for each character, because a change listener run by the previous one may
        // have made the field read only or taken its focus.
        if (!isTakingInput()) continue;
        if (point == "\b") backspace();
        else if (!isControl(point)) insert(point);
    }
    return false;
}

void InputField::processKeys(const std::string& typed) {
    // A back end may report the same press as a key and as a typed character: act on it once.
    const bool typedBreak = typed.find_first_of("\n\r") != std::string::npos;
    const bool typedBackspace = typed.find('\b') != std::string::npos;
    if (Input::getKeyDown(KeyCode::Escape)) {
        finishEdit(true);
        return;
    }
    if (!typedBreak && (Input::getKeyDown(KeyCode::Return) || Input::getKeyDown(KeyCode::KeypadEnter))) {
        submitLine();
        if (!m_focused) return;
    }
    const bool shift = Input::getKey(KeyCode::LeftShift) || Input::getKey(KeyCode::RightShift);
    if (Input::getKeyDown(KeyCode::LeftArrow)) {
        // Without Shift an arrow first collapses a selection to its edge: with 1 to 4 selected,
        // Left puts the caret at 1 and Right at 4. With Shift the focus end moves by one and the
        // anchor stays.
        moveCaret(hasSelection() && !shift ? std::min(m_anchor, m_focus) : m_focus - 1, shift);
    }
    if (Input::getKeyDown(KeyCode::RightArrow)) {
        moveCaret(hasSelection() && !shift ? std::max(m_anchor, m_focus) : m_focus + 1, shift);
    }
    if (Input::getKeyDown(KeyCode::Home)) moveCaret(0, shift);
    if (Input::getKeyDown(KeyCode::End)) moveCaret(length(), shift);
    // Caret moves above work in a read-only field; the edits below do not.
    if (!isTakingInput()) return;
    if (!typedBackspace && Input::getKeyDown(KeyCode::Backspace)) backspace();
    if (Input::getKeyDown(KeyCode::Delete)) deleteForward();
}

void InputField::update() {
    if (!m_focused) return;
    const std::string typed = Input::inputString();
    if (processTyped(typed)) return;
    processKeys(typed);
}

void InputField::activateInputField() {
    // A click and a selection can both ask for focus. The second request stops here, so the saved
    // text and the selection are not overwritten in the middle of an edit.
    if (m_focused || !isActiveAndEnabled() || !isInteractable()) return;
    m_focused = true;
    m_textAtFocus = m_text;
    m_focus = length();
    m_anchor = onFocusSelectAll ? 0 : m_focus;
    onSelected.invoke(m_text);
}

void InputField::finishEdit(bool cancelled) {
    if (!m_focused) return;
    // Cleared before any event is raised, so a listener that deactivates the field again returns
    // at the guard and onEndEdit runs once per edit.
    m_focused = false;
    m_endedFrame = Time::frameCount();
    // Restoring notifies onValueChanged if the text had changed, and does so before onEndEdit,
    // which then carries the restored text.
    if (cancelled) assign(m_textAtFocus, true);
    m_anchor = m_focus;
    onEndEdit.invoke(m_text);
}

void InputField::onPointerClick(PointerEventData& data) {
    if (data.button != PointerEventData::InputButton::Left) return;
    activateInputField();
}

void InputField::onSubmit(BaseEventData& /*data*/) {
    // The Return that just ended an edit must not start the next one.
    if (m_endedFrame == Time::frameCount()) return;
    activateInputField();
}

void InputField::onSelect(BaseEventData& data) {
    Selectable::onSelect(data);
    activateInputField();
}

void InputField::onDeselect(BaseEventData& data) {
    finishEdit(false);
    Selectable::onDeselect(data);
}

void InputField::onEnable() {
    Selectable::onEnable();
    // textComponent and placeholder are plain fields that can be assigned after the text, so the
    // label is brought up to date here.
    refreshLabel();
}

void InputField::onDisable() {
    // Ends the edit while the base class is still enabled, so a field that is switched off does
    // not stay focused.
    finishEdit(false);
    Selectable::onDisable();
}

void InputField::fields(Fields& fields) {
    Selectable::fields(fields);
    fields("textComponent", textComponent)("placeholder", placeholder)("contentType", contentType);
    fields("lineType", lineType)("readOnly", readOnly)("onFocusSelectAll", onFocusSelectAll);
    // Stores the limit without cutting or notifying. Text is listed after lineType and
    // characterLimit, which assign reads to strip and cut it.
    fields.property("characterLimit", [this] { return m_characterLimit; }, [this](int limit) { m_characterLimit = std::max(limit, 0); });
    fields.property("text", [this] { return m_text; }, [this](std::string text) { setTextWithoutNotify(std::move(text)); });
    fields("caretColor", caretColor)("customCaretColor", customCaretColor)("selectionColor", selectionColor);
    fields("caretBlinkRate", caretBlinkRate)("onValueChanged", m_onValueChanged)("onEndEdit", onEndEdit);
    fields("onSelected", onSelected);
}

}  // namespace engine
