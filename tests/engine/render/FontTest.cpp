/*
 * Checks text measuring, glyph bitmaps and the search for a default font file, using whichever
 * font the machine offers. Most expectations therefore compare two measurements instead of naming
 * pixel sizes. The default font is shared static state, so the fixture resets it around each test
 * and skips when none loads; the FontPath tests do without the fixture.
 */
#include "engine/render/Font.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace engine {
namespace {

class FontFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Font::ResetDefault();
        if (!Font::Default().IsLoaded()) GTEST_SKIP() << "no font found at " << Font::Default().Path();
    }
    void TearDown() override { Font::ResetDefault(); }
};

TEST_F(FontFixture, MeasureGrowsWithTextAndSize) {
    Font& f = Font::Default();
    TextMetrics small = f.Measure("Wave", 16);
    TextMetrics longer = f.Measure("Wave 12", 16);
    TextMetrics big = f.Measure("Wave", 32);
    EXPECT_GT(small.width, 0);
    EXPECT_GT(longer.width, small.width);
    // Twice the size should give about twice the width; 1.8 leaves room for rounding.
    EXPECT_GT(big.width, small.width * 1.8f);
    EXPECT_GT(big.ascent, small.ascent);
    EXPECT_GT(small.descent, 0);
    EXPECT_GE(small.lineHeight, small.ascent + small.descent);
    EXPECT_GT(f.Measure("Wave", 16, true).width, small.width);  // bold is wider
}

TEST_F(FontFixture, EmptyTextHasLineMetricsAndBadSizesMeasureNothing) {
    Font& f = Font::Default();
    TextMetrics empty = f.Measure("", 20);
    EXPECT_EQ(empty.width, 0);
    EXPECT_GT(empty.lineHeight, 0);
    TextMetrics zero = f.Measure("abc", 0);
    EXPECT_EQ(zero.width, 0);
    EXPECT_EQ(zero.lineHeight, 0);
    EXPECT_EQ(f.Measure("abc", -5).width, 0);
}

TEST_F(FontFixture, AccentsAndMalformedBytesMeasure) {
    Font& f = Font::Default();
    EXPECT_GT(f.Measure("\xC3\xA9t\xC3\xA9 \xE2\x86\x92", 16).width, f.Measure("t", 16).width);
    // The byte FF cannot occur in UTF-8, yet it must take up width instead of vanishing. The
    // literal is split because b is a hex digit and would be read as part of the escape.
    EXPECT_GT(f.Measure("a\xFF" "b", 16).width, f.Measure("ab", 16).width);
}

TEST_F(FontFixture, GlyphBitmapSitsOnTheBaseline) {
    Font& f = Font::Default();
    Font::Face* face = f.GetFace(32, false);
    GlyphBitmap a, g;
    ASSERT_TRUE(f.RenderGlyph(face, U'A', a));
    ASSERT_TRUE(f.RenderGlyph(face, U'g', g));
    // Rows count downwards from the baseline, so top is negative above it: an A 23 rows high has
    // top -23 and ends at 0.
    EXPECT_EQ(a.top + a.height, 0) << "A rests on the baseline";
    EXPECT_GT(g.top + g.height, 0) << "g descends below it";
    EXPECT_EQ(a.alpha.size(), size_t(a.width * a.height));
    GlyphBitmap space;
    // Success does not promise pixels: a space gives true with an empty bitmap.
    EXPECT_TRUE(f.RenderGlyph(face, U' ', space));
    EXPECT_EQ(space.width, 0);
}

TEST(FontPath, FallsBackPastAMissingExplicitFileAndFindsTheContentFont) {
    Font::ResetDefault();
    LogCapture log;
    Font::SetDefaultPath("no/such/font.ttf");
    const char* content = std::getenv("CORVANE_CONTENT_DIR");
    std::string resolved = Font::ResolveDefaultPath();
    EXPECT_TRUE(log.Contains("no/such/font.ttf"));
    if (content) {
        EXPECT_EQ(std::filesystem::path(resolved), std::filesystem::path(content) / "Fonts/DejaVuSans.ttf");
    }
    EXPECT_TRUE(std::filesystem::exists(resolved));

    Font::SetDefaultPath("");
    // A content folder that does not exist must not end the search.
    Font::SetContentDir("no/such/content");
    EXPECT_TRUE(std::filesystem::exists(Font::ResolveDefaultPath())) << "fontconfig or the system path";
    Font::ResetDefault();
}

TEST(FontPath, UnreadableFileGivesAnUnloadedFontThatMeasuresNothing) {
    LogCapture log;
    Font f("no/such/font.ttf");
    EXPECT_FALSE(f.IsLoaded());
    EXPECT_EQ(f.Measure("abc", 16).width, 0);
    EXPECT_TRUE(log.Contains("cannot read"));
}

}  // namespace
}  // namespace engine
