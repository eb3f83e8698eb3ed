// English lines of the voices of chapters 2 (gravity) and 3 (logic).
#include "presentation/locale_tables.h"

namespace nal {

// Keeps the list shape of the earlier chapters: a first line at 0, a different time for each line
// of a voice, and an empty text at the end to blank the display. In P2L0 the seven words at 2.5 s
// need 2.8 s at 2.5 words a second and have 3.5 s.
void add_english_voices_2_3(Locale& t) {
    // Chapter 2: gravity fields, and the first lava.
    add_voice(t, "P2L0",
              {
                  "0|Gravity tests.",
                  "2.5|That blue glow is\nan antigravity field.",
                  "6|Inside it, down is\nwherever I say.",
                  "10|Today I say up.",
                  "14|",
              });
    // The question leans on the incinerator line of P1L12, so the two have to keep the same word.
    add_voice(t, "P2L3",
              {
                  "0|Oh ! This is lava !\nDo you remember my incinerator ?",
                  "4.5|Try not to fall into it.",
                  "7|",
              });
    // "They" and "their" in the second line mean the fields of the first.
    add_voice(t, "P2L4",
              {
                  "0|Fields can carry you\nover the lava.",
                  "3.5|They switch off\nwhen their circuit does.",
                  "7|So think before you float.",
                  "10|Floating is not a plan.",
                  "13|",
              });
    // The tightest line is the second: eight words take 3.2 s, and the next line comes 3.5 s
    // later.
    add_voice(t, "P2L6",
              {
                  "0|Cubes obey fields too.",
                  "3|Carry a cube up\nand it stays up.",
                  "6.5|Switch the field off\nand it falls.",
                  "10|Onto a button, ideally.",
                  "13|Not onto you. Ideally.",
                  "16.5|Either way, I learn something.",
                  "20|",
              });
    // The closing entry leaves the last remark up for 4.5 s, though its five words take about 2 s
    // to say.
    add_voice(t, "P2L10",
              {
                  "0|This field pulls sideways.",
                  "3.5|The wall becomes the floor.",
                  "7|The floor becomes a wall.",
                  "10.5|And you become confused. Good.",
                  "15|",
              });

    // Chapter 3: power sources, clocks, gates and inverters.
    add_voice(t, "P3L1",
              {
                  "0|Logic tests.\nPower, clocks and gates.",
                  "3.5|Keep up.\nI will not slow down.",
                  "7|",
              });
    // The subtitles know nothing of the door's clock; they follow the time since the voice began.
    add_voice(t, "P3L2",
              {
                  "0|This power source has a clock.",
                  "4|On for a moment,\noff for a moment.",
                  "8|The door follows it, faithfully.",
                  "12.5|Be faithful too.\nGo when it opens.",
                  "17|",
              });
    // States the inverter rule that P3L12 sums up as "wants neither", so both must agree.
    add_voice(t, "P3L4",
              {
                  "0|An inverter.",
                  "3|When its input is off,\nits output is on.",
                  "7|Press the button\nand the door closes.",
                  "11|Everything here works backwards.\nLike my staff did.",
                  "15|",
              });
    // "There. A fresh cube." comes 8 s into the voice whatever the room is doing, since update
    // waits for a time and not for an event. If the cube's arrival moves, this time has to move
    // too.
    add_voice(t, "P3L7",
              {
                  "0|Wait for it.",
                  "3|Good things come\nto those who wait.",
                  "6|Cubes too.",
                  "8|There. A fresh cube.\nStill warm.",
                  "13|",
              });
    // The numbers belong together: with two-input gates, two join the four buttons in pairs and a
    // third joins the two results.
    add_voice(t, "P3L10",
              {
                  "0|A combination lock.",
                  "3|Four buttons, three gates,\none door.",
                  "7|All four must be on at once.",
                  "11|Each one forgets quickly.",
                  "15|You will have to be quicker.",
                  "20|",
              });
    // The line at 6.5 ends in a colon and leads into the one at 9.5, so nothing can be put between
    // them.
    add_voice(t, "P3L12",
              {
                  "0|The final logic test.",
                  "3|Everything at once:\nclocks, gates, inverters.",
                  "6.5|If you get lost, remember:",
                  "9.5|An AND wants both,\nan inverter wants neither.",
                  "13|And I want results.",
                  "16|No pressure.",
                  "19|",
              });
}

}  // namespace nal
