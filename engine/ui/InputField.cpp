/*
 * Holds a filtered UTF-8 string and turns typed text and editing keys into changes to it. Injected
 * text and keys go to the field whose focused_ flag is set, and edits end up in SetTextInternal,
 * which filters, stores, refreshes the label and then notifies. Clicking sets the focus; Return,
 * Escape, deselection or disabling clears it through DeactivateInputField, which reports the final
 * text. Limits and masking count code points, not bytes.
 */
#include "engine/ui/InputField.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/TypeRegistry.h"
#include "engine/ui/Font.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"

namespace engine {

// The focus flag is not a registered field, so it stays runtime state.
KM_REGISTER_COMPONENT_FIELDS(InputField, Selectable, MakeField<InputField>("text", &InputField::text_),
                             MakeField<InputField>("contentType", &InputField::contentType_),
                             MakeField<InputField>("lineType", &InputField::lineType_),
                             MakeField<InputField>("characterLimit", &InputField::characterLimit_),
                             MakeField<InputField>("readOnly", &InputField::readOnly_),
                             MakeField<InputField>("textComponent", &InputField::textComponent_),
                             MakeField<InputField>("placeholder", &InputField::placeholder_),
                             MakeField<InputField>("onValueChanged", &InputField::onValueChanged_),
                             MakeField<InputField>("onEndEdit", &InputField::onEndEdit_))

namespace {

bool IsDigit(char32_t c) { return c >= U'0' && c <= U'9'; }
// Code points from 0x80 up all count as letters, so accented and non-Latin text passes.
bool IsLetter(char32_t c) { return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z') || c >= 0x80; }

size_t CodePointCount(const std::string& s) {
    size_t n = 0;
    for (size_t i = 0; i < s.size();) {
        NextCodePoint(s, i);
        ++n;
    }
    return n;
}

}  // namespace

InputField::~InputField() = default;

// Searches the live fields on each call instead of caching a pointer, so there is none to go stale
// when a field is destroyed.
InputField* InputField::focused() {
    for (InputField* f : FindObjectsOfType<InputField>())
        if (f->focused_) return f;
    return nullptr;
}

bool InputField::IsValidCharacter(const std::string& text, char32_t c) const {
    if (c == 0) return false;
    // Line breaks are decided before the control-character test below, which would otherwise
    // reject them too.
    if (c == U'\n' || c == U'\r')
        return lineType_ == LineType::MultiLineNewline && contentType_ == ContentType::Standard;
    if (c < 0x20) return false;
    switch (contentType_) {
        case ContentType::IntegerNumber:
            // The text argument is what has been accepted so far, so position rules look only at
            // it: "--5" yields "-5", since the second minus finds the text no longer empty.
            return IsDigit(c) || (c == U'-' && text.empty());
        case ContentType::DecimalNumber:
            return IsDigit(c) || (c == U'-' && text.empty()) || (c == U'.' && text.find('.') == std::string::npos);
        case ContentType::Alphanumeric:
            return IsDigit(c) || IsLetter(c);
        case ContentType::Pin:
            return IsDigit(c);
        case ContentType::Name:
            return IsLetter(c) || c == U' ' || c == U'\'' || c == U'-';
        case ContentType::EmailAddress:
            return c != U' ';
        default:
            return true;
    }
}

// Rebuilds the text one code point at a time, testing each against the part already accepted. Only
// accepted characters count towards the limit: an IntegerNumber field with limit 3 turns "1a2b34"
// into "123". The result is built separately because callers pass text_ itself as the value.
void InputField::SetTextInternal(const std::string& value, bool sendCallback) {
    std::string filtered;
    size_t count = 0;
    for (size_t i = 0; i < value.size();) {
        const size_t from = i;
        const char32_t c = NextCodePoint(value, i);
        if (characterLimit_ > 0 && count >= static_cast<size_t>(characterLimit_)) break;
        if (!IsValidCharacter(filtered, c)) continue;
        filtered.append(value, from, i - from);
        ++count;
    }
    if (filtered == text_) return;
    // Text and label are updated before the event, so a listener sees the new state and may set
    // the text again.
    text_ = std::move(filtered);
    UpdateLabel();
    if (sendCallback) onValueChanged_.Invoke(text_);
}

void InputField::SetContentType(ContentType t) {
    contentType_ = t;
    SetTextInternal(text_, true);
    // Needed even when the text is unchanged, since SetTextInternal then returns early and a
    // switch to or from Password would leave the old label showing.
    UpdateLabel();
}

void InputField::SetCharacterLimit(int n) {
    characterLimit_ = n;
    // Lowering the limit trims at once and notifies: "hello" with limit 3 becomes "hel".
    SetTextInternal(text_, true);
}

void InputField::SetTextComponent(Text* t) {
    textComponent_ = t;
    UpdateLabel();
}

void InputField::SetPlaceholder(Graphic* g) {
    placeholder_ = g;
    UpdateLabel();
}

void InputField::UpdateLabel() {
    if (Text* t = textComponent_.Get()) {
        // Only the label is masked, with one asterisk per code point; text_ and the events carry
        // the real text.
        if (contentType_ == ContentType::Password)
            t->SetText(std::string(CodePointCount(text_), '*'));
        else
            t->SetText(text_);
    }
    if (Graphic* p = placeholder_.Get()) p->SetEnabled(text_.empty());
}

void InputField::Append(const std::string& utf8) {
    if (readOnly_) return;
    // Working on a copy lets each character be checked against those accepted earlier in the same
    // call, and gives one change event for the whole input.
    std::string next = text_;
    size_t count = CodePointCount(text_);
    for (size_t i = 0; i < utf8.size();) {
        const size_t from = i;
        const char32_t c = NextCodePoint(utf8, i);
        // In these line types a line break is a submit, not text, so it ends editing as the Return
        // key does.
        if ((c == U'\n' || c == U'\r') && lineType_ != LineType::MultiLineNewline) {
            DeactivateInputField();
            return;
        }
        if (characterLimit_ > 0 && count >= static_cast<size_t>(characterLimit_)) break;
        if (!IsValidCharacter(next, c)) continue;
        next.append(utf8, from, i - from);
        ++count;
    }
    SetTextInternal(next, true);
}

void InputField::Backspace() {
    if (readOnly_ || text_.empty()) return;
    // Steps back over UTF-8 continuation bytes (10xxxxxx) to delete a whole character: for "aé",
    // bytes 61 C3 A9, the cut moves from 2 to 1 and leaves "a".
    size_t cut = text_.size() - 1;
    while (cut > 0 && (static_cast<unsigned char>(text_[cut]) & 0xC0) == 0x80) --cut;
    SetTextInternal(text_.substr(0, cut), true);
}

void InputField::InjectText(const std::string& utf8) {
    if (InputField* f = focused()) f->Append(utf8);
}

void InputField::InjectKey(KeyCode key) {
    InputField* f = focused();
    if (!f) return;
    switch (key) {
        case KeyCode::Backspace:
            f->Backspace();
            break;
        case KeyCode::Return:
            if (f->lineType_ == LineType::MultiLineNewline)
                f->Append("\n");
            else
                f->DeactivateInputField();
            break;
        case KeyCode::Escape:
            // Escape does not restore the earlier text; onEndEdit receives the text as it stands.
            f->DeactivateInputField();
            break;
        default:
            break;
    }
}

void InputField::ActivateInputField() {
    if (!IsActive() || !IsInteractable() || focused_) return;
    // Set before selecting the object, so a nested call during selection returns at the guard
    // above.
    focused_ = true;
    if (EventSystem* es = EventSystem::current(); es && es->currentSelectedGameObject() != gameObject())
        es->SetSelectedGameObject(gameObject());
}

void InputField::DeactivateInputField() {
    if (!focused_) return;
    // Cleared before the event, so a listener that deactivates or disables the field does not
    // trigger a second onEndEdit.
    focused_ = false;
    onEndEdit_.Invoke(text_);
}

void InputField::OnPointerClick(PointerEventData& e) {
    if (e.button != PointerEventData::InputButton::Left) return;
    ActivateInputField();
}

void InputField::OnDeselect(BaseEventData& e) {
    DeactivateInputField();
    Selectable::OnDeselect(e);
}

void InputField::Update() {
    // Only the focused field polls, so one key press is not applied once per field.
    if (!focused_) return;
    for (KeyCode k : {KeyCode::Backspace, KeyCode::Return, KeyCode::Escape})
        if (Input::GetKeyDown(k)) InjectKey(k);
}

void InputField::OnEnable() {
    Selectable::OnEnable();
    // Text loaded straight into the field has not been filtered yet; this does it without
    // notifying. The label is refreshed separately because already valid text returns early.
    SetTextInternal(text_, false);
    UpdateLabel();
}

void InputField::OnDisable() {
    // Ends the edit first, so onEndEdit goes out before the base class disables the field.
    DeactivateInputField();
    Selectable::OnDisable();
}

}  // namespace engine
