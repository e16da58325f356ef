#pragma once
// A text drawn in its rect with a font's real metrics.
//
// Layout of the lines (GetLines, in local space like the rect):
//   rich-text tags (<b>, <i>, <color=...>, <size=...> and their closers) are left out when
//   supportRichText is on; '\n' starts a new line; with horizontalOverflow Wrap, lines break at
//   spaces (a word longer than the rect breaks between characters) to fit rect.width.
//   line height = font line skip at the size used × lineSpacing; lines stack from the top.
//   alignment places the block of lines vertically and each line horizontally inside the rect.
//   verticalOverflow Truncate drops the lines that do not fit the rect's height whole.
//   resizeTextForBestFit picks the largest size in [resizeTextMinSize, resizeTextMaxSize] that fits.
// preferredWidth is the widest line without wrapping; preferredHeight the height of the lines
// wrapped to the current rect width (both at fontSize).

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Font.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/UITypes.h"

namespace engine {

enum class HorizontalWrapMode { Wrap = 0, Overflow = 1 };
enum class VerticalWrapMode { Truncate = 0, Overflow = 1 };
KM_ENUM_JSON(HorizontalWrapMode, {HorizontalWrapMode::Wrap, "Wrap"}, {HorizontalWrapMode::Overflow, "Overflow"})
KM_ENUM_JSON(VerticalWrapMode, {VerticalWrapMode::Truncate, "Truncate"}, {VerticalWrapMode::Overflow, "Overflow"})

/// One line as drawn: its text without tags, and its box in local space.
struct TextLine {
    std::string text;
    float x = 0;    // left end
    float top = 0;  // top of the line box
    float width = 0;
    float height = 0;  // line height (line skip × lineSpacing)
    float baseline = 0;
};

class Text : public Graphic, public ILayoutElement {
    KM_COMPONENT(Text)
    Text();

    const std::string& text() const { return text_; }
    void SetText(std::string value);
    const std::shared_ptr<Font>& font() const { return font_; }
    void SetFont(std::shared_ptr<Font> f);
    int fontSize() const { return fontSize_; }
    void SetFontSize(int size);
    FontStyle fontStyle() const { return fontStyle_; }
    void SetFontStyle(FontStyle s);
    TextAnchor alignment() const { return alignment_; }
    void SetAlignment(TextAnchor a) {
        alignment_ = a;
        Invalidate();
    }
    float lineSpacing() const { return lineSpacing_; }
    void SetLineSpacing(float s);
    bool supportRichText() const { return supportRichText_; }
    void SetSupportRichText(bool v);
    HorizontalWrapMode horizontalOverflow() const { return horizontalOverflow_; }
    void SetHorizontalOverflow(HorizontalWrapMode m);
    VerticalWrapMode verticalOverflow() const { return verticalOverflow_; }
    void SetVerticalOverflow(VerticalWrapMode m) {
        verticalOverflow_ = m;
        Invalidate();
    }
    bool resizeTextForBestFit() const { return resizeTextForBestFit_; }
    void SetResizeTextForBestFit(bool v) {
        resizeTextForBestFit_ = v;
        Invalidate();
    }
    int resizeTextMinSize() const { return resizeTextMinSize_; }
    void SetResizeTextMinSize(int v) {
        resizeTextMinSize_ = v;
        Invalidate();
    }
    int resizeTextMaxSize() const { return resizeTextMaxSize_; }
    void SetResizeTextMaxSize(int v) {
        resizeTextMaxSize_ = v;
        Invalidate();
    }
    bool alignByGeometry() const { return alignByGeometry_; }
    void SetAlignByGeometry(bool v) { alignByGeometry_ = v; }

    /// The text without rich-text tags (what is drawn).
    std::string visibleText() const;
    /// The size the lines are laid out at (fontSize, or the best fit).
    int fontSizeUsed();
    /// The lines as drawn now (see the top of this file).
    const std::vector<TextLine>& GetLines();

    // --- layout element
    void CalculateLayoutInputHorizontal() override {}
    void CalculateLayoutInputVertical() override {}
    float minWidth() const override { return 0; }
    float preferredWidth() const override;
    float flexibleWidth() const override { return -1; }
    float minHeight() const override { return 0; }
    float preferredHeight() const override;
    float flexibleHeight() const override { return -1; }
    int layoutPriority() const override { return 0; }

protected:
    void OnPopulateMesh(VertexHelper& vh) override;
    void OnRectTransformDimensionsChange() override;

private:
    std::vector<std::string> WrapLines(const std::string& visible, int size, float maxWidth) const;
    void Layout(int size, std::vector<TextLine>& out) const;
    void Invalidate();

    std::string text_;
    std::shared_ptr<Font> font_;
    int fontSize_ = 14;
    FontStyle fontStyle_ = FontStyle::Normal;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    float lineSpacing_ = 1;
    bool supportRichText_ = true;
    HorizontalWrapMode horizontalOverflow_ = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow_ = VerticalWrapMode::Truncate;
    bool resizeTextForBestFit_ = false;
    int resizeTextMinSize_ = 10;
    int resizeTextMaxSize_ = 40;
    bool alignByGeometry_ = false;

    // Cached lines and the inputs they were made from.
    std::vector<TextLine> lines_;
    bool linesValid_ = false;
    mutable bool preferredWidthValid_ = false;
    mutable float preferredWidth_ = 0;
    mutable float preferredHeightFor_ = -1;  // the rect width preferredHeight_ was measured at
    mutable float preferredHeight_ = 0;
    Rect linesRect_;
    int sizeUsed_ = 0;
};

}  // namespace engine
