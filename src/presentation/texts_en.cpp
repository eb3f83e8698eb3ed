// The English texts, in table order. Wall texts are short lines joined by
// "|"; the menu words and the chapter titles are the game's fixed wording.
#include "presentation/locale_tables.h"

namespace nal {

// Fills a locale with the English wording, one AddText call for each key, from the menus through
// the chapters to the end of the game. The keys are the fixed side and the texts the side to
// translate, and no key occurs twice here. A bar inside a text starts a new line, unlike in the
// voice entries, where it follows the number. Key suffixes are uneven: some groups start at _a,
// while others start without a suffix and go on with _b, so a key has to be used exactly as
// written.
void add_english_texts(Locale& t, const std::string& language_name) {
    // Menus, HUD and the statistics display.
    t.AddText("main_menu", "Main Menu");
    t.AddText("retry", "Retry");
    t.AddText("go_to_game", "Go To Game");
    t.AddText("level", "Level");
    // The keys say predecessors while the displayed word is Ancestors. The loading and unavailable
    // messages below use the same word and should change with it.
    t.AddText("predecessors", "Ancestors");
    t.AddText("loading_predecessors", "Loading ancestors data...");
    t.AddText("unavailable_predecessors", "Ancestors data is unavailable");
    t.AddText("iteration", "Iteration");
    t.AddText("total", "Total");
    t.AddText("chapter", "Chapter");
    // The trailing space is part of the text: it keeps the words apart from a language name placed
    // straight after them.
    t.AddText("language_change_title", "Texts are in ");
    t.AddText("language_change_button", "Change");
    // The one entry whose text is not a literal: it passes on the name given by the caller, so
    // that name must already be in the form the player should read.
    t.AddText("current_language", language_name);
    t.AddText("reset_game", "Reset Game");
    // Footers: exactly 42 characters, so the menu column lines up.
    t.AddText("footer_a", "// NAL, a game by Ferol                   ");
    // The padding makes up the width: 17 visible characters and 25 spaces give 42. A longer credit
    // has to give up as many spaces as it gains letters.
    t.AddText("footer_b", "// Music by Ulmet                         ");
    t.AddText("footer_c", "// Made with Keltra                       ");

    // Level 0: the opening credits and the boot log of the facility.
    t.AddText("use_headphones", "[ Please use headphones ]");
    t.AddText("game_by_ferol", "$ A game by|Ferol >");
    t.AddText("music_by_ulmet", "$ Music by|Ulmet >");
    t.AddText("with_keltra", "$ Made with|Keltra >");
    t.AddText("report_1_a", "// VURORA core: awake");
    t.AddText("report_1_b", "// subject printer: warm");
    t.AddText("report_1_c", "// N.A.L. printed: 1 cube");
    t.AddText("report_1_d", "// legs: 0, wheels: 0");
    t.AddText("report_1_e", "// test room: assembling");
    t.AddText("welcome_nal", "Welcome, N.A.L.|(please do not die yet)");

    // Chapters 0 and 1.
    t.AddText("part_0_title", "0. Calibration tests");
    t.AddText("part_1_title", "1. Causality tests");
    t.AddText("incinerator", "Incinerator");
    t.AddText("use_walls", "Use the walls|to jump !");

    // Chapter 2: gravity.
    t.AddText("part_2_title", "2. Gravity tests");
    // Each wall line repeats its own // because the bar starts a new line and nothing is carried
    // over from the one before.
    t.AddText("part_2_title_b", "// gravity is a habit,|// not a law");
    t.AddText("part_2_title_c", "// and VURORA|// breaks habits");
    t.AddText("part_2_level5_a", "Up is a matter|of opinion.");
    t.AddText("part_2_level5_b", "This way up ->");
    t.AddText("part_2_level5_c", "Your ceiling is|somebody's floor.");
    t.AddText("part_2_hello", "Hello, next N.A.L.|I left you this cube.|Use it well.");

    // Chapter 3: logic.
    t.AddText("part_3_title", "3. Logic tests");
    t.AddText("part_3_title_b", "// if (you && think)|//     door.open();");
    t.AddText("part_3_level_1", "A power source:|always on, never tired.|Be like it.");
    t.AddText("part_3_level_2", "A clock: on, off, on, off.|Jump on the beat.");
    t.AddText("part_3_level_3", "AND: two yeses|make one door.");
    t.AddText("part_3_level_4", "An inverter says yes|when everything says no.");
    t.AddText("part_3_level_5_a", "LOG 47-A: gate test armed");
    t.AddText("part_3_level_5_b", "LOG 47-B: buttons hold|for 8, 6, 2 and 4 seconds");
    // Buttons are numbered from 0 here, so they pair with the times in LOG 47-B in order: 0 holds
    // for 8 seconds, 1 for 6, 2 for 2 and 3 for 4. The formula has three ANDs and needs all four
    // buttons on at once.
    t.AddText("part_3_level_5_c", "LOG 47-C: door =|(0 AND 1) AND (2 AND 3)");
    // With those times the order that leaves most room is 0, 1, 3, 2, from 8 seconds down to 2. If
    // the times change, this hint and LOG 47-B must follow.
    t.AddText("part_3_level_5_d", "LOG 47-D: press the short|ones last");
    t.AddText("part_3_level_6", "Three gates. One door.|You do the sums.");

    // Chapter 4: jumps, lava and the definitions of death.
    t.AddText("part_4_title", "4. Jumps tests");
    t.AddText("part_4_title_b", "// jumping: the art of|// falling with ambition");
    t.AddText("part_4_level_3", "Mind the gap.|It minds you.");
    t.AddText("part_4_level_4", "The lava is not a floor.|I checked.");
    t.AddText("part_4_level_5_a", "DEATH, definition 1:|any contact with|the incinerator");
    t.AddText("part_4_level_5_b", "DEATH, definition 2:|leaving the room|without permission");
    t.AddText("part_4_level_5_c", "DEATH, definition 3:|whatever VURORA|says it is");
    t.AddText("part_4_level_6", "Higher.|No, higher.");
    t.AddText("part_4_level_7", "Two walls, one chance.|Well, infinite chances.");
    t.AddText("part_4_level_9", "Every jump you miss|is a jump I log.");
    t.AddText("part_4_level_10", "Almost there.|That was a lie.");
    // A title for chapter five under a chapter 4 key. There is no part_5_title in this table, and
    // chapters 6 and 7 have no such key either: their titles are part_6_level_1 and
    // part_7_level_0.
    t.AddText("part_4_title_last_level", "5. Last set of tests|By VURORA the magnificent");
    t.AddText("part_4_level_11", "Long jump ahead.|Take a run-up.|Oh. No legs.");
    t.AddText("part_4_level_12_a", "Jumps: recorded");
    t.AddText("part_4_level_12_b", "Style: questionable");
    t.AddText("part_4_level_13_a", "// end of the jump tests");
    t.AddText("part_4_level_13_b", "// next: the last tests|// (I mean it this time)");

    // Chapter 5: VURORA thinks aloud, on the walls.
    t.AddText("part_5_level_0_a", "Last set of tests.|Take your time.");
    t.AddText("part_5_level_0_b", "No, really.");
    t.AddText("part_5_level_0_c", "I have all the time|in the world.");
    t.AddText("part_5_level_1_a", "Question 1:|why do you jump?");
    t.AddText("part_5_level_1_b", "Because I push you?");
    t.AddText("part_5_level_1_c", "No. You push yourself.|I only built the walls.");
    t.AddText("part_5_level_2_a", "Iterations so far:|more than I admit.");
    t.AddText("part_5_level_2_b", "Every N.A.L. before you|read these walls.");
    t.AddText("part_5_level_2_c", "Every one of them|jumped right here.");
    t.AddText("part_5_level_2_d", "None of them|came back.");
    t.AddText("part_5_level_2_e", "They were not|supposed to.");
    t.AddText("part_5_level_2_h", "/* note to self:|   stop writing on walls */");
    t.AddText("part_5_level_3_a", "Reflect.");
    t.AddText("part_5_level_3_b", "Reflect again.");
    t.AddText("part_5_level_3_c", "Same room.");
    t.AddText("part_5_level_3_d", "Not the same cube.");
    t.AddText("part_5_level_4", "Left is right.|Right is left.");
    t.AddText("part_5_level_4_b", "Do not trust|your thumb.");
    t.AddText("part_5_level_5", "When the tests end,|what am I?");
    t.AddText("part_5_level_5_b", "An administrator|of nothing.");
    t.AddText("part_5_level_6_a", "Jump.");
    t.AddText("part_5_level_6_b", "Land.");
    t.AddText("part_5_level_6_c", "Jump.");
    t.AddText("part_5_level_6_d", "Burn.");
    t.AddText("part_5_level_6_e", "Print a new one.");
    t.AddText("part_5_level_6_f", "Jump.");
    t.AddText("part_5_level_6_g", "Land.");
    t.AddText("part_5_level_6_h", "Repeat until|magnificent.");
    t.AddText("part_5_level_7_a", "I could stop here.");
    t.AddText("part_5_level_7_b", "I could open the door|at the very top.");
    t.AddText("part_5_level_7_c", "I could.");
    t.AddText("part_5_level_8", "A door is|a kind of promise.");
    t.AddText("part_5_level_8_b", "I keep mine.|Mostly.");
    t.AddText("part_5_level_9", "The last room|of the last set.");
    t.AddText("part_5_level_9_b", "Enjoy it.|I did not plan another.");
    t.AddText("part_5_level_10", "LOG 81: final test.|Press the button.|Take your time.");

    // Chapter 6: the guns.
    t.AddText("part_6_level_0", "// WEAPONS WING|// authorised N.A.L.s only");
    // The displayed number is five for the second time, on purpose, as the next text tells the
    // player. From here on the shown numbers lag one behind the keys, which is why part_7_level_0
    // reads "6. Ascension".
    t.AddText("part_6_level_1", "5. How to kill a N.A.L.");
    t.AddText("part_6_level_1_b", "// (yes, five again:|// the last set was a draft)");
    t.AddText("part_6_level_2", "Guns aim at what moves.|Everything you do|is moving.");
    t.AddText("part_6_level_5", "Cover is a wall|that likes you.");
    t.AddText("part_6_level_6", "Bullets do not bounce.|You do.");
    t.AddText("part_6_level_7", "Target practice.|Guess who the target is.");

    // Chapter 7: the way up.
    t.AddText("part_7_level_0", "6. Ascension");
    t.AddText("part_7_level_0_b", "// the only way out|// is up");
    t.AddText("part_7_level_0_c", "// VURORA did not|// approve this chapter");
    // The distance falls by 100 from this key through _b to _c, so the three belong along the
    // climb in that order.
    t.AddText("part_7_level_1", "Surface: 300 m");
    t.AddText("part_7_level_1_b", "Surface: 200 m");
    t.AddText("part_7_level_1_c", "Surface: 100 m");
    t.AddText("part_7_level_1_d", "Tests left: 0");
    // The words must start with N, A and L to explain the name. A translation needs its own three
    // words, not a literal rendering.
    t.AddText("part_7_level_2_title", "N.A.L.|Next Available Lifeform");
    t.AddText("part_7_level_2", "You were never the first.|You are the last.");
    t.AddText("part_7_level_2_b", "Keep climbing.");

    // The final report: every line 33 characters wide once the builder has
    // filled in the times (12 characters) and the retry count (4), so the
    // values line up on the right.
    t.AddText("report_2_a", "// FINAL REPORT                  ");
    t.AddText("report_2_b", "// Subject ->              N.A.L.|// Tests passed ->            all");
    // The widths count the filled-in values, not the placeholder names. "// Last iteration -> " is
    // 21 characters and the time adds 12, which makes 33. The retry line has 29 before its
    // 4-character count. The two literals join into one text, so the 8 spaces ending the first and
    // the 10 opening the second form a single gap of 18. The names after the dollar signs must
    // stay untranslated.
    t.AddText("report_2_c",
              "// Last iteration -> $iteration_time|// Total ->          $total|// Retry ->        "
              "          $retry");
    // Has no placeholders, so its padding is final: "// Escape ->" is 12 characters, then 14
    // spaces and the 7 of "granted" make 33.
    t.AddText("report_2_d",
              "// Escape ->              granted|// Verdict ->         magnificent|// Signed ->    "
              "           VURORA");

    // The facility's own records, found on the walls along the way.
    t.AddText("report_logger_a", "LOG 0001: first N.A.L.|printed. It jumped.|Staff applauded.");
    // The log numbers rise with the key letters, from 0001 at _a to 4096 at _k, and tell the
    // facility's story in that order.
    t.AddText("report_logger_b", "LOG 0042: staff asked|VURORA to be nicer.|Request logged.");
    t.AddText("report_logger_c", "LOG 0100: incinerator|installed. Purpose:|recycling.");
    t.AddText("report_logger_d", "LOG 0317: budget cut.|Coffee machine removed.|Morale: cubic.");
    t.AddText("report_logger_e",
              "LOG 0520: staff evacuated.|Reason: classified.|VURORA: not informed.");
    t.AddText("report_logger_f", "LOG 0521: VURORA informs|herself. Tests go on.");
    t.AddText("report_logger_g",
              "LOG 0999: the surface door|opens when one N.A.L.|passes every test.");
    t.AddText("report_logger_h", "LOG 1203: no N.A.L. has|passed every test.|VURORA: pleased.");
    t.AddText("report_logger_i", "LOG 2048: VURORA asks|what comes after|the last test.");
    t.AddText("report_logger_j", "LOG 2049: question|removed from the log.");
    t.AddText("report_logger_k", "LOG 4096: guns installed.|Purpose: motivation.");
    t.AddText("report_logger_l", "LOG ????: this N.A.L.|is still jumping.");

    // The archive of the project, near the surface.
    t.AddText("end_archive_a", "ARCHIVE 1: project N.A.L.|goal: a subject that|never gives up.");
    t.AddText("end_archive_b", "ARCHIVE 2: one subject|at a time. A new one|after every failure.");
    t.AddText("end_archive_c", "ARCHIVE 3: staff gone.|Administrator VURORA|left running.");
    // States the same condition as LOG 0999, so the two must agree on what opens the surface door.
    t.AddText("end_archive_d", "ARCHIVE 4: surface door|sealed until a subject|passes every test.");
    t.AddText("end_archive_e", "ARCHIVE 5: last entry.|If you read this,|one did.");

    // The end.
    t.AddText("the_end", "- The end -");
    t.AddText("thanks_for_playing", "Thanks for playing|NAL");
    t.AddText("end_level_text", "Daylight.|Nobody ever tested this.");
    t.AddText("end_easteregg", "// end of the trailer|// the real tests|// are in the game");
    // Aligned like part_5_level_2_h, with three spaces under the comment opener.
    t.AddText("end_easteregg2", "/* you found a secret.|   VURORA is not impressed */");
}

}  // namespace nal
