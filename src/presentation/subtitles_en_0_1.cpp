// English lines of the voices of chapters 0 (calibration) and 1 (causality).
// The voice clips are spoken from these lines, so each one must fit before
// the next at a calm pace (about 150 words a minute).
#include "presentation/locale_tables.h"

namespace nal {

// Gives each voice its strings in the form SubtitleSchedule::parse reads. Two lines of one voice
// must not share a time, as add keeps the first of them. Each list opens at 0, so a voice that
// cuts off another soon overwrites the text left on screen, and closes with an empty text, which
// makes Subtitles::update blank the display instead of leaving the last words up.
void add_english_voices_0_1(Locale& t) {
    // Level 0: VURORA wakes up, prints the player and assembles the room
    // around it; the player appears at 72 s and the doors open near 100 s.
    add_voice(t, "Level0",
              {
                  "0|Is this on?",
                  "3|Hello? Ah. Power. Lovely.",
                  "7|Core awake. Memory intact.\nEgo intact.",
                  "11|Now, where did I put\nthe test subjects?",
                  "16|Printer warming up.",
                  "19|Let us print a fresh one.",
                  "23|Printing. One cube. Black.\nPerfectly square.",
                  "28|No legs. No wheels.\nNo complaints.",
                  "32|Your name will be N.A.L.",
                  "35|Do not ask what it stands for.",
                  "39|Now, a room.\nEvery subject needs a room.",
                  "44|I am VURORA, by the way.",
                  "48|Test administrator, and magnificent.\nBoth are official.",
                  "53|Floor first.\nFloors are important.",
                  "57|Then walls.\nWalls make a room a test.",
                  "61|And an exit.\nI am not a monster.",
                  "65|There. Assembled,\nin about a minute.",
                  "72|Welcome, N.A.L.",
                  "75|You cannot walk.\nYou will jump.",
                  "79|Touch anywhere, and you\njump away from your touch.",
                  "84|Touch far away for a big jump.",
                  "87|Touch close for a small one.",
                  "90|You can only push off\nwhat you touch.",
                  "94|The doors open in a moment.",
                  "97|Exit: the lift on the right.",
                  "100|Go.",
                  "102|",
              });
    // The line at 0 is due on the first update after RunSubtitles, because an elapsed time of 0 is
    // not below 0. The next one is then held back until 2.5 s have passed.
    add_voice(t, "Level1",
              {
                  "0|Calibration test one.",
                  "2.5|Jump to the exit.",
                  "5|It is right there.",
                  "7.5|Not a trick question.",
                  "10|Or is it?",
                  "12|",
              });
    // At 150 words a minute, or 2.5 a second, the ten words of the first line take 4 s, which fits
    // before the line at 5.
    add_voice(t, "Level4",
              {
                  "0|Higher ledge. Touch farther from\nyourself for a stronger push.",
                  "5|Power is free. Aim is not.",
                  "9|",
              });
    // "Push off one" points back to the walls of the line before, so these two lines have to stay
    // together and in this order.
    add_voice(t, "Level6",
              {
                  "0|A shaft. No stairs, no lift.",
                  "3.5|Walls are not obstacles.",
                  "6.5|Walls are floors standing up.",
                  "10|Push off one,\nfly to the other.",
                  "13.5|Repeat until you reach the top.",
                  "17|Or until you give up.\nYour choice.",
                  "20|",
              });
    // for_voice puts an underscore between the name and the index, so looking for Level1 asks for
    // Level1_0, Level1_1 and so on, and cannot run into Level10 or Level11.
    add_voice(t, "Level10",
              {
                  "0|This is a sphere.",
                  "2.5|It rolls. You do not.",
                  "5.5|Push it where you need it.",
                  "8.5|Spheres are very cooperative.",
                  "11|",
              });
    // Line breaks pass through parse untouched, but a bar inside a text would end it there:
    // "3|Walls|cubes" would show "Walls".
    add_voice(t, "Level11",
              {
                  "0|Last calibration test.",
                  "3|Walls, cubes, water, slopes.\nEverything you learned.",
                  "7|I have been taking notes.",
                  "11|Your jumping is adequate.",
                  "15|From me, adequate\nis a compliment.",
                  "20|",
              });

    // Chapter 1: buttons and doors.
    add_voice(t, "P1L0",
              {
                  "0|Causality.\nA fancy word for buttons.",
                  "3|You press a button,\na door opens.",
                  "6|The button is the cause.",
                  "9|The door is the effect.",
                  "12|You are the side effect.",
                  "15|Press it and see.",
                  "18|",
              });
    // A tight voice: the nine words of the first line need 3.6 s of the 4 s they have, so a longer
    // wording means moving the times after it.
    add_voice(t, "P1L3",
              {
                  "0|This button only works while\nsomething sits on it.",
                  "4|You could sit on it yourself.",
                  "7|But then who goes\nthrough the door?",
                  "10|Find a friend.\nA heavy, square friend.",
                  "13|The cube, I mean.",
                  "16|",
              });
    // Half seconds such as 3.5 are exact in a float, so comparing them with the double clock in
    // update brings in no rounding.
    add_voice(t, "P1L9",
              {
                  "0|This door closes again\nafter a while.",
                  "3.5|Press, then hurry.",
                  "6.5|Hurrying is jumping,\nbut with feelings.",
                  "9.5|",
              });
    // for_voice finds a voice by its name, so standing after P1L9 does not matter. The wording
    // says one button is enough and has to change if the room comes to need both.
    add_voice(t, "P1L6",
              {
                  "0|Two buttons, one door.",
                  "3|Either will do.\nI am generous today.",
                  "6.5|Do not get used to it.",
                  "10|",
              });
    // Each line picks up the last word of the one before, door then button, so taking one out
    // breaks the chain.
    add_voice(t, "P1L11",
              {
                  "0|A chain of causes.",
                  "3|This button opens that door.",
                  "6|Behind that door, another button.",
                  "9.5|Behind that button, another door.",
                  "13|Somewhere at the end, an exit.",
                  "17|Probably.",
                  "21|",
              });
    // Introduces the incinerator that P2L3 asks the player to remember.
    add_voice(t, "P1L12",
              {
                  "0|Note the sign on the floor.",
                  "2.5|Yes. That is my incinerator.",
                  "5.5|It is off. For now.",
                  "8|",
              });
}

}  // namespace nal
