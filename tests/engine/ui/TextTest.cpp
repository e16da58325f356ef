// Font metrics from the real font file, and text lines.

#include "engine/ui/Font.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiTestUtil.h"

using namespace uitest;

namespace {

// Needs no engine or canvas, so it is a plain TEST. Most checks compare widths with each other
// rather than with fixed pixel counts, which would tie the test to one font file.
TEST(FontTest, AdvanceWidthsComeFromTheFontFile) {
    auto font = Font::Default();
    ASSERT_TRUE(font->isReal()) << font->path();
    const int w = font->GetAdvance(U'W', 20), i = font->GetAdvance(U'i', 20), space = font->GetAdvance(U' ', 20);
    EXPECT_GT(i, 0);
    EXPECT_GT(space, 0);
    EXPECT_GT(w, 2 * i);  // proportional, not monospaced
    // The width of a string is the plain sum of its advances, with nothing added or removed
    // between the letters.
    EXPECT_FLOAT_EQ(font->MeasureWidth("Wi", 20), static_cast<float>(w + i));
    // Advances are whole numbers rounded at each size, so doubling the size may be off by one from
    // doubling the advance.
    EXPECT_NEAR(font->GetAdvance(U'W', 40), 2 * w, 1);  // scales with the size
    EXPECT_GT(font->GetAdvance(U'W', 20, FontStyle::Bold), w - 1);
    EXPECT_GT(font->LineHeight(20), 20);

    // The glyphs are requested at the same size as the lookup below.
    font->RequestCharactersInTexture("Wi", 20);
    CharacterInfo info;
    ASSERT_TRUE(font->GetCharacterInfo(U'W', info, 20));
    EXPECT_EQ(info.advance, w);
    EXPECT_GT(info.glyphWidth(), 0);
    // The two bytes must decode to one character. Measured byte by byte, they would give two
    // advances.
    EXPECT_EQ(font->MeasureWidth("\xC3\xA9", 20), font->GetAdvance(U'\u00E9', 20));  // UTF-8 "é"
}

class TextTest : public UiTest {
protected:
    // Size 20 matches the MeasureWidth and LineHeight calls in the tests. The rect's pivot is in
    // its middle, so line positions run from minus half to plus half of the size.
    Text* MakeText(const std::string& s, Vector2 size) {
        RectTransform* rt = MakeRect("T", canvas, {0, 0}, size);
        Text* t = rt->gameObject()->AddComponent<Text>();
        t->SetFontSize(20);
        t->SetText(s);
        return t;
    }
    void SetUp() override {
        UiTest::SetUp();
        canvas = MakeCanvas("C");
    }
    Canvas* canvas = nullptr;
};

TEST_F(TextTest, WrapsAlignsAndReportsPreferredSizes) {
    auto font = Font::Default();
    const float hello = font->MeasureWidth("Hello world", 20);
    const float all = font->MeasureWidth("Hello world again", 20);
    const float lh = static_cast<float>(font->LineHeight(20));
    // One unit of slack lets "Hello world" fit despite rounding, while "again" has to wrap.
    Text* t = MakeText("Hello world again", {hello + 1, 200});
    t->SetAlignment(TextAnchor::UpperCenter);
    const auto& lines = t->GetLines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].text, "Hello world");
    EXPECT_EQ(lines[1].text, "again");
    EXPECT_FLOAT_EQ(lines[0].top, 100);
    EXPECT_FLOAT_EQ(lines[1].top, 100 - lh);
    // x is the line's left edge, so a centred line starts half its width left of 0.
    EXPECT_NEAR(lines[1].x, -lines[1].width / 2, 1e-3f);
    // The preferred width is that of the unwrapped text, while the preferred height counts the
    // lines wrapped at the current width.
    EXPECT_FLOAT_EQ(t->preferredWidth(), all);
    EXPECT_FLOAT_EQ(t->preferredHeight(), 2 * lh);

    t->SetAlignment(TextAnchor::LowerRight);
    // The last line rests on the bottom edge at -100, so its top is one line height above. Its
    // right end below is half the box width, (hello + 1) / 2.
    EXPECT_NEAR(t->GetLines()[1].top, -100 + lh, 1e-3f);
    EXPECT_NEAR(t->GetLines()[1].x + t->GetLines()[1].width, hello / 2 + 0.5f, 1e-3f);

    t->rectTransform()->SetSizeDelta({hello + 1, lh * 1.5f});  // room for one line only
    // Two lines need 2 line heights and only 1.5 are there, so the second is dropped until
    // vertical overflow is allowed.
    EXPECT_EQ(t->GetLines().size(), 1u);
    t->SetVerticalOverflow(VerticalWrapMode::Overflow);
    EXPECT_EQ(t->GetLines().size(), 2u);
    t->SetHorizontalOverflow(HorizontalWrapMode::Overflow);
    // Horizontal overflow turns wrapping off, so the whole text is one line again.
    EXPECT_EQ(t->GetLines().size(), 1u);
}

TEST_F(TextTest, RichTextTagsAreNotDrawnOrMeasured) {
    Text* t = MakeText("<color=#ff0000>Red</color> <b>bold</b>\nnext", {700, 200});
    EXPECT_EQ(t->visibleText(), "Red bold\nnext");
    // The bold word is measured with the regular advances, so the tag does not change the
    // preferred width.
    EXPECT_FLOAT_EQ(t->preferredWidth(), Font::Default()->MeasureWidth("Red bold", 20));
    ASSERT_EQ(t->GetLines().size(), 2u);
    t->SetSupportRichText(false);
    EXPECT_EQ(t->GetLines()[0].text, "<color=#ff0000>Red</color> <b>bold</b>");
}

TEST_F(TextTest, BestFitPicksTheLargestSizeThatFits) {
    Text* t = MakeText("Fit me", {100, 100});
    t->SetHorizontalOverflow(HorizontalWrapMode::Overflow);  // one line
    t->SetResizeTextForBestFit(true);
    t->SetResizeTextMinSize(8);
    t->SetResizeTextMaxSize(60);
    const int size = t->fontSizeUsed();
    auto font = Font::Default();
    EXPECT_LE(font->MeasureWidth("Fit me", size), 100);
    // Holds only while the width is the limit. If the maximum of 60 or the box height stopped the
    // search first, one size more could still fit the width.
    EXPECT_GT(font->MeasureWidth("Fit me", size + 1), 100);  // one size more would not fit
}

}  // namespace
