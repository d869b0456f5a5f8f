/*
 * Builds the catalogue of numbered fields of the CSN annual form and finds a field by its number.
 * csnfieldsBuild fills the list page by page through small lambdas, each fixing the traits that
 * one sort of field has in common. CsnFields runs it once and keeps the result, and FindCsnField
 * searches that same list through an index made on its first call. The number is the identity of a
 * field and also gives its code through CsnCode, so renumbering a field changes its code.
 */
#include "declarations/csn/csnfields.h"

#include <QHash>
#include <QStringList>

namespace kvb {

namespace {

std::vector<CsnField> csnfieldsBuild()
{
    std::vector<CsnField> fields;
    // Unless a call says otherwise, a text field is left-aligned, has length 0 and is not carried.
    const auto text = [&](int number, CsnPage page, const QString& caption, CsnAlign align = CsnAlign::Left, int maxLength = 0,
                          bool carried = false) {
        // The braces fill CsnField by position, so the values must follow the order of its
        // members.
        fields.push_back({number, page, CsnKind::Text, caption, align, maxLength, carried});
    };
    // Options are always created as carried, with no length of their own.
    const auto option = [&](int number, CsnPage page, const QString& caption) {
        fields.push_back({number, page, CsnKind::Option, caption, CsnAlign::Left, 0, true});
    };
    // Counts exist only on the first page and have no default for carried, so each call has to
    // state it.
    const auto count = [&](int number, const QString& caption, bool carried) {
        text(number, CsnPage::Volet1, caption, CsnAlign::Right, 0, carried);
    };
    // Amounts are right-aligned texts of 13 characters and take the default for carried, which is
    // false.
    const auto amount = [&](int number, CsnPage page, const QString& caption) { text(number, page, caption, CsnAlign::Right, 13); };

    // Volet 1, Cadre A then B and C.
    const CsnPage v1 = CsnPage::Volet1;
    text(2, v1, QStringLiteral("Titulaire"));
    text(3, v1, QStringLiteral("Adresse"));
    // Fields 4 and 6 have an empty caption, so only the number tells them apart.
    text(4, v1, QString());
    text(5, v1, QStringLiteral("Localité"), CsnAlign::Left, 5);
    text(6, v1, QString(), CsnAlign::Left, 30);
    text(7, v1, QStringLiteral("Téléphone"));
    text(8, v1, QStringLiteral("Télécopie"));
    text(9, v1, QStringLiteral("N° CSN"), CsnAlign::Left, 6);
    text(10, v1, QStringLiteral("N° CRPCEN"));
    text(11, v1, QStringLiteral("N° SIREN"));
    text(12, v1, QStringLiteral("Année civile"), CsnAlign::Centre);
    text(13, v1, QStringLiteral("Début de l'exercice"), CsnAlign::Centre);
    text(14, v1, QStringLiteral("Fin de l'exercice"), CsnAlign::Centre);
    count(15, QStringLiteral("Nombre d'actes (sans déclarations de succession)"), false);
    count(16, QStringLiteral("Nombre de déclarations de succession"), false);
    const QStringList types{QStringLiteral("Individuel"),   QStringLiteral("SCP à l'I.R."),   QStringLiteral("SCP à l'I.S."),
                            QStringLiteral("S.D.N."),       QStringLiteral("S.E.L.A.F.A."),   QStringLiteral("S.E.L.A.R.L."),
                            QStringLiteral("S.E.L.C.A.")};
    // The position in the list gives the number, counted from csnIndividuel. Inserting a type
    // anywhere but at the end would shift the numbers of those after it.
    for (int i = 0; i < types.size(); ++i)
        option(csnIndividuel + i, v1, types.at(i));
    count(24, QStringLiteral("-> Nbre d'office(s)"), true);
    count(25, QStringLiteral("Nombre d'associé(s)"), true);
    count(26, QStringLiteral("dont notaire(s) associé(s) en industrie seulement"), false);
    count(27, QStringLiteral("Nombre de notaire(s) salarié(s) non associé(s)"), false);
    count(28, QStringLiteral("Effectif déclaré CRPCEN"), true);
    count(29, QStringLiteral("dont CDD (sauf stagiaire(s) et élève(s) école du notariat)"), true);
    count(30, QStringLiteral("Autre(s) personne(s) appointée(s)"), true);
    count(31, QStringLiteral("Autre(s) personne(s) non appointée(s)"), true);
    const QStringList staff{QStringLiteral("1. Notaires salariés"), QStringLiteral("2. Notaires assistants"),
                            QStringLiteral("3. Notaires stagiaires"), QStringLiteral("4. Autres cadres"),
                            QStringLiteral("5. Autres techniciens"), QStringLiteral("6. Employés")};
    // Each staff group takes two numbers, full time on the even one and part time on the odd one:
    // the first group has 32 and 33, the sixth 42 and 43.
    for (int i = 0; i < staff.size(); ++i) {
        count(32 + 2 * i, staff.at(i) + QStringLiteral(" - Temps plein"), true);
        count(33 + 2 * i, staff.at(i) + QStringLiteral(" - Temps partiel"), true);
    }

    // Volet 2: Cadre D, Cadre E, Cadre D'.
    const CsnPage v2 = CsnPage::Volet2;
    const QStringList functions{QStringLiteral("Notaire individuel ou associé non salarié"), QStringLiteral("Notaire associé salarié"),
                                QStringLiteral("PDG, DG ou gérant de S.E.L."), QStringLiteral("Notaire salarié non associé")};
    // A row takes eight numbers from its base: two texts, four options at b + 2 to b + 5, then the
    // two share counts. The bases must lie at least eight apart for the numbers to stay unique.
    for (int row = 1; row <= csnNotaryRows; ++row) {
        const int b = CsnNotaryBase(row);
        text(b, v2, QStringLiteral("Code CSN"), CsnAlign::Left, 6, true);
        text(b + 1, v2, QStringLiteral("Nom et prénom"), CsnAlign::Left, 0, true);
        // There is room for exactly four functions; a fifth would take b + 6, the number of the
        // first share count.
        for (int f = 0; f < functions.size(); ++f)
            option(b + 2 + f, v2, functions.at(f));
        text(b + 6, v2, QStringLiteral("Nombre de parts ou d'actions au 31/12 en industrie"), CsnAlign::Right, 5, true);
        text(b + 7, v2, QStringLiteral("Nombre de parts ou d'actions au 31/12 en capital"), CsnAlign::Right, 5, true);
    }
    // This block has two rows of its own, whatever csnNotaryRows is, with five numbers each. None
    // of its fields is carried.
    for (int row = 1; row <= 2; ++row) {
        const int e = CsnHolderBase(row);
        text(e, v2, QStringLiteral("Nom et prénom"));
        text(e + 1, v2, QStringLiteral("Résidence"));
        text(e + 2, v2, QStringLiteral("Département"), CsnAlign::Left, 2);
        text(e + 3, v2, QStringLiteral("Profession"));
        text(e + 4, v2, QStringLiteral("Nombre de parts"), CsnAlign::Right, 5);
    }
    // Uses the same row count as the notary block above but a separate base, with four numbers per
    // row.
    for (int row = 1; row <= csnNotaryRows; ++row) {
        const int c = CsnChangesBase(row);
        text(c, v2, QStringLiteral("Diplômes et distinctions"));
        text(c + 1, v2, QStringLiteral("Fonctions professionnes ou publiques (Lieu, début et fin mandat)"));
        text(c + 2, v2, QStringLiteral("Nom du conjoint (date du mariage, divorce ou veuvage)"));
        text(c + 3, v2, QStringLiteral("Enfants (prénoms et date de naissance)"));
    }

    // Volet 3: Cadres F et G, H, J, K.
    const CsnPage v3 = CsnPage::Volet3;
    const QStringList columns{QStringLiteral("Taxe professionnelle"), QStringLiteral("Cotisations sociales des notaires"),
                              QStringLiteral("Capital remboursé dans l'année"), QStringLiteral("Quote part bénéfice ou perte"),
                              QStringLiteral("Intérêts des emprunts prof. des associés"),
                              QStringLiteral("Bénéfice distribuable aux associés"), QStringLiteral("Rémunérations de notaires associés")};
    // The name sits on the base and the seven columns on d + 1 to d + 7, so a row takes eight
    // numbers. The name is carried, the amounts are not.
    for (int row = 1; row <= csnNotaryRows; ++row) {
        const int d = CsnVolet3Base(row);
        text(d, v3, QStringLiteral("Nom et prénom"), CsnAlign::Left, 0, true);
        for (int c = 0; c < columns.size(); ++c)
            amount(d + 1 + c, v3, columns.at(c));
    }
    const QStringList others{QStringLiteral("Locaux, installations et agencements"),
                             QStringLiteral("Mobilier, matériel et matériel roulant"),
                             QStringLiteral("Négociation d'immeubles"),
                             QStringLiteral("Négociation de baux"),
                             QStringLiteral("Autres négociations"),
                             QStringLiteral("Taxe de publicité foncière, TVA sur mutation, prélèvement libératoire, enregistrement"),
                             QStringLiteral("Timbres"),
                             QStringLiteral("Droits de mutation entre vifs"),
                             QStringLiteral("Droits de succession")};
    // Nine amounts in list order, numbered 360 to 368.
    for (int i = 0; i < others.size(); ++i)
        amount(360 + i, v3, others.at(i));

    amount(601, CsnPage::Volets67, QStringLiteral("Plus value (-) ou moins value (+) sur cession d'office"));
    return fields;
}

} // namespace

const std::vector<CsnField>& CsnFields()
{
    // Built on the first call and constant afterwards, so references and pointers into the list
    // stay valid until the program ends.
    static const std::vector<CsnField> fields = csnfieldsBuild();
    return fields;
}

const CsnField* FindCsnField(int number)
{
    // Maps each number to its position in the list. Numbers have to be unique: an insert for a
    // number already present replaces the earlier position, and the first field could no longer be
    // found.
    static const QHash<int, std::size_t> index = [] {
        QHash<int, std::size_t> made;
        for (std::size_t i = 0; i < CsnFields().size(); ++i)
            made.insert(CsnFields()[i].number, i);
        return made;
    }();
    const auto it = index.constFind(number);
    // An unknown number gives a null pointer, which callers must test for. Otherwise the pointer
    // leads into the shared list and must not be deleted.
    return it == index.cend() ? nullptr : &CsnFields()[*it];
}

QString CsnCode(int number)
{
    // The number is written without padding: 2 gives "L2" and 601 gives "L601".
    return QStringLiteral("L") + QString::number(number);
}

} // namespace kvb
