// Map texts: the language table, the placeholders, line breaks and the
// logger style.
#include <gtest/gtest.h>

#include <set>

#include "construction/builder_room.h"
#include "construction/map_text.h"
#include "engine/settings/settings_store.h"
#include "engine/ui/ui_components.h"
#include "game/progress_store.h"
#include "presentation/locale.h"

namespace nal {
namespace {

using test::BuilderRoom;

// Expects a built copy of the text template, with a Canvas child that holds a Text child. Neither
// lookup is checked, so no other kind of object may be passed.
Text& display_of(GameObject& text_copy) {
    return *text_copy.find_child("Canvas")->find_child("Text")->get_component<Text>();
}

TEST(MapText, PlaceholdersAreFilledInOrderAndBarsBreakLines) {
    struct Case {
        const char* text;
        // The initialisers give, in order, the values for $total, $iteration_time, $retry and
        // device_code. The last of these is matched without a dollar sign.
        MapTextValues values;
        const char* expected;
    };
    // 3600000 + 2 * 60000 + 3 * 1000 + 4 milliseconds: each field gets a different number, so two
    // swapped fields would show.
    const float h1m2s3ms4 = 3723004.0f;
    // The retry count is padded to four digits but not cut, so 7 gives 0007 while 12345 keeps all
    // five. Each bar turns into one newline: two in a row leave an empty line, and a trailing one
    // ends the text with a newline.
    const Case cases[] = {
        {"$total", {h1m2s3ms4, 0, 0, ""}, "01.02.03.004"},
        {"time $iteration_time!", {0, 59999.0f, 0, ""}, "time 00.00.59.999!"},
        {"try $retry", {0, 0, 7, ""}, "try 0007"},
        {"try $retry", {0, 0, 12345, ""}, "try 12345"},
        {"try $retry", {0, 0, 0, ""}, "try 0000"},
        {"$total|$total", {60000.0f, 0, 0, ""}, "00.01.00.000\n00.01.00.000"},
        {"id: device_code", {0, 0, 0, "0b9e-..."}, "id: 0b9e-..."},
        {"a||b|", {}, "a\n\nb\n"},
        {"no placeholders", {}, "no placeholders"},
        // A filled value is not read again as a placeholder.
        {"$retry$total", {0, 0, 1, ""}, "000100.00.00.000"},
    };
    for (const Case& c : cases) EXPECT_EQ(fill_map_text(c.text, c.values), c.expected) << c.text;
}

TEST(MapText, GetFormatedTimeKeepsTheHoursModuloSixty) {
    struct Case {
        float ms;
        const char* expected;
    };
    // Floats of this size lie 16 apart, but 216000000 and 219600000 are both multiples of 16. They
    // are held exactly, so the wrap from 60 hours to 00 and from 61 to 01 is not blurred by
    // rounding.
    const Case cases[] = {{0.0f, "00.00.00.000"},         {59999.0f, "00.00.59.999"},
                          {3600000.0f, "01.00.00.000"},   {3723004.0f, "01.02.03.004"},
                          {216000000.0f, "00.00.00.000"},  // 60 hours
                          {219600000.0f, "01.00.00.000"},  // 61 hours
                          {1999.9f, "00.00.01.999"}};      // truncated, not rounded
    GenerateLevel g;
    for (const Case& c : cases) EXPECT_EQ(g.GetFormatedTime(c.ms), c.expected) << c.ms;
}

TEST(MapText, TheBuilderPaintsTheTranslatedTextWithStoredValues) {
    BuilderRoom room;
    SettingsStore settings;
    settings.set_float(stored_key::total_time, 3723004.0f);
    settings.set_int(stored_key::iterations, 7);
    // Set before start_level, so the stored values are in place whenever the builder reads them.
    room.scene.services().settings = &settings;
    const auto table = make_locale("en");
    ASSERT_NE(table, nullptr);
    room.level.level = "ab";
    room.level.specials_types = "a:text:0:text=level\nb:text:0:text=total $total|retry $retry";
    // start_level is called directly to pass the table, so room.builder is set by hand. The table
    // goes in as a bare pointer and has to outlive the frames run below.
    room.builder = &start_level(room.scene, room.level, false, 0.0f, -1, table.get());
    room.frame();
    const auto texts = room.built("text");
    ASSERT_EQ(texts.size(), 2u);
    // Equality alone would also hold if the key were absent, since an unknown text comes back
    // unchanged. The next check rules that out.
    EXPECT_EQ(display_of(*texts[0]).text, table->GetText("level"));
    EXPECT_NE(display_of(*texts[0]).text, "level") << "the key is in the table";
    EXPECT_EQ(display_of(*texts[1]).text, "total 01.02.03.004\nretry 0007")
        << "a literal text comes back unchanged";
}

TEST(MapText, WithoutAStoreThePlaceholdersReadZero) {
    BuilderRoom room;
    // No store is put into the scene's services here, so each value falls back to zero in its
    // usual padded form.
    room.start("a", "a:text:0:text=$total $iteration_time $retry");
    room.frame();
    EXPECT_EQ(display_of(room.only("text")).text, "00.00.00.000 00.00.00.000 0000");
}

TEST(MapText, ALoggerIsDarkGreenWithoutPanelAndTiltedInWholeDegrees) {
    std::set<int> tilts;
    // The seeds are fixed, so each run sees the same tilts. Two hundred draws leave ample room for
    // all ten values to turn up.
    for (std::uint64_t seed = 1; seed <= 200; ++seed) {
        BuilderRoom room(seed);
        // The tilt replaces any rotation option.
        room.start("a", "a:text:0:rotation=1:logger=1:text=log");
        room.frame();
        GameObject& copy = room.only("text");
        const Text& text = display_of(copy);
        // The ASSERT forms end the test at the first bad seed instead of repeating one failure for
        // many seeds.
        ASSERT_EQ(text.color, kLoggerColor);
        ASSERT_FALSE(text.game_object().find_child("Bg")->get_component<Image>()->enabled());
        const float degrees = z_angle_degrees(copy.transform().rotation());
        const int whole = static_cast<int>(std::lround(degrees));
        ASSERT_NEAR(degrees, static_cast<float>(whole), 1e-3f);
        // The range is lopsided: -5 can occur but 5 cannot, which makes ten values.
        ASSERT_GE(whole, -5);
        ASSERT_LE(whole, 4);
        tilts.insert(whole);
    }
    EXPECT_EQ(tilts.size(), 10u) << "every whole degree from -5 to 4 occurs";
}

TEST(MapText, APlainTextKeepsItsPanelAndRotation) {
    BuilderRoom room;
    room.start("a", "a:text:0:rotation=1:text=plain");
    room.frame();
    GameObject& copy = room.only("text");
    // The same rotation=1 that a logger discards comes out here as 90 degrees about z.
    EXPECT_NEAR(z_angle_degrees(copy.transform().rotation()), 90.0f, 1e-3f);
    EXPECT_TRUE(display_of(copy).game_object().find_child("Bg")->get_component<Image>()->enabled());
    EXPECT_NE(display_of(copy).color, kLoggerColor);
}

}  // namespace
}  // namespace nal

namespace nal {
namespace {

// The text template's panel follows what the text shows: none for an empty
// text, around the text otherwise, and none for comment-style texts.
TEST(MapText, ThePanelFitsTheTextAndCommentsHaveNone) {
    test::BuilderRoom room;
    room.start(
        "a b c",
        "a:text:0:text=plain words\nb:text:0:text=// a comment\nc:text:0:animated=1:text=typed");
    room.frame();
    room.frame();
    const auto texts = room.built("text");
    ASSERT_EQ(texts.size(), 3u);
    // The panel hangs under the Text object itself, not beside it under the Canvas.
    auto bg = [](GameObject* copy) { return display_of(*copy).game_object().find_child("Bg"); };
    const Vec2 plain = bg(texts[0])->get_component<UiRect>()->size;
    // Strictly greater on both axes: the panel has to leave a margin around the text, not just
    // match its size.
    EXPECT_GT(plain.x, display_of(*texts[0]).preferred_width());
    EXPECT_GT(plain.y, display_of(*texts[0]).preferred_height());
    EXPECT_TRUE(bg(texts[0])->get_component<Image>()->enabled());
    EXPECT_FALSE(bg(texts[1])->get_component<Image>()->enabled());
    // The animated one has shown at most a character or two so far: its
    // panel is smaller than the finished text's will be.
    const float early = bg(texts[2])->get_component<UiRect>()->size.x;
    // Sixty more frames are enough for all five letters. The panel of the same copy is then
    // measured again, so a width fixed when the text was built would fail.
    for (int f = 0; f < 60; ++f) room.frame();
    EXPECT_EQ(display_of(*texts[2]).text, "typed");
    EXPECT_GT(bg(texts[2])->get_component<UiRect>()->size.x, early);
}

}  // namespace
}  // namespace nal
