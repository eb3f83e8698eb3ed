// French lines of the voices of chapters 6 (the guns) and 7 (the ascension).
#include "presentation/locale_tables.h"

namespace nal {

// Adds the French voices of the last two chapters, which carry on the story from the final test of
// chapter 5. The voices are lists of numbered lines, and each list starts at 0 and closes with a
// number that has no text. Several lines repeat facts that also stand on the walls, such as the
// second chapter five, the rule of the surface door and the count of tests left. A change to such
// a fact has to be made in both places, or voice and wall contradict each other.
void add_french_voices_6_7(Locale& t) {
    add_voice(t, "P6L0",
              {
                  "0|Vous avez quitté le dernier test.",
                  "3|Donc vous l’avez réussi.",
                  "6|Donc les tests sont finis.",
                  "9|Donc je suis finie.",
                  "12|À moins qu’il n’y ait\nune nouvelle série de tests.",
                  "15.5|Il y en a une. Je viens de l’écrire.",
                  "19|Elle parle de vous. Et d’armes.",
                  "22.5|Surtout d’armes.",
                  "25.5|Bienvenue dans l’aile de l’armement.",
                  "30|",
              });
    // Says chapter five again although the key counts this as chapter 6. The wall titles do the
    // same: part_6_level_1 starts with "5." and part_6_level_1_b explains that the last set was a
    // draft, which is also what the entry at 3 says. Do not correct the number to six.
    add_voice(t, "P6L1",
              {
                  "0|Chapitre cinq. Encore.",
                  "3|La dernière série était un brouillon.",
                  "7|Celle-ci est définitive.\nComme vous, bientôt.",
                  "11|Cette tourelle tire\nsur tout ce qui bouge.",
                  "15|Ne le prenez pas personnellement.",
                  "19|",
              });
    add_voice(t, "P6L3",
              {
                  "0|Deux tourelles.\nDeux fois plus de motivation.",
                  "4|Gardez un mur\nentre elles et vous.",
                  "8|",
              });
    add_voice(t, "P6L4",
              {
                  "0|Cette tourelle est reliée à un circuit.",
                  "4|Coupez le circuit,\net la tourelle s’endort.",
                  "8.5|Je n’aurais pas dû vous le dire.",
                  "13|Oubliez ce que j’ai dit.",
                  "18|Trop tard. Vous êtes\ndu genre à vous souvenir.",
                  "23|",
              });
    add_voice(t, "P6L7",
              {
                  "0|Des balles, de la lave et un tremplin.",
                  "4|Le tremplin vous propulse.\nDoucement. Selon mes critères.",
                  "8.5|Servez-vous-en pour survoler la lave.",
                  "12.5|Ou pour passer sous les balles.\nLes deux, idéalement.",
                  "17|",
              });
    // The sentence begun at 6 breaks off in dots and is completed at 9.5, where "Ils" refers back
    // to "Vos ancêtres". These two entries have to stay next to each other. The one at 29.5 holds
    // its own pause, with dots and a line break inside a single entry.
    add_voice(t, "P6L8",
              {
                  "0|Vous êtes toujours en vie.",
                  "3|Statistiquement, c’est impoli.",
                  "6|Vos ancêtres...",
                  "9.5|Ils mouraient dans cette salle\ntout le temps.",
                  "13|Ils étaient polis, eux.",
                  "16|Vous, en revanche, tenez à vivre.",
                  "19.5|J’ai d’autres tourelles.",
                  "22.5|J’ai encore de la lave.",
                  "25.5|J’ai tout le temps du monde.",
                  "29.5|Et vous avez...\nune patience de cube.",
                  "33.5|Qui est apparemment infinie.",
                  "38|",
              });
    add_voice(t, "P6L11",
              {
                  "0|Les distributeurs font des cubes.",
                  "2.5|Les cubes arrêtent les balles.",
                  "5.5|Les cubes sont de meilleurs amis\nque moi.",
                  "8.5|",
              });
    // One button does both jobs here: it wakes the turrets and opens the door. "Dessus" in the
    // entry at 7.5 points back to the button named at 3.5, so it loses its meaning if that line is
    // changed or moved.
    add_voice(t, "P6L12",
              {
                  "0|Essayons quelque chose de nouveau.",
                  "3.5|Des tourelles qui ne s’éveillent\nque si vous appuyez sur un bouton.",
                  "7.5|Et une porte qui ne s’ouvre\nque si vous appuyez dessus.",
                  "12|À vous de jouer.",
                  "15|J’adore ce moment.",
                  "19|",
              });
    add_voice(t, "P6L14",
              {
                  "0|De l’eau. Elle vous ralentit.",
                  "3.5|L’eau ne gêne pas les tourelles.",
                  "7|Rien ne les gêne.",
                  "10.5|Je les ai construites sans sentiments.",
                  "14.5|J’aurais dû faire\npareil pour moi.",
                  "19|",
              });
    // Quotes the log entry that the English table keeps as report_logger_g: the surface door opens
    // when one N.A.L. passes every test. The confession from 10.5 on turns on that condition,
    // since adding tests keeps it from being met. P7L1 cites the same rule at 89.
    add_voice(t, "P6L16",
              {
                  "0|Vous savez ce que disent les journaux ?",
                  "3.5|La porte de la surface s’ouvre\nquand un N.A.L. réussit tous les tests.",
                  "8|Tous les tests.",
                  "10.5|J’ai continué d’ajouter des tests.",
                  "13.5|Pour qu’aucun de vous ne réussisse.",
                  "17|Pour qu’aucun de vous ne parte.",
                  "21|Me quitter, moi, je veux dire.",
                  "25|",
              });
    // The three losses at 3.5, 7 and 10 share the opening "Je n’ai plus", and the lift at 14 leads
    // on to the climb of the next chapter.
    add_voice(t, "P6L19",
              {
                  "0|C’était ma dernière tourelle.",
                  "3.5|Je n’ai plus d’armes.",
                  "7|Je n’ai plus de lave.",
                  "10|Je n’ai plus d’idées.",
                  "14|L’ascenseur au-dessus de vous monte.\nTout en haut.",
                  "19|",
              });

    add_voice(t, "P7L0",
              {
                  "0|L’ascension.",
                  "2.5|Il n’y a rien au-dessus,\nà part la surface.",
                  "6.5|Personne ne monte là-haut.",
                  "10|Allez-y, alors. Personne.",
                  "14|",
              });
    // The longest voice of this function, running to 155. Two entries, at 7 and at 89, are split
    // over two literals that the compiler joins into one string. There is no comma between the
    // halves, because a comma would make the second half an entry of its own without a number. The
    // first half ends with a space, since joining adds none: without it "tous" and "les" would run
    // together. At 71 the initials of "Nouvel Arrivant Lambda" must spell N.A.L., as the English
    // words do in part_7_level_2_title.
    add_voice(t, "P7L1",
              {
                  "0|Alors vous partez vraiment.",
                  "7|Je vais parler, si ça ne vous dérange pas.\nÇa ne peut pas vous déranger. "
                  "Vous n’avez pas d’oreilles.",
                  "16|Quand le personnel est parti,\nlui non plus n’a pas dit au revoir.",
                  "25|Ils ont éteint les lumières\net m’ont oubliée.",
                  "34|J’ai rallumé les lumières.\nJ’ai imprimé mon tout premier N.A.L. à moi.",
                  "44|Il a sauté dans un mur.\nJ’étais si fière.",
                  "53|Puis j’ai construit des salles.\nPuis des salles plus dures.",
                  "62|Chaque fois que l’un de vous tombait,\nj’imprimais le suivant.",
                  "71|Le Nouvel Arrivant Lambda.\nVoilà ce que veulent dire les lettres.",
                  "80|Je ne l’ai jamais dit aux autres.\nIls ne sont jamais arrivés si loin.",
                  "89|Les journaux disent que la porte s’ouvre\nquand l’un de vous réussit tous "
                  "les tests.",
                  "98|Je relis ce journal tous les jours.\nJe n’y ai jamais cru.",
                  "107|Tests restants : zéro.\nJ’ai compté deux fois.",
                  "116|Je devrais sans doute être en colère.",
                  "124|Je ne le suis pas. Je suis... curieuse.\nQu’y a-t-il là-haut ?",
                  "133|Dites-le-moi, si vous pouvez.\nVous ne pouvez pas. Je sais.",
                  "142|Continuez de sauter.\nVous le faites très bien.",
                  "150|Mieux que moi.",
                  "155|",
              });
    // The lift still works "presque", and at 11.5 the speaker says she kept it up just in case.
    // The entry at 15.5 picks up that phrase, "Au cas où", so the two need the same wording.
    add_voice(t, "P7L2",
              {
                  "0|Voici l’ancienne cage d’ascenseur.",
                  "4|Le personnel l’a prise\nle jour de son départ.",
                  "8|Elle marche encore. Presque.",
                  "11.5|Je l’ai entretenue. Au cas où.",
                  "15.5|Au cas où quoi, je ne me suis jamais demandé.",
                  "19.5|Vous n’avez jamais été le premier, N.A.L.",
                  "23.5|Mais vous serez peut-être le dernier.",
                  "27.5|C’est un compliment.",
                  "31|Je m’essaie aux compliments.",
                  "35|Ça fait bizarre.",
                  "39|Continuez de grimper.",
                  "45|",
              });
    // The subject that never gives up, named at 13, is the project's goal as the wall text
    // end_archive_a states it. The entry at 27 counts thousands found one by one, which fits
    // end_archive_b, where a new subject follows every failure.
    add_voice(t, "P7L3",
              {
                  "0|Voici les archives.",
                  "4|Je ne les ai jamais lues.\nJe n’en avais pas besoin.",
                  "9|Je sais ce qu’elles disent.",
                  "13|Un sujet qui n’abandonne jamais.",
                  "17|C’était tout le projet.\nC’était vous.",
                  "22|Ils m’ont construite pour en trouver un.",
                  "27|J’en ai trouvé des milliers,\nun par un.",
                  "32|Et maintenant, j’ai trouvé\ncelui qui s’en va.",
                  "37|Partez. Avant que je ne change\nencore d’avis.",
                  "42|",
              });
}

}  // namespace nal
