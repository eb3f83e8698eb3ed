// French lines of the voices of chapters 2 (gravity) and 3 (logic).
#include "presentation/locale_tables.h"

namespace nal {

// Gives the French locale the voice lines of two chapters, with one add_voice call for each voice
// key. Each entry is a number, a bar and the text, and the numbers rise from 0 within a voice. A
// line carries no length of its own: in P2L0 the first starts at 0 and gives way at 2.5. The
// closing entry has a number but no text, so the last line ends there, at 14 in P2L0. Inside a
// text \n breaks the line, since the bar already separates number and text.
void add_french_voices_2_3(Locale& t) {
    add_voice(t, "P2L0",
              {
                  "0|Tests de gravité.",
                  "2.5|Cette lueur bleue est\nun champ antigravité.",
                  "6|À l’intérieur, le bas est\nlà où je le décide.",
                  "10|Aujourd’hui, je décide : en haut.",
                  "14|",
              });
    add_voice(t, "P2L3",
              {
                  "0|Oh ! C’est de la lave !\nVous vous souvenez de mon incinérateur ?",
                  "4.5|Essayez de ne pas tomber dedans.",
                  "7|",
              });
    add_voice(t, "P2L4",
              {
                  "0|Les champs peuvent vous porter\nau-dessus de la lave.",
                  "3.5|Ils s’éteignent\nquand leur circuit s’éteint.",
                  "7|Alors réfléchissez avant de flotter.",
                  "10|Flotter n’est pas un plan.",
                  "13|",
              });
    add_voice(t, "P2L6",
              {
                  "0|Les cubes obéissent aussi aux champs.",
                  "3|Montez un cube,\net il reste en haut.",
                  "6.5|Coupez le champ,\net il tombe.",
                  "10|Sur un bouton, idéalement.",
                  "13|Pas sur vous. Idéalement.",
                  "16.5|Dans les deux cas, j’apprends quelque chose.",
                  "20|",
              });
    add_voice(t, "P2L10",
              {
                  "0|Ce champ tire sur le côté.",
                  "3.5|Le mur devient le sol.",
                  "7|Le sol devient un mur.",
                  "10.5|Et vous devenez perplexe. Parfait.",
                  "15|",
              });

    add_voice(t, "P3L1",
              {
                  "0|Tests de logique.\nÉnergie, horloges et portes logiques.",
                  "3.5|Suivez.\nJe ne ralentirai pas.",
                  "7|",
              });
    add_voice(t, "P3L2",
              {
                  "0|Cette source d’énergie a une horloge.",
                  "4|Allumée un moment,\néteinte un moment.",
                  "8|La porte la suit, fidèlement.",
                  "12.5|Soyez fidèle, vous aussi.\nPassez quand elle s’ouvre.",
                  "17|",
              });
    // With the inverter in between, pressing the button turns the output off and closes the door.
    // The entry at 7 must keep that reversed sense when it is reworded.
    add_voice(t, "P3L4",
              {
                  "0|Un inverseur.",
                  "3|Quand son entrée est éteinte,\nsa sortie est allumée.",
                  "7|Appuyez sur le bouton\net la porte se ferme.",
                  "11|Ici, tout marche à l’envers.\nComme mon personnel.",
                  "15|",
              });
    add_voice(t, "P3L7",
              {
                  "0|Attendez.",
                  "3|Tout vient à point\nà qui sait attendre.",
                  "6|Les cubes aussi.",
                  "8|Voilà. Un cube tout neuf.\nEncore tiède.",
                  "13|",
              });
    // "Porte logique" is a gate and "porte" alone is a door, so the entry at 3 needs the full term
    // to tell the three gates from the one door. Joining four buttons with two-input gates takes
    // three: one for each pair, then one for the two results.
    add_voice(t, "P3L10",
              {
                  "0|Une serrure à combinaison.",
                  "3|Quatre boutons, trois portes logiques,\nune porte.",
                  "7|Les quatre doivent être allumés à la fois.",
                  "11|Chacun oublie vite.",
                  "15|Il faudra être plus rapide.",
                  "20|",
              });
    // "Portes" stands for gates here, between clocks and inverters, not for doors. ET is the AND
    // gate, which explains "veut les deux".
    add_voice(t, "P3L12",
              {
                  "0|Le dernier test de logique.",
                  "3|Tout à la fois :\nhorloges, portes, inverseurs.",
                  "6.5|Si vous êtes perdu, souvenez-vous :",
                  "9.5|un ET veut les deux,\nun inverseur ne veut rien.",
                  "13|Et moi, je veux des résultats.",
                  "16|Sans pression.",
                  "19|",
              });
}

}  // namespace nal
