// Text layout: preferred sizes and wrapping, measured with the console font.
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/render/text_layout.h"
#include "engine/ui/ui_components.h"

namespace nal {
namespace {

// Measures text without drawing it, first through the free layout functions, then through
// shared_layout, which remembers results, and last through the Text component, which takes its
// width from its rectangle. Expected sizes are built from other measurements, such as one
// character or one line, so the tests do not depend on the font's exact numbers. Widths that
// should allow a certain phrase get a small margin, so that rounding does not push its last
// character to the next line.
TEST(TextLayout, PreferredWidthGrowsWithTheText) {
    const float one = layout_text("a", 30.0f).width;
    ASSERT_GT(one, 0.0f);
    float previous = 0.0f;
    // Ordered by length, 1, 2, 4, 8 and 13 characters, so each width must exceed the one before.
    for (const char* text : {"a", "ab", "abcd", "abcdefgh", "$ main menu >"}) {
        const TextLayout l = layout_text(text, 30.0f);
        EXPECT_GT(l.width, previous) << text;
        previous = l.width;
    }
    // A monospace font: eight characters are eight times one.
    EXPECT_NEAR(layout_text("abcdefgh", 30.0f).width, 8.0f * one, 0.5f);
    // And sizes scale linearly.
    EXPECT_NEAR(layout_text("abcd", 60.0f).width, 2.0f * layout_text("abcd", 30.0f).width, 0.5f);
}

TEST(TextLayout, AccentsAndPunctuationCountAsOneCharacterEach) {
    const float e = measure_line("e", 30.0f);
    // These take two or three bytes each in UTF-8, so counting bytes would make them too wide.
    for (const char* glyph : {"é", "à", "’", "•"})
        EXPECT_NEAR(measure_line(glyph, 30.0f), e, 0.5f) << glyph;
    // Nine bytes but eight characters.
    EXPECT_NEAR(measure_line("Français", 30.0f), 8.0f * e, 0.5f);
}

TEST(TextLayout, HeightCountsLinesAndBreaks) {
    const TextLayout one = layout_text("line", 30.0f);
    ASSERT_EQ(one.lines.size(), 1u);
    EXPECT_GT(one.line_height, 30.0f);
    EXPECT_FLOAT_EQ(one.height, one.line_height);
    const TextLayout three = layout_text("a\n\nb", 30.0f);
    ASSERT_EQ(three.lines.size(), 3u);
    // The empty line between two breaks is kept and takes up a full line of height.
    EXPECT_EQ(three.lines[1].text, "");
    EXPECT_FLOAT_EQ(three.height, 3.0f * one.line_height);
    const TextLayout empty = layout_text("", 30.0f);
    EXPECT_EQ(empty.width, 0.0f);
    // An empty text has no height at all, not the height of one line.
    EXPECT_EQ(empty.height, 0.0f);
}

TEST(TextLayout, WrapsWordsWithinTheWidth) {
    const std::string text = "Oh ! This is lava ! Do you remember my incinerator ?";
    // Just enough for this phrase, so the longer text has to break several times.
    const float width = measure_line("Do you remember", 30.0f) + 1.0f;
    const TextLayout l = layout_text(text, 30.0f, width);
    ASSERT_GT(l.lines.size(), 2u);
    std::string joined;
    for (const auto& line : l.lines) {
        EXPECT_LE(line.width, width) << line.text;
        EXPECT_NE(line.text.front(), ' ') << "no line starts with the space it wrapped at";
        // Puts back one space per break. If the result equals the source, wrapping dropped exactly
        // the space it broke at and lost no word.
        joined += (joined.empty() ? "" : " ") + line.text;
    }
    EXPECT_EQ(joined, text);
    EXPECT_LE(l.width, width);
    EXPECT_FLOAT_EQ(l.height, l.line_height * static_cast<float>(l.lines.size()));
    // Without wrapping it is one line, wider than the width.
    const TextLayout flat = layout_text(text, 30.0f);
    EXPECT_EQ(flat.lines.size(), 1u);
    EXPECT_GT(flat.width, width);
}

TEST(TextLayout, BreaksAWordTooLongForTheLine) {
    // Four characters fit and the half pixel is not enough for a fifth, so ten letters split into
    // 4, 4 and 2.
    const float width = measure_line("abcd", 30.0f) + 0.5f;
    const TextLayout l = layout_text("abcdefghij", 30.0f, width);
    ASSERT_EQ(l.lines.size(), 3u);
    EXPECT_EQ(l.lines[0].text, "abcd");
    EXPECT_EQ(l.lines[1].text, "efgh");
    EXPECT_EQ(l.lines[2].text, "ij");
    // Multi-byte characters are never cut in half.
    const TextLayout accents = layout_text("éééééé", 30.0f, width);
    // Six characters are twelve bytes here; the limit of four counts characters, giving 4 and 2.
    ASSERT_EQ(accents.lines.size(), 2u);
    EXPECT_EQ(accents.lines[0].text, "éééé");
    EXPECT_EQ(accents.lines[1].text, "éé");
}

TEST(TextLayout, KeepsSpacesWhereNoLineWraps) {
    // A width is given, so wrapping is on but not needed; the double space must survive.
    const TextLayout l = layout_text("/* English  */", 30.0f, 10000.0f);
    ASSERT_EQ(l.lines.size(), 1u);
    EXPECT_EQ(l.lines[0].text, "/* English  */");
    // 14 characters, counting the three spaces.
    EXPECT_NEAR(l.width, measure_line("x", 30.0f) * 14.0f, 0.5f);
}

// Compares exactly, without a tolerance, since a remembered layout should be identical to a new
// one. The ASSERT on the line count ends this helper early, which keeps the loop from indexing
// past the shorter list.
void expect_same_layout(const TextLayout& a, const TextLayout& b) {
    ASSERT_EQ(a.lines.size(), b.lines.size());
    for (std::size_t i = 0; i < a.lines.size(); ++i) {
        EXPECT_EQ(a.lines[i].text, b.lines[i].text);
        EXPECT_EQ(a.lines[i].width, b.lines[i].width);
    }
    EXPECT_EQ(a.line_height, b.line_height);
    EXPECT_EQ(a.width, b.width);
    EXPECT_EQ(a.height, b.height);
}

// The remembered layout is keyed by everything it depends on: asking for
// the same text at another size or width never returns the first one.
TEST(SharedLayout, IsTheLayoutOfExactlyItsTextSizeAndWidth) {
    const std::string text = "Oh ! This is lava ! Do you remember my incinerator ?";
    const float narrow = measure_line("Do you remember", 30.0f) + 1.0f;
    struct Case {
        float size;
        // No value means no wrapping, which is a different request from a width of zero.
        std::optional<float> width;
    };
    // The other entries differ from the second in width alone or size alone, and the last repeats
    // it. A key that left out either value would return the wrong layout.
    const Case cases[] = {{30.0f, std::nullopt}, {30.0f, narrow}, {30.0f, 2.0f * narrow},
                          {20.0f, narrow},       {30.0f, 0.0f},   {30.0f, narrow}};
    // The second round asks again for requests already made, so remembered answers are compared
    // too.
    for (int round = 0; round < 2; ++round)
        for (const Case& c : cases)
            expect_same_layout(*shared_layout(text, c.size, c.width),
                               layout_text(text, c.size, c.width));
    // Compares the returned pointers and not the contents, so both calls must yield the same
    // object.
    EXPECT_EQ(shared_layout(text, 30.0f, narrow), shared_layout(text, 30.0f, narrow))
        << "one layout shared by every asker";
    // Many other texts later (a typing text), the first is still right.
    for (int i = 0; i < 3000; ++i) shared_layout(std::to_string(i) + " " + text, 30.0f);
    // Equal content is enough here; the layout may have been dropped and computed again in the
    // meantime.
    expect_same_layout(*shared_layout(text, 30.0f, narrow), layout_text(text, 30.0f, narrow));
}

TEST(TextComponent, PreferredSizeFollowsItsRectangle) {
    Scene scene("ui");
    GameObject& o = scene.create_object("Text");
    Text& t = o.add_component<Text>();
    ASSERT_NE(o.get_component<UiRect>(), nullptr) << "a text display always has a rectangle";
    t.font_size = 20.0f;
    t.text = "one two three four five six";
    // Room for seven characters: "one two" fits, but "four five" with nine and "five six" with
    // eight do not.
    o.get_component<UiRect>()->set_size(Vec2(measure_line("one two", 20.0f) + 1.0f, 40.0f));
    const float line = layout_text("x", 20.0f).line_height;
    // "one two" / "three" / "four" / "five" / "six": the widest line is the first.
    EXPECT_NEAR(t.preferred_height(), 5.0f * line, 0.01f);
    EXPECT_NEAR(t.preferred_width(), measure_line("one two", 20.0f), 0.01f);
    // With wrapping off the rectangle's width no longer matters, and the text is one line again.
    t.wrap = false;
    EXPECT_NEAR(t.preferred_height(), line, 0.01f);
    EXPECT_NEAR(t.preferred_width(), measure_line(t.text, 20.0f), 0.01f);
    // A text set directly and a rectangle grown are seen at the next ask.
    t.wrap = true;
    t.text = "one two three four five six";
    EXPECT_NEAR(t.preferred_height(), 5.0f * line, 0.01f);
    // Only the rectangle changes, so a height remembered from the narrow one would still say five
    // lines.
    o.get_component<UiRect>()->set_size(Vec2(measure_line(t.text, 20.0f) + 1.0f, 40.0f));
    EXPECT_NEAR(t.preferred_height(), line, 0.01f);
    t.text = "";
    EXPECT_EQ(t.preferred_width(), 0.0f);
    EXPECT_EQ(t.preferred_height(), 0.0f);
}

}  // namespace
}  // namespace nal
