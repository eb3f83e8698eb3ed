// English lines of the voices of chapters 4 (jumps, death definitions) and
// 5 (reflexion, ending in the rising lava of level 81).
#include "presentation/locale_tables.h"

namespace nal {

// Some of these voices continue one another across rooms, so a line changed in one can leave an
// answer hanging in the next. The lists still stand alone for the code: RunSubtitles replaces the
// whole schedule, and what a voice had left to say is dropped when another starts.
void add_english_voices_4_5(Locale& t) {
    // The second line has ten words, 4 s at the calm pace, and stays up for 5 s until the empty
    // entry at 9.
    add_voice(t, "P4L0",
              {
                  "0|Jump tests.\nLava below, exits above.",
                  "4|You know what to do.\nMostly, what not to do.",
                  "9|",
              });
    // Repeats the advice Level0 gives at 84 s, that a far touch makes a big push, and adds its
    // limit: the touch must still be on the screen. The lines at 3, 6.5 and 9.5 build on one
    // another and should move as a group.
    add_voice(t, "P4L2",
              {
                  "0|Long jumps over lava.",
                  "3|Remember: touch far away\nfor a big push.",
                  "6.5|Far, but not off the screen.",
                  "9.5|Off the screen does not count.",
                  "13|Lava does not forgive.",
                  "16|I do. Eventually.",
                  "19|Every death gives me\na new N.A.L.",
                  "23|So, in a way, I always win.",
                  "27|",
              });
    // Levels 60 to 62: VURORA tries to define death. In the first two rooms
    // the "deadly" parts are secretly exits, so her definitions fail.
    add_voice(t, "DeathDefinition",
              {
                  "0|A small theory lesson.",
                  "3|Today we define death.",
                  "6.5|Read the wall. Definition one.",
                  "10|Touch the incinerator, and\nyou are no longer a N.A.L.",
                  "14|You are ash.\nAsh does not jump.",
                  "18.5|Go ahead.\nThe exit is beyond the pit.",
                  "25|",
              });
    // Picks up where DeathDefinition ends, so it makes sense just after that voice. The names do
    // not clash although one begins with the other: for_voice asks for DeathDefinition_0 and for
    // DeathDefinition2_0, which are different keys.
    add_voice(t, "DeathDefinition2",
              {
                  "0|Whatever that was,\nit was not death.",
                  "4|Definition two, then.",
                  "7|",
              });
    // The third step of the same story: the first line looks back at leaving the second room, and
    // "Final definition" follows the definitions numbered one and two. Unlike the first two, this
    // definition names lava, so the wording depends on lava being deadly in this room.
    add_voice(t, "DeathDefinition3",
              {
                  "0|You left the room\nand nothing happened.",
                  "4|This is embarrassing\nfor both of us.",
                  "8|Final definition.\nRead it carefully.",
                  "11.5|Death is whatever I say it is.",
                  "15.5|And here, I say lava.",
                  "19|",
              });
    // Short remarks can follow each other closely: the two words at 3 s take less than a second,
    // so the next line may come 2 s later.
    add_voice(t, "P4L8",
              {
                  "0|Lava below. Lava above.",
                  "3|I redecorated.",
                  "5|Do you like it?",
                  "8|",
              });
    add_voice(t, "P4L11",
              {
                  "0|The hardest jump in this wing.",
                  "3.5|Most N.A.L.s die here.",
                  "6.5|I keep count.",
                  "9|The count is high.",
                  "12|The others said I enjoy it.",
                  "15.5|There are no others any more.",
                  "19|So nobody says it.",
                  "22.5|Jump when you are ready.",
                  "27|I am always ready.",
                  "32|",
              });
    // Level 69 paints the title of the last set of tests.
    add_voice(t, "P4L12",
              {
                  "0|Attention, N.A.L.",
                  "2|An announcement.",
                  "4|You have passed the jump tests.",
                  "7|Nobody has done that before.",
                  "9.5|Well. Not recently.",
                  "11.5|So it is time.",
                  "13.5|For the last set of tests.",
                  "16.5|Designed by me.",
                  "18.5|Magnificently.",
                  "20.5|After the last set,\nthere are no tests.",
                  "24|No more rooms.",
                  "26|No more N.A.L.s.",
                  "28|No more me, perhaps.",
                  "30.5|I had not thought of that.",
                  "33.5|Carry on.",
                  "36|",
              });

    // Chapter 5: the last set of tests, and VURORA thinking about its end.
    add_voice(t, "P5L0",
              {
                  "0|The last set of tests.",
                  "3|I wrote some thoughts\non the walls.",
                  "6.5|Read them if you like.",
                  "9.5|I have nobody else\nto show them to.",
                  "13|That was not a sad remark.",
                  "16|",
              });
    // "Forever." and "Probably." are entries of their own so that each appears alone, after a
    // pause. Joined to the line before, they would show up before they are spoken. "Forever."
    // takes under half a second to say and stays for 2 s, which leaves the silence after it.
    add_voice(t, "P5L1",
              {
                  "0|A question for you.",
                  "2.5|Why do you jump?",
                  "5|You could just sit there.",
                  "7.5|Forever.",
                  "9.5|I would let you.",
                  "12|Probably.",
                  "14|But you always jump.",
                  "17|Every one of you jumps.",
                  "20|I find that... encouraging.",
                  "23|",
              });
    // A slow climb past the walls that count the iterations.
    add_voice(t, "P5L2",
              {
                  "0|Let me tell you about your ancestors.",
                  "6|The first N.A.L. jumped into a wall.\nRepeatedly. For an hour.",
                  "15|The hundredth one discovered\nthe incinerator. Briefly.",
                  "24|The staff gave them names, at first.\nThen numbers.",
                  "33|Then the staff left,\nand I kept the numbers.",
                  "42|Every time one of you falls,\nI print another.",
                  "51|Same cube. Same walls.\nSame tests.",
                  "60|And every time, you read\nthe same words I wrote.",
                  "69|Sometimes I wonder\nwhether you remember them.",
                  "78|You do not. I checked that too.",
                  "84|Jump on.",
                  "87|",
              });
    // One line and its clearing. Once the empty entry has been shown the schedule is empty too,
    // and update returns early on each frame until RunSubtitles loads another voice.
    add_voice(t, "P5L4",
              {
                  "0|Mirror room. Mind your thumbs.",
                  "3|",
              });
    // The question itself is not part of the voice: the single line stays for 4 s, twice what its
    // five words need, and then the display is blanked.
    add_voice(t, "P5L5",
              {
                  "0|I asked myself a question.",
                  "4|",
              });
    // Level 81: the lava comes down in layers from 45 s on.
    add_voice(t, "P5L10",
              {
                  "0|The final test of the last set.",
                  "5|One button. One door. One exit.",
                  "9|Hold the button for four seconds,\nand you are done.",
                  "14|Done with everything.",
                  "17|Take your time. Really.",
                  "21|I mean it.",
                  "26|If you leave,\nthe tests are over.",
                  "30|And if the tests are over,\nso am I.",
                  "35|I have changed my mind.",
                  "39|Sorry. Not sorry.",
                  "42|Let me just warm the room up\na little.",
                  "47|The incinerator, from above.\nNew design.",
                  "52|Stay, N.A.L.\nStay and keep testing.",
                  "57|Please.",
                  "61|Fine. Then be quick.",
                  "66|Faster than that.",
                  "71|Go, then.",
                  "75|",
              });
}

}  // namespace nal
