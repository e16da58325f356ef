#pragma once
// A one-line (or multi-line) text entry. A click focuses it (it becomes the selected object); while
// focused it takes typed text and editing keys: InjectText / InjectKey from the desktop's text
// input and tests, and Backspace, Return and Escape read from Input each frame. Characters the
// content type does not allow are dropped (IntegerNumber: digits and a leading '-'; DecimalNumber:
// also one '.'; Alphanumeric: letters and digits; Pin: digits; Name: letters and spaces), as are
// those past characterLimit (0: no limit). onValueChanged follows every change of the text;
// onEndEdit comes when the field loses focus (Return, Escape, a press elsewhere, or code).

#include <string>

#include "engine/input/Input.h"
#include "engine/ui/EnumJson.h"
#include "engine/ui/Event.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace engine {

class Text;

class InputField : public Selectable, public IPointerClickHandler {
    KM_COMPONENT(InputField)
    InputField() = default;
    ~InputField() override;

    enum class ContentType {
        Standard = 0,
        Autocorrected = 1,
        IntegerNumber = 2,
        DecimalNumber = 3,
        Alphanumeric = 4,
        Name = 5,
        EmailAddress = 6,
        Password = 7,
        Pin = 8,
        Custom = 9
    };
    enum class LineType { SingleLine = 0, MultiLineSubmit = 1, MultiLineNewline = 2 };
    using SubmitEvent = Event<std::string>;
    using OnChangeEvent = Event<std::string>;

    const std::string& text() const { return text_; }
    void SetText(const std::string& value) { SetTextInternal(value, true); }
    void SetTextWithoutNotify(const std::string& value) { SetTextInternal(value, false); }
    ContentType contentType() const { return contentType_; }
    void SetContentType(ContentType t);
    LineType lineType() const { return lineType_; }
    void SetLineType(LineType t) { lineType_ = t; }
    int characterLimit() const { return characterLimit_; }
    void SetCharacterLimit(int n);
    bool readOnly() const { return readOnly_; }
    void SetReadOnly(bool v) { readOnly_ = v; }
    Text* textComponent() const { return textComponent_.Get(); }
    void SetTextComponent(Text* t);
    Graphic* placeholder() const { return placeholder_.Get(); }
    void SetPlaceholder(Graphic* g);
    OnChangeEvent& onValueChanged() { return onValueChanged_; }
    SubmitEvent& onEndEdit() { return onEndEdit_; }

    bool isFocused() const { return focused_; }
    void ActivateInputField();
    void DeactivateInputField();
    /// True when `c` may be added at the end of `text` for this content type.
    bool IsValidCharacter(const std::string& text, char32_t c) const;

    /// Typed text for the focused field (UTF-8).
    static void InjectText(const std::string& utf8);
    /// An editing key for the focused field (Backspace, Return, Escape; others are ignored).
    static void InjectKey(KeyCode key);
    /// The focused field, if any.
    static InputField* focused();

    void OnPointerClick(PointerEventData& eventData) override;
    void OnDeselect(BaseEventData& eventData) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    virtual void SetTextInternal(const std::string& value, bool sendCallback);
    void UpdateLabel();

private:
    void Append(const std::string& utf8);
    void Backspace();

    std::string text_;
    ContentType contentType_ = ContentType::Standard;
    LineType lineType_ = LineType::SingleLine;
    int characterLimit_ = 0;
    bool readOnly_ = false;
    Ref<Text> textComponent_;
    Ref<Graphic> placeholder_;
    OnChangeEvent onValueChanged_;
    SubmitEvent onEndEdit_;
    bool focused_ = false;
};

KM_ENUM_JSON(InputField::ContentType, {InputField::ContentType::Standard, "Standard"},
             {InputField::ContentType::Autocorrected, "Autocorrected"},
             {InputField::ContentType::IntegerNumber, "IntegerNumber"},
             {InputField::ContentType::DecimalNumber, "DecimalNumber"},
             {InputField::ContentType::Alphanumeric, "Alphanumeric"}, {InputField::ContentType::Name, "Name"},
             {InputField::ContentType::EmailAddress, "EmailAddress"}, {InputField::ContentType::Password, "Password"},
             {InputField::ContentType::Pin, "Pin"}, {InputField::ContentType::Custom, "Custom"})
KM_ENUM_JSON(InputField::LineType, {InputField::LineType::SingleLine, "SingleLine"},
             {InputField::LineType::MultiLineSubmit, "MultiLineSubmit"},
             {InputField::LineType::MultiLineNewline, "MultiLineNewline"})

}  // namespace engine
