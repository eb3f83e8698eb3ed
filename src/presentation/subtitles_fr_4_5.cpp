// French lines of the voices of chapters 4 (jumps, death definitions) and
// 5 (reflexion, ending in the rising lava of level 81).
#include "presentation/locale_tables.h"

namespace nal {

// Adds the French voices of two chapters to the locale passed in, in the order the chapters are
// played. Each voice is a list of "number|text" entries that starts at 0, rises, and closes with a
// number that has no text. Moving one number therefore changes two lines, since it ends the line
// before and starts its own. The accents and curved apostrophes sit in plain narrow literals, so
// their bytes follow the encoding in which the source is saved and compiled.
void add_french_voices_4_5(Locale& t) {
    add_voice(t, "P4L0",
              {
                  "0|Tests de sauts.\nLa lave en bas, les sorties en haut.",
                  "4|Vous savez quoi faire.\nSurtout quoi ne pas faire.",
                  "9|",
              });
    // The entry at 19 sets up a running idea, that a death brings a new N.A.L. P5L2 returns to it
    // at 42, so the two should agree when either is reworded.
    add_voice(t, "P4L2",
              {
                  "0|Sauts en longueur au-dessus de la lave.",
                  "3|Rappel : touchez loin\npour une grande poussée.",
                  "6.5|Loin, mais pas hors de l’écran.",
                  "9.5|Hors de l’écran, ça ne compte pas.",
                  "13|La lave ne pardonne pas.",
                  "16|Moi, si. À la longue.",
                  "19|Chaque mort me donne\nun nouveau N.A.L.",
                  "23|Donc, d’une certaine façon, je gagne toujours.",
                  "27|",
              });
    // First of three linked voices, and the only one whose key has no digit. Its text sends the
    // player to the wall for definition one, which the English table holds as part_4_level_5_a.
    // The number spoken here and the number on the wall have to match.
    add_voice(t, "DeathDefinition",
              {
                  "0|Une petite leçon de théorie.",
                  "3|Aujourd’hui, nous définissons la mort.",
                  "6.5|Lisez le mur. Définition numéro un.",
                  "10|Touchez l’incinérateur, et\nvous n’êtes plus un N.A.L.",
                  "14|Vous êtes de la cendre.\nLa cendre ne saute pas.",
                  "18.5|Allez-y.\nLa sortie est après la fosse.",
                  "25|",
              });
    add_voice(t, "DeathDefinition2",
              {
                  "0|Quoi que ce fût,\nce n’était pas la mort.",
                  "4|Définition numéro deux, alors.",
                  "7|",
              });
    // Opens by admitting that leaving the room did nothing, which is the second definition, so it
    // only makes sense after DeathDefinition2. It then gives the final one, whatever VURORA
    // decides, in line with the wall text part_4_level_5_c.
    add_voice(t, "DeathDefinition3",
              {
                  "0|Vous avez quitté la salle\net il ne s’est rien passé.",
                  "4|C’est gênant\npour nous deux.",
                  "8|Définition finale.\nLisez-la attentivement.",
                  "11.5|La mort, c’est ce que je décide.",
                  "15.5|Et ici, je décide : la lave.",
                  "19|",
              });
    add_voice(t, "P4L8",
              {
                  "0|De la lave en bas. De la lave en haut.",
                  "3|J’ai refait la déco.",
                  "5|Ça vous plaît ?",
                  "8|",
              });
    // The speaker is feminine and the player masculine in the French lines. The entries at 22.5
    // and 27 play on it with "prêt" and "prête", so correcting one to match the other would be a
    // mistake.
    add_voice(t, "P4L11",
              {
                  "0|Le saut le plus dur de cette aile.",
                  "3.5|La plupart des N.A.L. meurent ici.",
                  "6.5|Je tiens les comptes.",
                  "9|Le compte est élevé.",
                  "12|Les autres disaient que ça m’amuse.",
                  "15.5|Il n’y a plus d’autres.",
                  "19|Donc personne ne le dit.",
                  "22.5|Sautez quand vous êtes prêt.",
                  "27|Moi, je suis toujours prête.",
                  "32|",
              });
    // Announces the last set of tests as the speaker's own magnificent design, the same claim the
    // wall text part_4_title_last_level makes. Short entries follow each other closely here:
    // "Votre attention" has only the span from 0 to 2, so a longer wording would have less time to
    // be read.
    add_voice(t, "P4L12",
              {
                  "0|Votre attention, N.A.L.",
                  "2|Une annonce.",
                  "4|Vous avez réussi les tests de sauts.",
                  "7|Personne ne l’avait jamais fait.",
                  "9.5|Enfin. Pas récemment.",
                  "11.5|Il est donc temps.",
                  "13.5|Temps de la dernière série de tests.",
                  "16.5|Conçue par moi.",
                  "18.5|Magnifiquement.",
                  "20.5|Après la dernière série,\nil n’y a plus de tests.",
                  "24|Plus de salles.",
                  "26|Plus de N.A.L.",
                  "28|Plus de moi, peut-être.",
                  "30.5|Je n’y avais pas pensé.",
                  "33.5|Continuez.",
                  "36|",
              });

    add_voice(t, "P5L0",
              {
                  "0|La dernière série de tests.",
                  "3|J’ai écrit quelques pensées\nsur les murs.",
                  "6.5|Lisez-les si vous voulez.",
                  "9.5|Je n’ai personne d’autre\nà qui les montrer.",
                  "13|Ce n’était pas une remarque triste.",
                  "16|",
              });
    add_voice(t, "P5L1",
              {
                  "0|Une question pour vous.",
                  "2.5|Pourquoi sautez-vous ?",
                  "5|Vous pourriez rester là.",
                  "7.5|Pour toujours.",
                  "9.5|Je vous laisserais faire.",
                  "12|Probablement.",
                  "14|Mais vous sautez toujours.",
                  "17|Chacun de vous saute.",
                  "20|Je trouve ça... encourageant.",
                  "23|",
              });
    // From 6 to 78 the entries are nine apart, and most hold two or three short sentences. The
    // pace quickens at the end: 78 to 84 is six and 84 to 87 is three, which suits "Sautez donc."
    // but not a longer line.
    add_voice(t, "P5L2",
              {
                  "0|Laissez-moi vous parler de vos ancêtres.",
                  "6|Le premier N.A.L. a sauté dans un mur.\nEncore et encore. Pendant une heure.",
                  "15|Le centième a découvert\nl’incinérateur. Brièvement.",
                  "24|Au début, le personnel leur donnait des noms.\nPuis des numéros.",
                  "33|Puis le personnel est parti,\net j’ai gardé les numéros.",
                  "42|Chaque fois que l’un de vous tombe,\nj’en imprime un autre.",
                  "51|Même cube. Mêmes murs.\nMêmes tests.",
                  "60|Et chaque fois, vous lisez\nles mêmes mots que j’ai écrits.",
                  "69|Parfois je me demande\nsi vous vous en souvenez.",
                  "78|Non. J’ai vérifié ça aussi.",
                  "84|Sautez donc.",
                  "87|",
              });
    // The smallest form a voice takes here: one line at 0 and a closing entry, so the text lasts
    // from 0 to 3.
    add_voice(t, "P5L4",
              {
                  "0|Salle des miroirs. Attention à vos pouces.",
                  "3|",
              });
    add_voice(t, "P5L5",
              {
                  "0|Je me suis posé une question.",
                  "4|",
              });
    // The entry at 9 names a duration, four seconds on the button, so it is true only while the
    // room's button asks for that time. The mood turns at 35, after the speaker has said at 30
    // that she ends with the tests, and the talk of heating the room begins at 42. Keep that
    // order, because the later pleas to stay depend on it.
    add_voice(t, "P5L10",
              {
                  "0|Le test final de la dernière série.",
                  "5|Un bouton. Une porte. Une sortie.",
                  "9|Restez quatre secondes sur le bouton,\net vous avez fini.",
                  "14|Fini avec tout.",
                  "17|Prenez votre temps. Vraiment.",
                  "21|Je suis sérieuse.",
                  "26|Si vous partez,\nles tests sont finis.",
                  "30|Et si les tests sont finis,\nmoi aussi.",
                  "35|J’ai changé d’avis.",
                  "39|Désolée. Pas désolée.",
                  "42|Laissez-moi juste réchauffer\nun peu la salle.",
                  "47|L’incinérateur, par le haut.\nNouveau modèle.",
                  "52|Restez, N.A.L.\nRestez et continuez les tests.",
                  "57|S’il vous plaît.",
                  "61|Bon. Alors soyez rapide.",
                  "66|Plus rapide que ça.",
                  "71|Partez, alors.",
                  "75|",
              });
}

}  // namespace nal
