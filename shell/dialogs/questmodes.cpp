/*
 * Describes the question dialog as constant tables: a mode refers by number to a frame, and a
 * frame to the array of its fields. FindQuestMode turns a mode number into its row, whose frame
 * number is then to be matched against the entries of QuestFrames. QuestControlName joins a
 * field's name and index into the form used by the last column of the mode table. The tables hold
 * no answers and no data, so lists that depend on the database or on a date come from functions
 * such as those of questlists.cpp. No pair of name and index occurs twice across the frames, so a
 * new field needs one not yet taken.
 */
#include "shell/dialogs/questmodes.h"

namespace kvb {

namespace {

using K = QuestFieldKind;

// Frames in the order of their numbers; modes 46, 47 and 50 show frame 3.
const QuestField questmodesFrame0[] = {
    {K::Text, "Text1", 0, "Date du préavis", "DATE"},
    {K::Text, "Text1", 33, "Durée du préavis (mois)", "DUREE", 1},
    {.kind = K::Text, .name = "Text1", .index = 1, .caption = "Agence à mandater", .tag = "AGENCE", .labelIndex = 1},
    {.kind = K::Combo, .name = "Combo1", .index = 0, .caption = "Partage des frais",
     .items = "Moitié Etude/Moitié Agence|Fixe Etude/Le reste à l'Agence", .labelIndex = 2},
};
// Rows do not follow their indexes: Text1(3) comes before Text1(2). The memo Text1(4) shares the
// name and numbering of the plain texts, so only the kind tells them apart.
const QuestField questmodesFrame1[] = {
    {K::Text, "Text1", 3, "Date de départ", "DATE"},
    {K::Text, "Text1", 2, "Perception", "TIERS"},
    {K::Memo, "Text1", 4, "Locataire"},
    {K::Text, "Text1", 5, "Nouvelle adresse"},
    {K::Text, "Text1", 6, ""},
    {K::Text, "Text1", 7, ""},
    {K::Text, "Text1", 8, "Code postal"},
    {K::Text, "Text1", 9, "Localité"},
};
// Designated members must follow the declaration order of QuestField and cannot be mixed with
// positional values inside one pair of braces, so a row that sets labelIndex by name has to name
// its other members too. labelIndex is the Label1 element of the caption, here Label1(11).
const QuestField questmodesFrame2[] = {
    {.kind = K::Text, .name = "Text1", .index = 11, .caption = "Date de départ", .tag = "DATE", .labelIndex = 11},
};
// A change here shows in four modes, 3 included. Neither the list nor the combo has fixed items;
// for mode 3, QuestAddressees builds the combo texts. An index of -1 marks a control that stands
// alone under its name.
const QuestField questmodesFrame3[] = {
    {K::List, "List1", 0},
    {K::Label, "Label4", -1, "Destinataire"},
    {K::Combo, "ComboDest", -1},
};
const QuestField questmodesFrame4[] = {
    {K::Option, "Option1", 0, "Aide à la déclaration de revenus fonciers"},
    {K::Option, "Option1", 1, "Aide à la déclaration de revenus fonciers avec ventilation détaillée des rubriques"},
};
// The start date is Text1(12) and the end date Text1(10), so the lower index holds the later date.
// The three check boxes start hidden.
const QuestField questmodesFrame5[] = {
    {K::Text, "Text1", 12, "Date de début", "DATE"},
    {K::Text, "Text1", 10, "Date de fin", "DATE"},
    {.kind = K::Check, .name = "Check1", .index = -1, .caption = "Avec graphiques", .hidden = true},
    {.kind = K::Check, .name = "Check2", .index = -1, .caption = "Extraire les émoluments de négociation", .hidden = true},
    {.kind = K::Check, .name = "Check3", .index = -1, .caption = "Statistiques par notaires", .hidden = true},
};
// For mode 6, QuestCsnQuarters supplies the quarters and QuestSuccessionCount the number of
// declarations. That number runs from the start of the year or the reopening date, not from the
// start of the chosen quarter.
const QuestField questmodesFrame6[] = {
    {.kind = K::Combo, .name = "Combo1", .index = 1, .caption = "Trimestre", .labelIndex = 13},
    {K::Text, "Text1", 13, "Nombre d'actes au répertoire", "NACTE", 5},
    {K::Text, "Text1", 14, "Nombre de déclarations de succ.", "NDECL", 5},
    {K::Label, "Label2", 0},
    {K::Label, "Label1", 10, "Liste de contrôle"},
    {K::Option, "Option1", 2, "sur le trimestre"},
    {K::Option, "Option1", 3, "sur toute l'année"},
    {K::Option, "Option1", 4, "aucune"},
};
// For mode 7, QuestSuccessionCountTo counts the declarations from the reopening date to a given
// date, which agrees with the cumulative figures that Label2(1) announces.
const QuestField questmodesFrame7[] = {
    {K::Text, "Text1", 15, "Date de traitement", "DATE"},
    {K::Text, "Text1", 16, "Nombre d'actes au répertoire", "", 5},
    {K::Text, "Text1", 17, "Nombre de déclarations de succ.", "NDECL", 5},
    {K::Label, "Label2", 1, "Nombres cumulés depuis le début de l'exercice, non tous forcément taxés."},
    {K::Option, "Option1", 30, "Copier sur un disque ZIP vierge ou clé USB"},
    {K::Option, "Option1", 29, "Copier sur disquettes 3\" 5"},
};
// Option1 is numbered across all frames: 5 to 7 here, 2 to 4 in frame 6, 8 to 10 in frame 11. An
// index therefore identifies the choice without the frame, and renumbering one option can collide
// with another frame.
const QuestField questmodesFrame8[] = {
    {K::Option, "Option1", 5, "Les écritures pointées et les régularisations"},
    {K::Option, "Option1", 6, "Les écritures restant à pointer"},
    {K::Option, "Option1", 7, "Les deux"},
};
// QuestPointableAccounts supplies the accounts for mode 9, each line pairing the shown text with
// its NOMIMP.
const QuestField questmodesFrame9[] = {
    {K::Combo, "Combo1", 2, "Compte"},
    {K::Text, "Text1", 18, "Date du bordereau", "DATE"},
    {K::Text, "Text1", 19, "Limite chronologique", "DATELIB"},
};
// QuestCdcQuarters supplies the entries of the quarter combo, and an entry's number gives the two
// ends of the period: 1042024 yields 01/04/2024 through QuestQuarterStart and 30/06/2024 through
// QuestQuarterEnd. The entry numbered 0 is the one for typing a range.
const QuestField questmodesFrame10[] = {
    {.kind = K::Text, .name = "Text1", .index = 20, .caption = "Montant des intérêts à répartir", .tag = "MTPOS", .labelIndex = 87},
    {.kind = K::Combo, .name = "Combo1", .index = 8, .caption = "Trimestre", .labelIndex = 86},
    {K::Text, "Text1", 21, "Période allant du ", "DATE"},
    {K::Text, "Text1", 22, " au", "DATE"},
};
// Two independent choices share this frame: options 8 to 10 pick the check, and options 42 and 43
// the length of the printed text. Group 1 keeps the second pair apart; without it, choosing a
// length would compete with choosing a check.
const QuestField questmodesFrame11[] = {
    {K::Option, "Option1", 8, "Par rapport au TABLEAU DE BORD"},
    // Shown by the bank reconciliation's print over its two inspection editions.
    {.kind = K::Heading, .name = "Label3", .index = -1, .caption = "Pour l'inspection", .hidden = true},
    {K::Option, "Option1", 9, "Par rapport au BILAN"},
    {K::Option, "Option1", 10, "Par rapport au COMPTE DE RESULTAT"},
    {K::Label, "Label8", -1, "Option d'impression"},
    {.kind = K::Option, .name = "Option1", .index = 42,
     .caption = "Libellé de l'écriture limité à UNE seule ligne (environ 30 caractères, édition moins volumineuse)", .group = 1},
    {.kind = K::Option, .name = "Option1", .index = 43,
     .caption = "Libellé de l'écriture en totalité (édition plus volumineuse)", .group = 1},
};
// The sixth positional value is the maximum length, 8 characters for Text1(29) and 80 for
// Text1(28); rows without it keep the default of QuestField. The two amounts to enter carry
// different tags, MTECRNEG and MTPOS, so one row cannot simply be copied for the other.
const QuestField questmodesFrame12[] = {
    {K::Text, "Text1", 29, "Pièce", "PIECE", 8},
    {K::Text, "Text1", 30, "Montant", "MTECRNEG"},
    {K::Text, "Text1", 28, "Libellé", "LIBECR", 80},
    {K::Text, "Text1", 23, "Provision s/charges actuelle"},
    {K::Text, "Text1", 24, "Nouvelle provision s/charges", "MTPOS"},
};
// Two characters are enough for a month number, 1 to 12.
const QuestField questmodesFrame13[] = {
    {.kind = K::Text, .name = "Text1", .index = 25, .caption = "Mois à traiter", .maxLength = 2, .labelIndex = 28},
};
// The entries for mode 14 are the fixed texts of QuestLetterVariables.
const QuestField questmodesFrame14[] = {
    {K::List, "List1", 1},
};
// QuestReceiptsToCancel supplies the entries for mode 15. Each text holds both the receipt and its
// entry number, so one receipt with two entries appears twice.
const QuestField questmodesFrame15[] = {
    {K::Combo, "Combo1", 3, "Numéro du reçu à annuler"},
};
// The only field has no caption, tag or maximum length, and the frame has no title, so apart from
// the mode's title "Saisie" these tables do not say what is being asked.
const QuestField questmodesFrame16[] = {
    {K::Text, "Text1", 26},
};
// Option1(44) starts hidden, which leaves two choices by default.
const QuestField questmodesFrame17[] = {
    {K::Option, "Option1", 11, "Compte comptable"},
    {K::Option, "Option1", 12, "Annuaire 'Tiers'"},
    {.kind = K::Option, .name = "Option1", .index = 44, .caption = "libre", .hidden = true},
};
// A tag can hold two parts joined by a semicolon, as in "CODE;UCASE", so comparing the whole tag
// with "CODE" would miss this row.
const QuestField questmodesFrame18[] = {
    {K::Text, "Text1", 32, "Code", "CODE;UCASE"},
    {K::Text, "Text1", 31, "Libellé", "LIB;UCASE", 30},
    {K::Text, "Text1", 27, "Montant dû", "MT"},
};
const QuestField questmodesFrame19[] = {
    {K::Memo, "Text1", 34},
};
const QuestField questmodesFrame20[] = {
    {K::Option, "Option1", 13, "Liste triée par fournisseur"},
    {K::Option, "Option1", 14, "Liste triée par propriétaire"},
};
// Five of the eight rows start hidden, which leaves three choices by default. The option indexes
// have gaps, and a loop from 15 to 41 would also touch options of other frames, such as 18 to 20
// in frame 22.
const QuestField questmodesFrame21[] = {
    {K::Option, "Option1", 15, "Plan de comptes"},
    {K::Option, "Option1", 16, "Balance"},
    {K::Option, "Option1", 17, "Grand-livre"},
    {.kind = K::Option, .name = "Option1", .index = 27, .caption = "XXX", .hidden = true},
    {.kind = K::Option, .name = "Option1", .index = 28, .caption = "XXX", .hidden = true},
    {.kind = K::Option, .name = "Option1", .index = 40, .caption = "XXX", .hidden = true},
    {.kind = K::Option, .name = "Option1", .index = 41, .caption = "XXX", .hidden = true},
    {.kind = K::Check, .name = "Check7", .index = -1, .caption = "Check7", .hidden = true},
};
// The period starts at Text1(36) and ends at Text1(35), against the order of the indexes. Picture1
// is a label here in spite of its name.
const QuestField questmodesFrame22[] = {
    {K::Text, "Text1", 36, "Baux arrivant à expiration entre le", "DATE"},
    {K::Text, "Text1", 35, "et le", "DATE"},
    {K::Label, "Picture1", 0, "Type de baux"},
    {.kind = K::Option, .name = "Option1", .index = 18, .caption = "Baux de 9 ans", .group = 1},
    {.kind = K::Option, .name = "Option1", .index = 19, .caption = "Baux d'habitation", .group = 1},
    {.kind = K::Option, .name = "Option1", .index = 20, .caption = "Tous", .group = 1},
};
// Label1(39) comes before Label1(38). It and both option captions stop where a date would follow,
// and the frame has no field for one.
const QuestField questmodesFrame23[] = {
    {K::Label, "Label1", 39, "Il y a des écritures saisies d'avance en date du"},
    {K::Label, "Label1", 38, "Sélectionnez les écritures sur base desquelles vous voulez imprimer le bordereau de virements"},
    {K::Option, "Option1", 21, "Saisie comptable au"},
    {K::Option, "Option1", 22, "Saisie d'avance au"},
};
// The order of the rows carries meaning: Combo1(4) has no caption and completes the sentence of
// Option1(25) just above it, so the two must stay together. The option indexes run 23, 25, 36, 24,
// 26 and say nothing about the position.
const QuestField questmodesFrame24[] = {
    {K::Option, "Option1", 23, "Relevé cumulatif de gérance"},
    {K::Option, "Option1", 25, "Décompte du reversement du"},
    {K::Combo, "Combo1", 4},
    {K::Option, "Option1", 36, "Récapitulatif des impayés-locataires"},
    {K::Option, "Option1", 24, "Relevé de compte"},
    {K::Option, "Option1", 26, "Aide à la déclaration de revenus fonciers"},
};
const QuestField questmodesFrame25[] = {
    {K::List, "List1", 2},
};
// The tag PERFERM serves two separate fields, Text1(37) here and Text1(65) in frame 38, both for a
// period written MM/AAAA. A change to how that tag is treated affects both modes.
const QuestField questmodesFrame26[] = {
    {.kind = K::Text, .name = "Text1", .index = 37, .caption = "Période d'indexation (MM/AAAA)", .tag = "PERFERM", .labelIndex = 103},
    {K::Check, "Check8", -1, "Prélèvements SEPA"},
};
// The analytic extraction's totals, filled by the dialog and only read.
const QuestField questmodesFrame27[] = {
    {K::Text, "Text1", 38, "Hypothèques"},
    {K::Text, "Text1", 39, "TVA sur Mutation"},
    {K::Text, "Text1", 40, "Prélèvement libératoire"},
    {K::Text, "Text1", 41, "Enregistrement sur acte"},
    {K::Text, "Text1", 42, "Droits de mutation entre vifs"},
    {K::Text, "Text1", 43, "Droits de succession"},
    {K::Text, "Text1", 74, "Impôt sur plus-value"},
    {K::Text, "Text1", 44, "Total"},
    {K::Text, "Text1", 45, "Sommes versées par le(s) compte(s) 4423"},
};
// These values are percentages: a coefficient of 1.02 is entered as 2. Frame 30 asks for the
// opposite form, where 2.5 % is entered as 0.025, so values must not be carried from one to the
// other unconverted.
const QuestField questmodesFrame28[] = {
    {K::Text, "Text1", 46, "Sur commune 'Bâti' (%)", "PRC1"},
    {K::Text, "Text1", 47, "Sur commune 'Non-bâti' (%)", "PRC2"},
    {K::Label, "Label7", -1, "Pour un coefficient de révision annuel de 1.02, saisir 2"},
};
// Five texts of 39 characters form one comment under the single caption Label1(56), told apart by
// the tags REM1 to REM5. Label1(56) has nothing to do with Text1(56) of frame 31, since each
// control name has its own numbering.
const QuestField questmodesFrame29[] = {
    {K::Label, "Label1", 56, "Commentaires"},
    {K::Text, "Text1", 48, "", "REM1", 39},
    {K::Text, "Text1", 49, "", "REM2", 39},
    {K::Text, "Text1", 50, "", "REM3", 39},
    {K::Text, "Text1", 51, "", "REM4", 39},
    {K::Text, "Text1", 52, "", "REM5", 39},
};
const QuestField questmodesFrame30[] = {
    // Captions by Label1 element, since the formality form renames them.
    {.kind = K::Text, .name = "Text1", .index = 53, .caption = "Nom de la variable", .maxLength = 15, .labelIndex = 100},
    {.kind = K::Text, .name = "Text1", .index = 54, .caption = "Valeur", .maxLength = 80, .labelIndex = 101},
    {.kind = K::Text, .name = "Text1", .index = 55, .caption = "Date de la valeur", .tag = "DATEVAR", .labelIndex = 102},
    {K::Label, "Label5", -1,
     "Un taux s'exprime sous sa forme décimale :\n- pour un taux de 2,50 % saisir 0,025\n- pour un taux de 0,5% saisir 0,005"},
    {.kind = K::Check, .name = "Check9", .index = -1, .caption = "Ecrêtement", .hidden = true},
    {.kind = K::Check, .name = "Check10", .index = -1, .caption = "Saisissable", .hidden = true},
    {.kind = K::Check, .name = "Check11", .index = -1, .caption = "Règle du minimum", .hidden = true},
};
// The tags COURS and COURSANT separate the current year from the previous one; as the first is a
// prefix of the second, they have to be compared whole.
const QuestField questmodesFrame31[] = {
    {K::Text, "Text1", 56, "Libellé", "LIBDEN"},
    {K::Text, "Text1", 57, "Cours année", "COURS"},
    {K::Text, "Text1", 58, "Cours année - 1", "COURSANT"},
};
const QuestField questmodesFrame32[] = {
    {K::Text, "Text1", 59, "Numéro", "NODEP;UCASE"},
    {K::Text, "Text1", 60, "Nom", "LIBDEP;UCASE"},
};
// QuestRentSums supplies the rows, each with the code it answers with. Its separator rows are part
// of the list and have an empty code.
const QuestField questmodesFrame33[] = {
    {K::List, "List1", 3},
};
// QuestPreselections supplies the rows. Their itemData values are 4, 1, 2, 3 from top to bottom,
// so the row number is no substitute for them.
const QuestField questmodesFrame34[] = {
    {K::List, "List1", 4},
};
const QuestField questmodesFrame35[] = {
    {K::Text, "Text1", 61, "N° de répertoire", "NOREP"},
    {K::Text, "Text1", 62, "Date de l'acte", "DATE"},
    {K::Memo, "Text1", 63, "Identif. des parties", "", 60},
};
// The caption is a label row of its own and the text has none, as in frames 42 and 54. Both rows
// have to be shown, hidden or renamed together.
const QuestField questmodesFrame36[] = {
    {K::Label, "Label1", 65, "Nouvelle référence :"},
    {K::Text, "Text1", 64, "", "REF", 7},
};
// Two lists stand side by side in one question, so an answer needs to say whether it comes from
// List1(5) or List1(6). For mode 37, QuestReferences cuts a parameter at each "/" into the entries
// of a list.
const QuestField questmodesFrame37[] = {
    {K::Label, "Label1", 69, "Références 'NOTAIRE'"},
    {K::List, "List1", 5},
    {K::Label, "Label1", 70, "Références CLERC"},
    {K::List, "List1", 6},
};
// The "|" in items separates the choices, so Combo1(5) has two and Combo1(6) three. Inserting a
// choice anywhere but at the end shifts the positions of those after it.
const QuestField questmodesFrame38[] = {
    {.kind = K::Text, .name = "Text1", .index = 65, .caption = "Période de facturation (MM/AAAA)", .tag = "PERFERM", .labelIndex = 71},
    {.kind = K::Combo, .name = "Combo1", .index = 5, .caption = "Tri", .items = "Par locataire|Par propriétaire"},
    {.kind = K::Combo, .name = "Combo1", .index = 6, .caption = "Baux",
     .items = "Tous|'Encaissés' seulement|'Sans encaissement ni relance' seulement"},
    {.kind = K::Check, .name = "Check4", .index = -1, .caption = "Avec détail de factures en annexe", .hidden = true},
};
// QuestLastRemittance supplies at most one entry for mode 39, and none when the account has no
// remittance.
const QuestField questmodesFrame39[] = {
    {K::Combo, "Combo1", 7, "Numéro d'écriture du dernier reversement"},
};
// Only the minimum amount shows by default; the other three rows start hidden. Label6 is the
// caption of Combo2 and is a row of its own, so showing the combo alone would leave it
// unexplained.
const QuestField questmodesFrame40[] = {
    {K::Text, "Text1", 66, "Minimum de relance"},
    {.kind = K::Check, .name = "Check5", .index = -1, .caption = "Minimum = montant du loyer", .hidden = true},
    {.kind = K::Label, .name = "Label6", .index = -1, .caption = "Impayé depuis", .hidden = true},
    {.kind = K::Combo, .name = "Combo2", .index = -1, .hidden = true, .items = "Tous|>15 j|>30 j|>60 j|>90 j"},
};
// There is no frame 41, so from here on a frame's number no longer equals its position in the
// frame table.
const QuestField questmodesFrame42[] = {
    {K::Label, "Label1", 78, "Numéro de l'écriture"},
    {K::Text, "Text1", 69, "", "", 6},
};
// Counted from 0, positions 0 to 2 raise, lower or remove the level, and positions 3 to 5 set it
// to the position less 2: position 4 is "Fixer le niveau de relance à 2".
const QuestField questmodesFrame43[] = {
    {.kind = K::Combo, .name = "ComboRel", .index = -1,
     .items = "Augmenter le niveau de relance|Diminuer le niveau de relance|Supprimer le niveau de relance|"
              "Fixer le niveau de relance à 1|Fixer le niveau de relance à 2|Fixer le niveau de relance à 3"},
};
const QuestField questmodesFrame44[] = {
    {K::Text, "Text1", 70, "Date d'acceptation", "DATE"},
    {K::Text, "Text1", 71, "Date prévue de réglement", "DATE"},
    {K::Check, "Check6", -1, "Terminer la taxe 'NOT2'"},
};
const QuestField questmodesFrame45[] = {
    {K::Option, "Option1", 31, "Chèque"},
    {K::Option, "Option1", 32, "Virement"},
    {K::Option, "Option1", 33, "Espèces"},
};
// The indexes jump from 73 to 76 because Text1(74) belongs to frame 27 and Text1(75) to frame 51.
const QuestField questmodesFrame48[] = {
    {K::Text, "Text1", 72, "Code postal", "CP"},
    {K::Text, "Text1", 73, "Localité", "LOC"},
    {K::Text, "Text1", 76, "Code INSEE", "INSEE"},
    {K::Text, "Text1", 77, "Bureau distributeur", "BDIST"},
};
const QuestField questmodesFrame49[] = {
    {K::Option, "Option1", 34, "Par CODE TIERS"},
    {K::Option, "Option1", 35, "Par CATEGORIE"},
    {K::Option, "Option1", 39, "Par CATEGORIE"},
};
// The "?1" in the first caption is a marker that the table passes on as it is. An answer of 0 has
// its own meaning, to start the whole edition again, and so differs from an empty text.
const QuestField questmodesFrame51[] = {
    {K::Label, "Label1", 84, "Numéro du dernier ?1 correctement imprimé"},
    {K::Text, "Text1", 75, "", "NLCR", 7},
    {K::Label, "Label1", 85, "(inscrire 0 pour recommencer toute l'édition)"},
};
const QuestField questmodesFrame52[] = {
    {K::Option, "Option1", 37, "Vérifier les comptes de bilan (classes 1 à 5) ayant une incidence sur l'actif/passif"},
    {K::Option, "Option1", 38, "Vérifier les comptes de charges/produits (classes 6 et 7) sans incidence sur l'actif/passif"},
};
// The shared fee: its amounts are computed by the fee evaluator (fees/notedialogs/sharedfee).
const QuestField questmodesFrame53[] = {
    {K::Text, "Text1", 78, "Nature", "LIBPART", 40},
    {K::Text, "Text1", 79, "Qté/Assiette", "ASSPART"},
    {.kind = K::Text, .name = "Text1", .index = 80, .caption = "Série", .tag = "SERIE", .maxLength = 5, .labelIndex = 91},
    {K::Text, "Text1", 81, "Coeff.", "", 7},
    {K::Text, "Text1", 83, "Emol. partagé", "EMOLPART", 80},
    {K::Text, "Text1", 82, "Pourcentage", "PRCPART", 7},
    {K::Text, "Text1", 84, "Emoluments", "EMOLACTE", 80},
    {.kind = K::Text, .name = "Text1", .index = 85, .maxLength = 80, .hidden = true},
};
const QuestField questmodesFrame54[] = {
    {K::Label, "Label1", 98, "Adresse e-mail du notaire titulaire"},
    {K::Text, "Text1", 86, "", "EMAIL", 60},
};
// Seven characters are exactly the length of MM/AAAA, such as "03/2024".
const QuestField questmodesFrame55[] = {
    {K::Text, "Text1", 87, "Période (MM/AAAA)", "PERIODE", 7},
};
// The decrees are fixed text, the newest first, so a new one placed at the top moves the position
// of each older one.
const QuestField questmodesFrame56[] = {
    {K::Label, "Label1", 99, "Canevas du tarif"},
    {.kind = K::Combo, .name = "Combo4", .index = -1,
     .items = "décret du 28 février 2020|décret du 26 février 2016|décret du 8 mars 1978, modifié"},
};

// Each row gives a frame's number, its title and its fields. The numbers skip 41, 46, 47 and 50,
// so frame 42 sits at position 41 and frame 56 at position 52: a frame must be found by its number
// and never by indexing. An array has to be defined above before it can be listed here.
const QuestFrame questmodesFrames[] = {
    {0, "Informations nécessaires", questmodesFrame0},
    {1, "Informations nécessaires", questmodesFrame1},
    {2, "Informations nécessaires", questmodesFrame2},
    {3, "Selectionner le courrier souhaité", questmodesFrame3},
    {4, "Type d'impression", questmodesFrame4},
    {5, "Limite chronologique", questmodesFrame5},
    {6, "Options", questmodesFrame6},
    {7, "Archives ASCII", questmodesFrame7},
    {8, "Imprimer", questmodesFrame8},
    {9, "Compte à pointer", questmodesFrame9},
    {10, "Informations complémentaires", questmodesFrame10},
    {11, "Type de vérification", questmodesFrame11},
    {12, "", questmodesFrame12},
    {13, "Limite dans le temps", questmodesFrame13},
    {14, "Sélectionnez la variable à insérer", questmodesFrame14},
    {15, "", questmodesFrame15},
    {16, "", questmodesFrame16},
    {17, "Type de destinataire", questmodesFrame17},
    {18, "Ligne de l'avis d'échéance", questmodesFrame18},
    {19, "Notes de l'avis d'échéance", questmodesFrame19},
    {20, "Echéancier fournisseurs", questmodesFrame20},
    {21, "Type d'édition", questmodesFrame21},
    {22, "Critères de sélection", questmodesFrame22},
    {23, "", questmodesFrame23},
    {24, "Type d'impression", questmodesFrame24},
    {25, "", questmodesFrame25},
    {26, "Indexation des fermages", questmodesFrame26},
    {27, "Extraction destinée au cadre K de la fiche CSN", questmodesFrame27},
    {28, "Pourcentages d'indexation", questmodesFrame28},
    {29, "", questmodesFrame29},
    {30, "", questmodesFrame30},
    {31, "Denrée", questmodesFrame31},
    {32, "Département", questmodesFrame32},
    {33, "", questmodesFrame33},
    {34, "", questmodesFrame34},
    {35, "Informations nécessaires", questmodesFrame35},
    {36, "", questmodesFrame36},
    {37, "", questmodesFrame37},
    {38, "Listing de facturation", questmodesFrame38},
    {39, "", questmodesFrame39},
    {40, "Relance des impayés", questmodesFrame40},
    {42, "", questmodesFrame42},
    {43, "Choix de l'action sur le niveau de relance", questmodesFrame43},
    {44, "Acception", questmodesFrame44},
    {45, "Type de reçu", questmodesFrame45},
    {48, "", questmodesFrame48},
    {49, "Option d'impression", questmodesFrame49},
    {51, "", questmodesFrame51},
    {52, "", questmodesFrame52},
    {53, "", questmodesFrame53},
    {54, "Notaire titulaire", questmodesFrame54},
    {55, "Saisie de la période", questmodesFrame55},
    {56, "", questmodesFrame56},
};

// Each row gives the mode, the number of its frame, a title and a control name. Mode and frame
// agree except for 46, 47 and 50, so the frame has to be read from the second column. That number
// must exist in questmodesFrames, and a mode may occur only once, as the search stops at the first
// match. Some titles are nullptr and not an empty text, so a reader of this column must test for
// null before using it.
const QuestMode questmodesModes[] = {
    {0, 0, nullptr, ""},
    {1, 1, nullptr, ""},
    {2, 2, nullptr, ""},
    {3, 3, "Courrier", ""},
    {4, 4, "Aide à la déclaration de revenus fonciers", ""},
    {5, 5, "Limite chronologique", ""},
    {6, 6, "Statistique C.S.N. des émoluments", ""},
    {7, 7, "Archives ASCII", ""},
    {8, 8, "Pointage des hypothèques", ""},
    {9, 9, "Pointage des hypothèques", ""},
    {10, 10, "Répartition des intérêts CDC", ""},
    {11, 11, "Vérification du plan comptable", ""},
    {12, 12, "Remboursement excédent de charges", ""},
    {13, 13, "Limite dans le temps", ""},
    {14, 14, "Insertion d'une variable", ""},
    {15, 15, "Annulation reçu", ""},
    {16, 16, "Saisie", ""},
    {17, 17, "Fusionner", ""},
    {18, 18, "Avis d'échéance", ""},
    {19, 19, nullptr, "Command1(0)"},
    {20, 20, "Echéancier des factures", ""},
    {21, 21, "Impression", ""},
    {22, 22, "Baux arrivant à expiration", ""},
    {23, 23, "Bordereau de virements", ""},
    {24, 24, "Impression client", "Option1(23)"},
    {25, 25, "Sélection du code analytique", ""},
    {26, 26, "Facturation", ""},
    {27, 27, nullptr, "Command1(1)"},
    {28, 28, "Indexation des revenus cadastraux", ""},
    {29, 29, "Informations complémentaires 'Reçu'", "Text1(48)"},
    {30, 30, "Variable de taxe", "Text1(53)"},
    {31, 31, nullptr, ""},
    {32, 32, nullptr, ""},
    {33, 33, "Nature de l'opération", ""},
    {34, 34, "Pré-sélection", ""},
    {35, 35, "Acte à envoyer à Perval", "Text1(61)"},
    {36, 36, "Recherche/Remplacer", "Text1(64)"},
    {37, 37, "Saisie de la référence", ""},
    {38, 38, nullptr, ""},
    {39, 39, "Annulation reversement", ""},
    {40, 40, "Relance des impayés", "Text1(66)"},
    {42, 42, "Contre-passer une écriture", "Text1(69)"},
    {43, 43, "Choix de l'action", ""},
    {44, 44, nullptr, "Text1(70)"},
    {45, 45, "Reçu", ""},
    {46, 3, "Courrier", ""},
    {47, 3, "Courrier", ""},
    {48, 48, nullptr, "Text1(72)"},
    {49, 49, "Listing DAS2", ""},
    {50, 3, "Courrier", ""},
    {51, 51, "Reprise après bourrage", "Text1(75)"},
    {52, 52, "Vérification du plan comptable", ""},
    {53, 53, nullptr, "Text1(78)"},
    {54, 54, nullptr, "Text1(86)"},
    {55, 55, nullptr, "Text1(87)"},
    {56, 56, "Imprimer la liste des canevas", ""},
};

} // namespace

// The span refers to constants that live as long as the program, so it can be kept without
// copying.
std::span<const QuestFrame> QuestFrames()
{
    return questmodesFrames;
}

std::span<const QuestMode> QuestModes()
{
    return questmodesModes;
}

// Returns a pointer into the constant table, which the caller does not own and may keep. A number
// without a row, such as 41, gives nullptr, so the result must be tested before use.
const QuestMode* FindQuestMode(int mode)
{
    for (const QuestMode& entry : questmodesModes) {
        if (entry.mode == mode)
            return &entry;
    }
    return nullptr;
}

QString QuestControlName(const char* name, int index)
{
    const QString base = QString::fromLatin1(name);
    // Only a negative index means a lone control; 0 is a real element. ("Text1", 48) gives
    // "Text1(48)", ("List1", 0) gives "List1(0)" and ("Check9", -1) gives "Check9". The control
    // names in the mode table are written in this same form, so a change of format here has to be
    // made there too.
    return index < 0 ? base : base + QLatin1Char('(') + QString::number(index) + QLatin1Char(')');
}

} // namespace kvb
