// French lines of the voices of chapters 0 (calibration) and 1 (causality).
// Same voices, line counts and times as the English lines the clips are
// spoken from.
#include "presentation/locale_tables.h"

namespace nal {

// Uses the same voice names as add_english_voices_0_1, because for_voice gets just a name and a
// table and has no notion of language. The clips stay English, so a time moved there has to be
// moved here as well, or the French text drifts away from the voice. VURORA says "vous" to the
// player throughout and speaks of herself in the feminine, two choices the English text does not
// show.
void add_french_voices_0_1(Locale& t) {
    // "Imprimons-en un" at 19 s refers to the "sujets de test" named at 11 s, so that noun has to
    // stay masculine. The welcome at 72 s goes with the moment the player appears, and is not free
    // to move for a longer translation.
    add_voice(t, "Level0",
              {
                  "0|Ça marche ?",
                  "3|Allô ? Ah. Du courant. Parfait.",
                  "7|Noyau éveillé. Mémoire intacte.\nEgo intact.",
                  "11|Voyons, où ai-je rangé\nles sujets de test ?",
                  "16|L’imprimante chauffe.",
                  "19|Imprimons-en un tout neuf.",
                  "23|Impression. Un cube. Noir.\nParfaitement carré.",
                  "28|Pas de jambes. Pas de roues.\nPas de plaintes.",
                  "32|Vous vous appellerez N.A.L.",
                  "35|Ne demandez pas ce que ça veut dire.",
                  "39|Maintenant, une salle.\nTout sujet mérite sa salle.",
                  "44|Je suis VURORA, au fait.",
                  "48|Administratrice des tests, et magnifique.\nLes deux sont officiels.",
                  "53|D’abord le sol.\nLe sol, c’est important.",
                  "57|Puis les murs.\nLes murs font d’une salle un test.",
                  "61|Et une sortie.\nJe ne suis pas un monstre.",
                  "65|Voilà. Montée\nen une minute à peine.",
                  "72|Bienvenue, N.A.L.",
                  "75|Vous ne savez pas marcher.\nVous allez sauter.",
                  "79|Touchez n’importe où, et vous sautez\nà l’opposé de votre doigt.",
                  "84|Touchez loin pour un grand saut.",
                  "87|Touchez près pour un petit.",
                  "90|Vous ne prenez appui\nque sur ce que vous touchez.",
                  "94|Les portes s’ouvrent dans un instant.",
                  "97|La sortie : l’ascenseur à droite.",
                  "100|Allez.",
                  "102|",
              });
    // Times keep the decimal point here too. With a French comma, "2,5" would stop the number at
    // the comma, parse would fall back to 0, and add would drop the line because 0 is already
    // taken.
    add_voice(t, "Level1",
              {
                  "0|Test d’étalonnage numéro un.",
                  "2.5|Sautez jusqu’à la sortie.",
                  "5|Elle est juste là.",
                  "7.5|Ce n’est pas une question piège.",
                  "10|Quoique ?",
                  "12|",
              });
    // Line breaks are placed to suit the French words and need not fall where the English ones do.
    add_voice(t, "Level4",
              {
                  "0|Corniche plus haute. Touchez plus loin\nde vous pour une poussée plus forte.",
                  "5|La puissance est gratuite. La visée, non.",
                  "9|",
              });
    // Accents and curly apostrophes take several bytes in UTF-8, none of which can equal a bar, so
    // parse can search the string byte by byte.
    add_voice(t, "Level6",
              {
                  "0|Un puits. Ni escalier, ni ascenseur.",
                  "3.5|Les murs ne sont pas des obstacles.",
                  "6.5|Les murs sont des sols debout.",
                  "10|Poussez sur l’un,\nvolez vers l’autre.",
                  "13.5|Recommencez jusqu’en haut.",
                  "17|Ou jusqu’à l’abandon.\nÀ vous de voir.",
                  "20|",
              });
    // "Elle" and "Poussez-la" agree with "une sphère"; another noun in the first line may mean
    // changing both.
    add_voice(t, "Level10",
              {
                  "0|Voici une sphère.",
                  "2.5|Elle roule. Pas vous.",
                  "5.5|Poussez-la là où il faut.",
                  "8.5|Les sphères sont très coopératives.",
                  "11|",
              });
    // The word "corrects" at 11 s is quoted as "correct" at 15 s, so a new translation of one has
    // to be carried over to the other.
    add_voice(t, "Level11",
              {
                  "0|Dernier test d’étalonnage.",
                  "3|Murs, cubes, eau, pentes.\nTout ce que vous avez appris.",
                  "7|J’ai pris des notes.",
                  "11|Vos sauts sont corrects.",
                  "15|Venant de moi,\ncorrect est un compliment.",
                  "20|",
              });

    // The marks around "boutons" belong to the text. Subtitles::update adds its own "<< " and "
    // >>" outside them, so both kinds appear on screen.
    add_voice(t, "P1L0",
              {
                  "0|La causalité.\nUn grand mot pour dire « boutons ».",
                  "3|Vous appuyez sur un bouton,\nune porte s’ouvre.",
                  "6|Le bouton est la cause.",
                  "9|La porte est l’effet.",
                  "12|Vous êtes l’effet secondaire.",
                  "15|Appuyez, vous verrez.",
                  "18|",
              });
    // "Un ami lourd et carré" is masculine like "le cube", which lets the line at 13 s reveal who
    // was meant.
    add_voice(t, "P1L3",
              {
                  "0|Ce bouton ne marche que si\nquelque chose reste posé dessus.",
                  "4|Vous pourriez vous y poser vous-même.",
                  "7|Mais alors, qui passerait\nla porte ?",
                  "10|Trouvez-vous un ami.\nUn ami lourd et carré.",
                  "13|Le cube, je veux dire.",
                  "16|",
              });
    // "Se dépêcher" takes up the verb of "dépêchez-vous" in the line before, as "hurrying" does
    // with "hurry" in English.
    add_voice(t, "P1L9",
              {
                  "0|Cette porte se referme\nau bout d’un moment.",
                  "3.5|Appuyez, puis dépêchez-vous.",
                  "6.5|Se dépêcher, c’est sauter,\nmais avec des émotions.",
                  "9.5|",
              });
    // "Généreuse" is feminine because VURORA is speaking of herself, in line with
    // "Administratrice" in Level0.
    add_voice(t, "P1L6",
              {
                  "0|Deux boutons, une porte.",
                  "3|N’importe lequel suffit.\nJe suis généreuse aujourd’hui.",
                  "6.5|N’en prenez pas l’habitude.",
                  "10|",
              });
    // The lines at 6 and 9.5 mirror each other, with door and button changing places, so they
    // should keep the same build.
    add_voice(t, "P1L11",
              {
                  "0|Une chaîne de causes.",
                  "3|Ce bouton ouvre cette porte.",
                  "6|Derrière cette porte, un autre bouton.",
                  "9.5|Derrière ce bouton, une autre porte.",
                  "13|Quelque part au bout, une sortie.",
                  "17|Probablement.",
                  "21|",
              });
    // "Il" at 5.5 is the incinerator of the line before, not the sign on the floor, so the two
    // lines must stay next to each other.
    add_voice(t, "P1L12",
              {
                  "0|Remarquez le panneau au sol.",
                  "2.5|Oui. C’est mon incinérateur.",
                  "5.5|Il est éteint. Pour l’instant.",
                  "8|",
              });
}

}  // namespace nal
