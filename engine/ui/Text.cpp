/*
 * Breaks a string into lines that fit the component's rect, positions them and emits one quad for
 * each. Tags are stripped first, WrapLines then splits the text by measured widths, and Layout
 * places the result; GetLines runs this chain, choosing a best-fit size beforehand if asked, and
 * caches the outcome. The preferred sizes use the same stripping but keep separate caches and work
 * at fontSize_. Setters that affect layout go through Invalidate, which discards these caches
 * together.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/GameObject.h"
#include "engine/TypeRegistry.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// The cached lines, measurements and sizeUsed_ are not listed, as they are rebuilt from these
// fields.
KM_REGISTER_COMPONENT_FIELDS(Text, Graphic, MakeField<Text>("text", &Text::text_),
                             MakeField<Text>("font", &Text::font_), MakeField<Text>("fontSize", &Text::fontSize_),
                             MakeField<Text>("fontStyle", &Text::fontStyle_),
                             MakeField<Text>("alignment", &Text::alignment_),
                             MakeField<Text>("lineSpacing", &Text::lineSpacing_),
                             MakeField<Text>("supportRichText", &Text::supportRichText_),
                             MakeField<Text>("horizontalOverflow", &Text::horizontalOverflow_),
                             MakeField<Text>("verticalOverflow", &Text::verticalOverflow_),
                             MakeField<Text>("resizeTextForBestFit", &Text::resizeTextForBestFit_),
                             MakeField<Text>("resizeTextMinSize", &Text::resizeTextMinSize_),
                             MakeField<Text>("resizeTextMaxSize", &Text::resizeTextMaxSize_),
                             MakeField<Text>("alignByGeometry", &Text::alignByGeometry_))

namespace {

/// Length of a rich-text tag starting at `i` ('<'), or 0 when it is not one.
size_t TagLength(std::string_view s, size_t i) {
    static constexpr std::string_view kTags[] = {"b", "i", "color", "size", "material", "quad"};
    // Skips '<' and an optional '/', so opening and closing tags share the same name check. For
    // "</color>" at 0, the name starts at 2, '>' is found at 7 and the length is 8.
    size_t j = i + 1;
    if (j < s.size() && s[j] == '/') ++j;
    for (std::string_view tag : kTags) {
        if (s.compare(j, tag.size(), tag) != 0) continue;
        const size_t after = j + tag.size();
        if (after >= s.size()) return 0;
        const char next = s[after];
        // The name must end here, otherwise "<bold>" would pass as "b". Text that matches no tag
        // is drawn literally.
        if (next != '>' && next != '=' && next != ' ') continue;
        const size_t close = s.find('>', after);
        // A tag without its closing '>' counts as ordinary text.
        return close == std::string_view::npos ? 0 : close - i + 1;
    }
    return 0;
}

}  // namespace

// Starts with the default font, since measuring dereferences font_ without a null check.
Text::Text() : font_(Font::Default()) {}

// ---------------------------------------------------------------- properties

void Text::Invalidate() {
    linesValid_ = false;
    preferredWidthValid_ = false;
    // The height cache is keyed by width, so -1 serves as the "nothing measured" key instead of a
    // flag.
    preferredHeightFor_ = -1;
    SetLayoutDirty();
}

void Text::SetText(std::string value) {
    if (value == text_) return;
    text_ = std::move(value);
    Invalidate();
}

void Text::SetFont(std::shared_ptr<Font> f) {
    // Null selects the default font, which keeps font_ usable for the measuring code.
    font_ = f ? std::move(f) : Font::Default();
    Invalidate();
}

void Text::SetFontSize(int size) {
    if (size == fontSize_) return;
    fontSize_ = size;
    Invalidate();
}

void Text::SetFontStyle(FontStyle s) {
    if (s == fontStyle_) return;
    fontStyle_ = s;
    Invalidate();
}

void Text::SetLineSpacing(float s) {
    lineSpacing_ = s;
    Invalidate();
}

void Text::SetSupportRichText(bool v) {
    supportRichText_ = v;
    Invalidate();
}

void Text::SetHorizontalOverflow(HorizontalWrapMode m) {
    horizontalOverflow_ = m;
    Invalidate();
}

// Only the placed lines depend directly on the rect. The preferred width ignores it, and the
// preferred height compares its own stored width.
void Text::OnRectTransformDimensionsChange() { linesValid_ = false; }

std::string Text::visibleText() const {
    // Without tag handling, or without any '<', the text is returned unchanged and the scan is
    // skipped.
    if (!supportRichText_ || text_.find('<') == std::string::npos) return text_;
    std::string out;
    out.reserve(text_.size());
    for (size_t i = 0; i < text_.size();) {
        if (text_[i] == '<')
            if (size_t n = TagLength(text_, i)) {
                i += n;
                continue;
            }
        out += text_[i++];
    }
    return out;
}

// ---------------------------------------------------------------- line layout

std::vector<std::string> Text::WrapLines(const std::string& visible, int size, float maxWidth) const {
    Font& font = *font_;
    std::vector<std::string> lines;
    const float space = static_cast<float>(font.GetAdvance(U' ', size, fontStyle_));
    size_t start = 0;
    while (true) {
        const size_t nl = visible.find('\n', start);
        const std::string_view para(visible.data() + start, (nl == std::string::npos ? visible.size() : nl) - start);
        // Callers pass the largest float to mean "no wrapping"; the paragraph is then kept whole
        // without measuring words.
        if (maxWidth >= std::numeric_limits<float>::max() * 0.5f) {
            lines.emplace_back(para);
        } else {
            std::string line;
            float lineW = 0;
            size_t w = 0;
            // The bound includes para.size() so that a paragraph ending in a space still yields
            // its last, empty word. Empty words between consecutive spaces also keep those spaces
            // inside a line.
            while (w <= para.size()) {
                const size_t sp = para.find(' ', w);
                const std::string_view word = para.substr(w, (sp == std::string_view::npos ? para.size() : sp) - w);
                const float wordW = font.MeasureWidth(word, size, fontStyle_);
                const float joined = line.empty() ? wordW : lineW + space + wordW;
                // The small tolerance keeps float rounding from wrapping a line that fits exactly.
                if (joined <= maxWidth + 1e-3f) {
                    if (!line.empty()) line += ' ';
                    line += word;
                    lineW = joined;
                } else {
                    if (!line.empty()) lines.push_back(std::move(line));
                    // A moved-from string has an unspecified value, so it is cleared before reuse.
                    line.clear();
                    lineW = 0;
                    if (wordW <= maxWidth + 1e-3f) {
                        line = std::string(word);
                        lineW = wordW;
                    } else {
                        // A word wider than the rect breaks between characters.
                        for (size_t i = 0; i < word.size();) {
                            const size_t from = i;
                            const float adv =
                                static_cast<float>(font.GetAdvance(NextCodePoint(word, i), size, fontStyle_));
                            // The empty check puts at least one character on a line even when the
                            // rect is narrower than that character; without it, empty lines would
                            // be pushed.
                            if (!line.empty() && lineW + adv > maxWidth + 1e-3f) {
                                lines.push_back(std::move(line));
                                line.clear();
                                lineW = 0;
                            }
                            line.append(word.substr(from, i - from));
                            lineW += adv;
                        }
                    }
                }
                if (sp == std::string_view::npos) break;
                w = sp + 1;
            }
            // The rest of a broken word stays open in line, so following words can join it;
            // whatever remains at the paragraph's end is pushed here.
            lines.push_back(std::move(line));
        }
        if (nl == std::string::npos) break;
        start = nl + 1;
    }
    return lines;
}

void Text::Layout(int size, std::vector<TextLine>& out) const {
    out.clear();
    const RectTransform* rt = rectTransform();
    if (!rt || text_.empty()) return;
    const Rect r = rt->rect();
    const std::string visible = visibleText();
    const bool wrap = horizontalOverflow_ == HorizontalWrapMode::Wrap;
    std::vector<std::string> lines = WrapLines(visible, size, wrap ? r.width : std::numeric_limits<float>::max());
    const float lh = static_cast<float>(font_->LineHeight(size, fontStyle_)) * lineSpacing_;
    if (verticalOverflow_ == VerticalWrapMode::Truncate && lh > 0) {
        // Counts whole lines: a height of 50 with lines of 16 gives 3. The added 1e-4 saves the
        // last line when the division lands just under an integer, and lh > 0 above prevents
        // division by zero.
        const size_t fit = static_cast<size_t>(std::max(0.0f, std::floor(r.height / lh + 1e-4f)));
        if (lines.size() > fit) lines.resize(fit);
    }
    const float blockH = lh * static_cast<float>(lines.size());
    // The fraction shares out the spare height: 0 puts the block at the top, 1 at the bottom. With
    // height 100, a block of 40 and 0.5, it starts 30 below yMax. A block taller than the rect
    // makes the spare negative and sticks out accordingly.
    const float top = r.yMax() - (r.height - blockH) * VerticalFraction(alignment_);
    const float ascent = static_cast<float>(font_->Ascent(size, fontStyle_));
    for (size_t i = 0; i < lines.size(); ++i) {
        TextLine line;
        line.width = font_->MeasureWidth(lines[i], size, fontStyle_);
        line.x = r.xMin() + (r.width - line.width) * HorizontalFraction(alignment_);
        // Y grows upwards, so later lines get smaller tops.
        line.top = top - lh * static_cast<float>(i);
        line.height = lh;
        line.baseline = line.top - ascent;
        // Moved only after the width was measured, because this empties the source line.
        line.text = std::move(lines[i]);
        out.push_back(std::move(line));
    }
}

int Text::fontSizeUsed() {
    // Brings sizeUsed_ up to date, since it is computed along with the lines.
    GetLines();
    return sizeUsed_;
}

// Returns a reference to the cache, whose contents are replaced by the next layout; callers should
// not hold on to it across changes.
const std::vector<TextLine>& Text::GetLines() {
    const RectTransform* rt = rectTransform();
    const Rect r = rt ? rt->rect() : Rect{};
    // The rect is compared as well as the flag, so a changed rect causes a new layout even if no
    // notification reset the flag.
    if (linesValid_ && r == linesRect_) return lines_;
    linesValid_ = true;
    linesRect_ = r;
    sizeUsed_ = fontSize_;
    if (resizeTextForBestFit_ && rt && !text_.empty()) {
        // The largest size whose wrapped lines all fit the rect.
        const std::string visible = visibleText();
        auto fits = [&](int size) {
            const auto lines = WrapLines(
                visible, size,
                horizontalOverflow_ == HorizontalWrapMode::Wrap ? r.width : std::numeric_limits<float>::max());
            const float lh = static_cast<float>(font_->LineHeight(size, fontStyle_)) * lineSpacing_;
            if (lh * static_cast<float>(lines.size()) > r.height + 1e-3f) return false;
            // Width needs its own check: lines are not wrapped in Overflow mode, and a single
            // character can exceed the rect when they are.
            for (const auto& l : lines)
                if (font_->MeasureWidth(l, size, fontStyle_) > r.width + 1e-3f) return false;
            return true;
        };
        int lo = std::max(1, resizeTextMinSize_), hi = std::max(lo, resizeTextMaxSize_);
        // If even the smallest size does not fit, it is used anyway. Otherwise lo is always a size
        // that fits, which the search below relies on.
        if (!fits(lo)) {
            sizeUsed_ = lo;
        } else {
            while (lo < hi) {
                // Binary search, assuming that sizes below a fitting one fit too. Rounding up
                // matters: with lo 10 and hi 11, mid must be 11, as 10 would leave lo unchanged
                // and loop forever.
                const int mid = (lo + hi + 1) / 2;
                if (fits(mid))
                    lo = mid;
                else
                    hi = mid - 1;
            }
            sizeUsed_ = lo;
        }
    }
    Layout(sizeUsed_, lines_);
    return lines_;
}

float Text::preferredWidth() const {
    if (text_.empty()) return 0;
    if (preferredWidthValid_) return preferredWidth_;
    const std::string visible = visibleText();
    float best = 0;
    size_t start = 0;
    while (true) {
        const size_t nl = visible.find('\n', start);
        const std::string_view para(visible.data() + start, (nl == std::string::npos ? visible.size() : nl) - start);
        // Measured per paragraph at fontSize_, without wrapping and regardless of any best-fit
        // size.
        best = std::max(best, font_->MeasureWidth(para, fontSize_, fontStyle_));
        if (nl == std::string::npos) break;
        start = nl + 1;
    }
    preferredWidthValid_ = true;
    preferredWidth_ = best;
    return best;
}

float Text::preferredHeight() const {
    if (text_.empty()) return 0;
    const RectTransform* rt = rectTransform();
    const bool wrap = horizontalOverflow_ == HorizontalWrapMode::Wrap && rt;
    const float width = wrap ? rt->rect().width : std::numeric_limits<float>::max();
    // The width is the cache key, so a resized rect is measured again without being invalidated;
    // unwrapped text uses the largest float as its key.
    if (preferredHeightFor_ == width) return preferredHeight_;
    const auto lines = WrapLines(visibleText(), fontSize_, width);
    preferredHeightFor_ = width;
    preferredHeight_ =
        static_cast<float>(font_->LineHeight(fontSize_, fontStyle_)) * lineSpacing_ * static_cast<float>(lines.size());
    return preferredHeight_;
}

void Text::OnPopulateMesh(VertexHelper& vh) {
    const Color32 c(color_);
    for (const TextLine& l : GetLines()) {
        const float x0 = l.x, x1 = l.x + l.width, y0 = l.top - l.height, y1 = l.top;
        // Corners run bottom left, top left, top right, bottom right, with texture coordinates
        // spanning 0..1 over the whole line box.
        const UIVertex quad[4] = {
            {{x0, y0, 0}, c, {0, 0}}, {{x0, y1, 0}, c, {0, 1}}, {{x1, y1, 0}, c, {1, 1}}, {{x1, y0, 0}, c, {1, 0}}};
        vh.AddUIVertexQuad(quad);
    }
}

}  // namespace engine
