// English lines of the voices of chapters 6 (the guns) and 7 (the ascension).
// P7L1, P7L2 and P7L3 also play in the trailer's copies of levels 103 to 105,
// so they speak of the climb, never of one room's devices.
#include "presentation/locale_tables.h"

namespace nal {

// These voices answer lines from earlier chapters, so facts such as what the logs say or what
// N.A.L. stands for must agree across the files. When P6L0 cuts off P5L10, RunSubtitles drops the
// rest of the old schedule but does not touch the display; the words left there go when the line
// at 0 of P6L0 is shown.
void add_english_voices_6_7(Locale& t) {
    // Level 82 follows level 81 at once: the voice may cut VURORA short there.
    add_voice(t, "P6L0",
              {
                  "0|You left the last test.",
                  "3|Which means you passed it.",
                  "6|Which means the tests are over.",
                  "9|Which means I am over.",
                  "12|Unless there is\na new set of tests.",
                  "15.5|There is. I just wrote it.",
                  "19|It is about you. And guns.",
                  "22.5|Mostly guns.",
                  "25.5|Welcome to the weapons wing.",
                  "30|",
              });
    // "Chapter five" repeats the number of the last set, which the next line calls a draft.
    // Changing it to six to match the level names would spoil the joke.
    add_voice(t, "P6L1",
              {
                  "0|Chapter five. Again.",
                  "3|The last set was a draft.",
                  "7|This one is final.\nLike you, soon.",
                  "11|That turret shoots\nat whatever moves.",
                  "15|Do not take it personally.",
                  "19|",
              });
    // "Them" in the second line means the turrets of the first, so the two lines cannot be
    // swapped.
    add_voice(t, "P6L3",
              {
                  "0|Two turrets.\nTwice the motivation.",
                  "4|Keep a wall between\nyou and them.",
                  "8|",
              });
    // The line at 8.5 regrets the hint given at 4, and those after it follow from that regret;
    // without the hint the rest has nothing to refer to.
    add_voice(t, "P6L4",
              {
                  "0|This turret is wired to a circuit.",
                  "4|Cut the circuit,\nand the turret sleeps.",
                  "8.5|I should not have told you that.",
                  "13|Forget I said it.",
                  "18|Too late. You are\nthe type who remembers.",
                  "23|",
              });
    // "Or under the bullets" finishes the sentence begun at 8.5, and "both" counts the two uses,
    // so these two lines have to be edited together.
    add_voice(t, "P6L7",
              {
                  "0|Bullets, lava, and a bouncer.",
                  "4|The bouncer kicks you.\nGently. By my standards.",
                  "8.5|Use it to fly over the lava.",
                  "12.5|Or under the bullets.\nBoth, ideally.",
                  "17|",
              });
    // The pause after "Your ancestors..." is part of the timing: two words take 0.8 s and the next
    // line waits 3.5 s. The contrast works the same way later, with "And you have..." answering
    // the line at 25.5.
    add_voice(t, "P6L8",
              {
                  "0|You are still alive.",
                  "3|Statistically, that is rude.",
                  "6|Your ancestors...",
                  "9.5|They died in this room\nall the time.",
                  "13|They were polite like that.",
                  "16|You, however, insist on living.",
                  "19.5|I have more turrets.",
                  "22.5|I have more lava.",
                  "25.5|I have all the time in the world.",
                  "29.5|And you have...\na cube's patience.",
                  "33.5|Which is apparently infinite.",
                  "38|",
              });
    // Three steps of one argument: dispensers give cubes, cubes stop bullets, so cubes are
    // friends. The order carries the hint for the room.
    add_voice(t, "P6L11",
              {
                  "0|Dispensers make cubes.",
                  "2.5|Cubes stop bullets.",
                  "5.5|Cubes are better friends\nthan I am.",
                  "8.5|",
              });
    // "It" at 7.5 is the button named at 3.5. That line is also the tightest here, with ten words
    // taking 4 s of the 4.5 s before the next.
    add_voice(t, "P6L12",
              {
                  "0|Let me try something new.",
                  "3.5|Turrets that only wake\nwhen you press a button.",
                  "7.5|And a door that only opens\nif you press it.",
                  "12|Your move.",
                  "15|I love this part.",
                  "19|",
              });
    // The closing joke needs the line at 10.5, since "the same" means being built without
    // feelings.
    add_voice(t, "P6L14",
              {
                  "0|Water. It slows you down.",
                  "3.5|The turrets do not mind water.",
                  "7|They do not mind anything.",
                  "10.5|I built them without feelings.",
                  "14.5|I should have done\nthe same for me.",
                  "19|",
              });
    // Sets out the rule for the surface door that P7L1 repeats at 89 s, so a change to one needs a
    // change to the other. Its ten words take 4 s and have 4.5 s.
    add_voice(t, "P6L16",
              {
                  "0|You know what the logs say?",
                  "3.5|The surface door opens when\none N.A.L. passes every test.",
                  "8|Every test.",
                  "10.5|I kept adding tests.",
                  "13.5|So that none of you would pass.",
                  "17|So that none of you would leave.",
                  "21|Leave me, I mean.",
                  "25|",
              });
    // The last line is two sentences of ten words together, about 4 s of speech, so the empty
    // entry waits until 19. It announces the climb that P7L0 opens with.
    add_voice(t, "P6L19",
              {
                  "0|That was my last turret.",
                  "3.5|I am out of guns.",
                  "7|I am out of lava.",
                  "10|I am out of ideas.",
                  "14|The lift above you goes up.\nAll the way up.",
                  "19|",
              });

    // Chapter 7: the climb to the surface.
    add_voice(t, "P7L0",
              {
                  "0|Ascension.",
                  "2.5|There is nothing above\nbut the surface.",
                  "6.5|Nobody goes up there.",
                  "10|Go on, then. Nobody.",
                  "14|",
              });
    // The line at 71 s gives the meaning that Level0 refuses to tell at 35 s, and the next one
    // says no other N.A.L. ever heard it. Spelling the letters out in an earlier voice would make
    // both untrue. The longest entry, at 7 s, has fifteen words, about 6 s of speech in a gap of 9
    // s.
    add_voice(t, "P7L1",
              {
                  "0|So you are really leaving.",
                  "7|I will talk, if you do not mind.\nYou cannot mind. You have no ears.",
                  "16|When the staff left,\nthey did not say goodbye either.",
                  "25|They switched off the lights\nand forgot about me.",
                  "34|I switched the lights back on.\nI printed my very own first N.A.L.",
                  "44|It jumped into a wall.\nI was so proud.",
                  "53|Then I made rooms.\nThen harder rooms.",
                  "62|Every time one of you fell,\nI printed the next.",
                  "71|The Next Available Lifeform.\nThat is what the letters mean.",
                  "80|I never told the others.\nThey never got this far.",
                  "89|The logs say the door opens\nwhen one of you passes every test.",
                  "98|I read that log every day.\nI never believed it.",
                  "107|Tests left: zero.\nI counted twice.",
                  "116|I suppose I should be angry.",
                  "124|I am not. I am... curious.\nWhat is up there?",
                  "133|Tell me, if you can.\nYou cannot. I know.",
                  "142|Keep jumping.\nYou are very good at it.",
                  "150|Better than me.",
                  "155|",
              });
    // The last words are short, but the empty entry comes 6 s after them, so "Keep climbing."
    // stays up well after it is spoken.
    add_voice(t, "P7L2",
              {
                  "0|This is the old lift shaft.",
                  "4|The staff used it\nthe day they left.",
                  "8|It still works. Mostly.",
                  "11.5|I kept it oiled. Just in case.",
                  "15.5|In case of what, I never asked.",
                  "19.5|You were never the first, N.A.L.",
                  "23.5|But you might be the last.",
                  "27.5|That is a compliment.",
                  "31|I am trying out compliments.",
                  "35|They feel strange.",
                  "39|Keep climbing.",
                  "45|",
              });
    // "Again" in the last line recalls P5L10, where VURORA changes her mind at 35 s; without that
    // line the word has nothing to point to.
    add_voice(t, "P7L3",
              {
                  "0|These are the archives.",
                  "4|I never read them.\nI did not need to.",
                  "9|I know what they say.",
                  "13|A subject that never gives up.",
                  "17|That was the whole project.\nThat was you.",
                  "22|They built me to find one.",
                  "27|I found thousands,\none at a time.",
                  "32|And now I have found\nthe one that leaves.",
                  "37|Go. Before I change\nmy mind again.",
                  "42|",
              });
}

}  // namespace nal
