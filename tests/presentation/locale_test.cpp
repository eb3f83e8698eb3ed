// The language table mechanism: derived subtitle keys, duplicate texts, the
// key as fallback, and picking a table by its code.
#include "presentation/locale.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "table_contract.h"

namespace nal {
namespace {

// A table with nothing in it, to drive the mechanism directly.
class BlankTable : public Locale {
  public:
    BlankTable() : Locale("blank") {}
};

TEST(LocaleSubtitles, LinesOfOneVoiceGoUnderDerivedKeysInOrder) {
    BlankTable t;
    t.AddSubtitle("P2L3", "0|first", 1);
    t.AddSubtitle("P2L3", "4.5|second", 1);
    t.AddSubtitle("P2L3", "7|", 1);
    EXPECT_EQ(t.GetSubtitle("P2L3"), "0|first");
    EXPECT_EQ(t.GetSubtitle("P2L3_1"), "4.5|second");
    EXPECT_EQ(t.GetSubtitle("P2L3_2"), "7|");
    // The next slot is still free, so reading it gives the key back...
    EXPECT_EQ(t.GetSubtitle("P2L3_3"), "P2L3_3");
    // ...and a fourth line goes there.
    t.AddSubtitle("P2L3", "9|fourth", 1);
    EXPECT_EQ(t.GetSubtitle("P2L3_3"), "9|fourth");
    EXPECT_EQ(t.subtitle_order(), (std::vector<std::string>{"P2L3", "P2L3_1", "P2L3_2", "P2L3_3"}));
}

TEST(LocaleSubtitles, TakesTheFirstFreeKeyFromTheGivenIndex) {
    struct Case {
        std::vector<std::string> taken;  // keys filled before
        std::string key;
        int i;
        std::string expected_slot;
    };
    const Case cases[] = {
        {{}, "V", 1, "V"},  // the key itself when free
        {{"V"}, "V", 1, "V_1"},
        {{"V"}, "V", 5, "V_5"},  // the index the caller gives
        {{"V", "V_1"}, "V", 1, "V_2"},
        {{"V", "V_2"}, "V", 1, "V_1"},  // a gap is filled first
        {{"V_1"}, "V", 1, "V"},         // the bare key still counts as the first
        {{"V", "V_1", "V_2", "V_3"}, "V", 2, "V_4"},
        {{"V", "V_0"}, "V", 0, "V_1"},
        {{"V1"}, "V", 1, "V"},  // a different key is not a derived one
    };
    for (const Case& c : cases) {
        BlankTable t;
        for (const std::string& k : c.taken) t.subtitles.emplace(k, "taken");
        t.AddSubtitle(c.key, "0|new", c.i);
        EXPECT_EQ(t.GetSubtitle(c.expected_slot), "0|new")
            << c.key << " from " << c.i << " -> " << c.expected_slot;
        EXPECT_EQ(t.subtitles.size(), c.taken.size() + 1) << c.expected_slot;
        for (const std::string& k : c.taken)
            EXPECT_EQ(t.subtitles.at(k), "taken") << "overwrote " << k;
    }
}

TEST(LocaleTexts, ADuplicateKeyIsRejectedAndKeepsTheFirstText) {
    BlankTable t;
    t.AddText("retry", "Retry");
    EXPECT_THROW(t.AddText("retry", "Again"), std::logic_error);
    EXPECT_EQ(t.GetText("retry"), "Retry");
    EXPECT_EQ(t.text_order(), std::vector<std::string>{"retry"});
    // Keys are case-sensitive: this is a different key.
    EXPECT_NO_THROW(t.AddText("Retry", "Again"));
    EXPECT_EQ(t.GetText("Retry"), "Again");
}

TEST(LocaleTexts, AMissingKeyReadsAsTheKeyInEveryTable) {
    // Levels paint literals that are not keys; they must come back unchanged.
    const std::string literals[] = {"[error 205]", "$ N.A.L. >", "",
                                    "Level0_99",   "P2L3_3",     "main_menu "};
    for (const char* code : test::kTableCodes) {
        const auto table = make_locale(code);
        ASSERT_TRUE(table) << code;
        for (const std::string& key : literals) {
            EXPECT_EQ(table->GetText(key), key) << code << " text '" << key << "'";
            EXPECT_EQ(table->GetSubtitle(key), key) << code << " subtitle '" << key << "'";
        }
    }
    BlankTable blank;
    EXPECT_EQ(blank.GetText("main_menu"), "main_menu");
    EXPECT_EQ(blank.GetSubtitle("Level0"), "Level0");
}

TEST(LocaleTables, MadeByTheirCode) {
    for (const char* code : test::kTableCodes) {
        const auto table = make_locale(code);
        ASSERT_TRUE(table) << code;
        EXPECT_EQ(table->code, code);
    }
    EXPECT_NE(dynamic_cast<en*>(make_locale("en").get()), nullptr);
    EXPECT_NE(dynamic_cast<en_no_sub*>(make_locale("en_no_sub").get()), nullptr);
    EXPECT_NE(dynamic_cast<fr*>(make_locale("fr").get()), nullptr);
    for (const char* unknown : {"", "EN", "de", "en ", "fr_FR", "english"})
        EXPECT_EQ(make_locale(unknown), nullptr) << "'" << unknown << "'";
}

TEST(LocaleTables, TheConcreteClassesCarryTheirCodes) {
    EXPECT_EQ(en().code, "en");
    EXPECT_EQ(en_no_sub().code, "en_no_sub");
    EXPECT_EQ(fr().code, "fr");
}

}  // namespace
}  // namespace nal
