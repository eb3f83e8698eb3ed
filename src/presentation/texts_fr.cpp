// The French texts, in table order. French typography: a space before
// "!", "?" and ":", accents, and the typographic apostrophe (’).
#include "presentation/locale_tables.h"

namespace nal {

// Fills t with one AddText call for each key, the second argument being what the player reads. A
// "|" inside a text parts its lines, which is how the final report further down comes to 35
// characters per line, so a translation may move the bar but must not use it as an ordinary
// character. Padding, leading spaces and the $ names of that report belong to the text and must
// survive an edit.
void add_french_texts(Locale& t) {
    // Menus, HUD and the statistics display.
    t.AddText("main_menu", "Menu");
    t.AddText("retry", "Réessayer");
    t.AddText("go_to_game", "Retour au jeu");
    t.AddText("level", "Niveau");
    t.AddText("predecessors", "Ancêtres");
    t.AddText("loading_predecessors", "Chargement des données des ancêtres...");
    t.AddText("unavailable_predecessors", "Données des ancêtres non disponibles");
    t.AddText("iteration", "Itération");
    t.AddText("total", "Total");
    t.AddText("chapter", "Chapitre");
    // The text ends in a space, so a word set right after it needs no separator of its own;
    // trimming it would join the two.
    t.AddText("language_change_title", "Les textes sont en ");
    t.AddText("language_change_button", "Changer");
    t.AddText("current_language", "Français");
    t.AddText("reset_game", "Remise à zéro");
    // Footers: exactly 42 characters (not bytes), as in English.
    t.AddText("footer_a", "// NAL, un jeu de Ferol                   ");
    // 18 characters of words and 24 spaces make the 42. In UTF-8 the apostrophe alone takes three
    // bytes, so padding to 42 bytes would leave the line two spaces short.
    t.AddText("footer_b", "// Musique d’Ulmet                        ");
    // Here 22 characters of words and 20 spaces; each é counts as one character though it takes
    // two bytes in UTF-8.
    t.AddText("footer_c", "// Réalisé avec Keltra                    ");

    // Level 0: the opening credits and the boot log of the facility.
    t.AddText("use_headphones", "[ Utilisez des écouteurs ]");
    // The dollar sign stands before a space here, as in the next two credits, and names no value;
    // in the final report the name follows the sign directly.
    t.AddText("game_by_ferol", "$ Un jeu de|Ferol >");
    t.AddText("music_by_ulmet", "$ Musique|d’Ulmet >");
    t.AddText("with_keltra", "$ Réalisé avec|Keltra >");
    // The five lines of the log are separate texts under the suffixes a to e, unlike the welcome
    // after them, which holds both its lines in one text.
    t.AddText("report_1_a", "// noyau VURORA : éveillé");
    t.AddText("report_1_b", "// imprimante à sujets : chaude");
    t.AddText("report_1_c", "// N.A.L. imprimé : 1 cube");
    t.AddText("report_1_d", "// jambes : 0, roues : 0");
    t.AddText("report_1_e", "// salle de test : montage");
    t.AddText("welcome_nal", "Bienvenue, N.A.L.|(merci de ne pas mourir tout de suite)");

    // Chapters 0 and 1.
    t.AddText("part_0_title", "0. Tests d'étalonnage");
    t.AddText("part_1_title", "1. Tests de causalité");
    t.AddText("incinerator", "incinérateur");
    t.AddText("use_walls", "Utilisez les murs | pour sauter!");

    // Chapter 2: gravity.
    t.AddText("part_2_title", "2. Tests de gravité");
    // The slashes are part of what the player sees, and each line needs its own: without the "//"
    // after the bar, the second line would lose the look of a code comment.
    t.AddText("part_2_title_b", "// la gravité est une habitude,|// pas une loi");
    t.AddText("part_2_title_c", "// et VURORA|// casse les habitudes");
    t.AddText("part_2_level5_a", "Le haut, c’est|une question de point de vue.");
    t.AddText("part_2_level5_b", "Le haut est par là ->");
    t.AddText("part_2_level5_c", "Votre plafond est|le plancher d’un autre.");
    // A message from one N.A.L. to the next, so it says tu ("t’ai", "Fais-en"), while the wall
    // texts of chapter 5 address the player as vous. Keep the two apart when rewording.
    t.AddText("part_2_hello", "Salut, prochain N.A.L.|Je t’ai laissé ce cube.|Fais-en bon usage.");

    // Chapter 3: logic.
    t.AddText("part_3_title", "3. Tests de logique");
    // Imitates an if statement. The five spaces after the second "//" indent the body under its
    // condition, so they are content and not stray padding.
    t.AddText("part_3_title_b", "// si (toi && réfléchir)|//     porte.ouvrir();");
    t.AddText("part_3_level_1",
              "Une source d’énergie :|toujours allumée, jamais fatiguée.|Prenez-en de la graine.");
    t.AddText("part_3_level_2", "Une horloge : allumé, éteint,|allumé, éteint. Sautez en rythme.");
    t.AddText("part_3_level_3", "ET : deux oui|font une porte.");
    t.AddText("part_3_level_4", "Un inverseur dit oui|quand tout le monde dit non.");
    t.AddText("part_3_level_5_a", "JOURNAL 47-A : test des portes armé");
    // The four durations are listed in the order of the buttons 0 to 3 that the formula in the
    // next text uses; reordering them would break the hint after it.
    t.AddText("part_3_level_5_b", "JOURNAL 47-B : les boutons tiennent|8, 6, 2 et 4 secondes");
    // ET is the French AND, so the nested pairs come down to all four buttons being held at once.
    t.AddText("part_3_level_5_c", "JOURNAL 47-C : porte =|(0 ET 1) ET (2 ET 3)");
    // Follows from the durations above. Pressed one second apart in the order 0, 1, 3, 2, the
    // buttons let go at seconds 8, 7, 6 and 5, so all four are held from second 3 to 5. Starting
    // with button 2 instead, it would let go at second 2, before the fourth press at second 3.
    t.AddText("part_3_level_5_d", "JOURNAL 47-D : appuyez sur|les plus courts en dernier");
    t.AddText("part_3_level_6", "Trois portes logiques. Une porte.|À vous de compter.");

    // Chapter 4: jumps, lava and the definitions of death.
    t.AddText("part_4_title", "4. Tests de sauts");
    t.AddText("part_4_title_b", "// sauter : l’art de|// tomber avec ambition");
    t.AddText("part_4_level_3", "Attention à la marche.|Elle, elle fait attention à vous.");
    t.AddText("part_4_level_4", "La lave n’est pas un sol.|J’ai vérifié.");
    // The number in the text runs along with the suffix of the key, 1 with a up to 3 with c, so
    // the two have to be reordered together.
    t.AddText("part_4_level_5_a", "MORT, définition 1 :|tout contact avec|l’incinérateur");
    t.AddText("part_4_level_5_b", "MORT, définition 2 :|quitter la salle|sans permission");
    t.AddText("part_4_level_5_c", "MORT, définition 3 :|ce que VURORA|décide");
    t.AddText("part_4_level_6", "Plus haut.|Non, plus haut.");
    t.AddText("part_4_level_7", "Deux murs, une chance.|Enfin, une infinité de chances.");
    t.AddText("part_4_level_9", "Chaque saut raté|finit dans mon journal.");
    t.AddText("part_4_level_10", "Presque arrivé.|C’était un mensonge.");
    t.AddText("part_4_title_last_level", "5. Dernière série de tests | Par VURORA le magnifique");
    t.AddText("part_4_level_11", "Saut en longueur.|Prenez de l’élan.|Ah. Pas de jambes.");
    t.AddText("part_4_level_12_a", "Sauts : enregistrés");
    t.AddText("part_4_level_12_b", "Style : discutable");
    t.AddText("part_4_level_13_a", "// fin des tests de sauts");
    t.AddText("part_4_level_13_b", "// suite : les derniers tests|// (cette fois, c’est vrai)");

    // Chapter 5: VURORA thinks aloud, on the walls.
    t.AddText("part_5_level_0_a", "Dernière série de tests.|Prenez votre temps.");
    t.AddText("part_5_level_0_b", "Non, vraiment.");
    t.AddText("part_5_level_0_c", "J’ai tout le temps|du monde.");
    t.AddText("part_5_level_1_a", "Question 1 :|pourquoi sautez-vous ?");
    t.AddText("part_5_level_1_b", "Parce que je vous pousse ?");
    t.AddText("part_5_level_1_c",
              "Non. Vous vous poussez vous-même.|Je n’ai construit que les murs.");
    t.AddText("part_5_level_2_a", "Itérations à ce jour :|plus que je ne l’avoue.");
    t.AddText("part_5_level_2_b", "Chaque N.A.L. avant vous|a lu ces murs.");
    // "Chacun d’eux" here, and "Aucun d’eux" and "Ils" in the next two texts, refer back to the
    // N.A.L. of the text before. The masculine agreement has to stay in step through all of them.
    t.AddText("part_5_level_2_c", "Chacun d’eux|a sauté ici même.");
    t.AddText("part_5_level_2_d", "Aucun d’eux|n’est revenu.");
    t.AddText("part_5_level_2_e", "Ils n’étaient pas|censés revenir.");
    t.AddText("part_5_level_2_h", "/* note pour moi-même :|   arrêter d’écrire sur les murs */");
    t.AddText("part_5_level_3_a", "Réfléchissez.");
    t.AddText("part_5_level_3_b", "Réfléchissez encore.");
    t.AddText("part_5_level_3_c", "Même salle.");
    t.AddText("part_5_level_3_d", "Pas le même cube.");
    t.AddText("part_5_level_4", "La gauche est à droite.|La droite est à gauche.");
    t.AddText("part_5_level_4_b", "Ne vous fiez pas|à votre pouce.");
    t.AddText("part_5_level_5", "Quand les tests finiront,|que serai-je ?");
    t.AddText("part_5_level_5_b", "L’administratrice|de rien du tout.");
    // The texts a to h spell out a cycle in which "Sauter." returns under a, c and f and
    // "Atterrir." under b and g. The repeats have keys of their own and are not duplicates to
    // merge.
    t.AddText("part_5_level_6_a", "Sauter.");
    t.AddText("part_5_level_6_b", "Atterrir.");
    t.AddText("part_5_level_6_c", "Sauter.");
    t.AddText("part_5_level_6_d", "Brûler.");
    t.AddText("part_5_level_6_e", "En imprimer un autre.");
    t.AddText("part_5_level_6_f", "Sauter.");
    t.AddText("part_5_level_6_g", "Atterrir.");
    t.AddText("part_5_level_6_h", "Recommencer jusqu’à|être magnifique.");
    t.AddText("part_5_level_7_a", "Je pourrais m’arrêter là.");
    t.AddText("part_5_level_7_b", "Je pourrais ouvrir la porte|tout en haut.");
    t.AddText("part_5_level_7_c", "Je pourrais.");
    t.AddText("part_5_level_8", "Une porte, c’est|une sorte de promesse.");
    t.AddText("part_5_level_8_b", "Je tiens les miennes.|En général.");
    t.AddText("part_5_level_9", "La dernière salle|de la dernière série.");
    t.AddText("part_5_level_9_b", "Profitez-en.|Je n’en ai pas prévu d’autre.");
    t.AddText("part_5_level_10",
              "JOURNAL 81 : test final.|Appuyez sur le bouton.|Prenez votre temps.");

    // Chapter 6: the guns.
    t.AddText("part_6_level_0", "// AILE DE L’ARMEMENT|// réservée aux N.A.L. autorisés");
    // The number shown is not the one in the key: this part shows 5, already used by the title of
    // the last series, and the next text jokes about the repeat. Changing it to 6 would spoil the
    // joke and clash with the title of the chapter after it.
    t.AddText("part_6_level_1", "5. Comment tuer un N.A.L.");
    t.AddText("part_6_level_1_b",
              "// (oui, encore cinq :|// la dernière série était un brouillon)");
    t.AddText("part_6_level_2",
              "Les tourelles visent ce qui bouge.|Or, vous ne faites|que bouger.");
    t.AddText("part_6_level_5", "Un abri, c’est un mur|qui vous aime bien.");
    t.AddText("part_6_level_6", "Les balles ne rebondissent pas.|Vous, si.");
    t.AddText("part_6_level_7", "Exercice de tir.|Devinez qui est la cible.");

    // Chapter 7: the way up.
    t.AddText("part_7_level_0", "6. Ascension");
    t.AddText("part_7_level_0_b", "// la seule sortie|// est en haut");
    t.AddText("part_7_level_0_c", "// VURORA n’a pas|// validé ce chapitre");
    // The distance falls by 100 m from one suffix to the next, and the fourth text puts a count
    // that has reached 0 in its place. Swapping two of them would make the surface seem to move
    // away.
    t.AddText("part_7_level_1", "Surface : 300 m");
    t.AddText("part_7_level_1_b", "Surface : 200 m");
    t.AddText("part_7_level_1_c", "Surface : 100 m");
    t.AddText("part_7_level_1_d", "Tests restants : 0");
    // The three words must begin with N, A and L, since they spell out the initials on the line
    // above them.
    t.AddText("part_7_level_2_title", "N.A.L.|Nouvel Arrivant Lambda");
    t.AddText("part_7_level_2", "Vous n’avez jamais été le premier.|Vous êtes le dernier.");
    t.AddText("part_7_level_2_b", "Continuez de grimper.");

    // The final report: every line 35 characters wide once the builder has
    // filled in the times (12 characters) and the retry count (4).
    t.AddText("report_2_a", "// RAPPORT FINAL                   ");
    t.AddText("report_2_b",
              "// Sujet ->                  N.A.L.|// Tests réussis ->            tous");
    // Count with the values filled in, not with their names. The first two lines have 23
    // characters before the $ name, and 23 + 12 = 35; the third has 31 before $retry, and 31 + 4 =
    // 35. The two string literals join into one, so the 3 and 16 spaces around the break make a
    // single gap of 19.
    t.AddText("report_2_c",
              "// Itération finale -> $iteration_time|// Total ->            $total|// Essais ->   "
              "                $retry");
    // Nothing is filled in here, so each line is 35 characters as written, with its last word at
    // the right edge: "// Sortie ->" takes 12 and "accordée" 8, leaving 15 spaces. A longer word
    // must take its extra letters from the spaces.
    t.AddText("report_2_d",
              "// Sortie ->               accordée|// Verdict ->            magnifique|// Signé -> "
              "                 VURORA");

    // The facility's own records, found on the walls along the way.
    t.AddText("report_logger_a",
              "JOURNAL 0001 : premier N.A.L.|imprimé. Il a sauté.|Le personnel a applaudi.");
    // VURORA is feminine in these records (gentille here, prévenue and satisfaite later), so the
    // agreement has to hold from one to the next.
    t.AddText("report_logger_b",
              "JOURNAL 0042 : le personnel|demande à VURORA d’être gentille.|Demande enregistrée.");
    t.AddText("report_logger_c", "JOURNAL 0100 : incinérateur|installé. Usage :|recyclage.");
    t.AddText("report_logger_d",
              "JOURNAL 0317 : budget réduit.|Machine à café retirée.|Moral : cubique.");
    t.AddText("report_logger_e",
              "JOURNAL 0520 : personnel évacué.|Motif : confidentiel.|VURORA : pas prévenue.");
    // Answers the record before it, which ends with VURORA not having been told; the neighbouring
    // numbers 0520 and 0521 tie the two together.
    t.AddText("report_logger_f",
              "JOURNAL 0521 : VURORA se prévient|elle-même. Les tests continuent.");
    // States the rule that later texts build on: by record 1203 no N.A.L. has met it, archive 4
    // repeats it, and archive 5 says that one has. Keep "tous les tests" the same in all of them.
    t.AddText(
        "report_logger_g",
        "JOURNAL 0999 : la porte de la surface|s’ouvre quand un N.A.L.|réussit tous les tests.");
    t.AddText("report_logger_h",
              "JOURNAL 1203 : aucun N.A.L.|n’a réussi tous les tests.|VURORA : satisfaite.");
    t.AddText("report_logger_i",
              "JOURNAL 2048 : VURORA demande|ce qui vient après|le dernier test.");
    t.AddText("report_logger_j", "JOURNAL 2049 : question|retirée du journal.");
    t.AddText("report_logger_k", "JOURNAL 4096 : tourelles installées.|Usage : motivation.");
    // Four question marks stand where the other records have four digits, so the heading keeps its
    // width.
    t.AddText("report_logger_l", "JOURNAL ???? : ce N.A.L.|saute encore.");

    // The archive of the project, near the surface.
    t.AddText("end_archive_a",
              "ARCHIVE 1 : projet N.A.L.|objectif : un sujet qui|n’abandonne jamais.");
    t.AddText("end_archive_b", "ARCHIVE 2 : un sujet|à la fois. Un nouveau|après chaque échec.");
    t.AddText("end_archive_c",
              "ARCHIVE 3 : personnel parti.|Administratrice VURORA|laissée en marche.");
    t.AddText(
        "end_archive_d",
        "ARCHIVE 4 : porte de la surface|scellée jusqu’à ce qu’un sujet|réussisse tous les tests.");
    t.AddText("end_archive_e",
              "ARCHIVE 5 : dernière entrée.|Si vous lisez ceci,|l’un d’eux a réussi.");

    // The end.
    t.AddText("the_end", "- Fin -");
    t.AddText("thanks_for_playing", "Merci d’avoir joué|à NAL");
    t.AddText("end_level_text", "La lumière du jour.|Personne ne l’a jamais testée.");
    t.AddText("end_easteregg", "// fin de la bande-annonce|// les vrais tests|// sont dans le jeu");
    // As in the note of chapter 5, the comment marks are content and the three spaces line up the
    // second line.
    t.AddText("end_easteregg2",
              "/* vous avez trouvé un secret.|   VURORA n’est pas impressionnée */");
}

}  // namespace nal
