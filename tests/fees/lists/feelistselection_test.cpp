// The fee list's selections, captions and row texts, and the capping statistics' scratch rows.
#include "fees/lists/cappingrows.h"
#include "fees/lists/feelistrows.h"
#include "tests/fees/lists/feelistfixture.h"

namespace {

using kvb::FeeListAnnex;
using kvb::FeeListSelection;
using kvb::FeeListSort;
using kvb::FeeListState;

// The two helpers run a selection through the real query and loader, so each case checks the
// generated SQL, the bound values and the reading of the rows together.
class FeeListSelectionTest : public kvbtest::FeeListTest {
protected:
    // Keeps the rows in the order they were loaded, so comparing the result checks the sort as
    // well as the filter. "4150" is the account class in which the second notary's notes are
    // looked for.
    QStringList numbers(const FeeListSelection& selection)
    {
        QStringList found;
        for (const kvb::FeeListRow& row : kvb::LoadFeeList(kvb::FeeListNotesQuery(selection, "4150"), false))
            found << row.ntaxe;
        return found;
    }

    // Reads the scratch rows of workstation 7, so a test has to call BuildCappingRows(7) first.
    QList<kvb::FeeListRow> capping(const FeeListSelection& selection)
    {
        return kvb::LoadFeeList(kvb::FeeListCappingQuery(selection, 7), true);
    }
};

TEST_F(FeeListSelectionTest, ListSelectionsAndCaptions)
{
    // Only 0001 is finished, 0003 has an empty reference, and 0004 carries a '#' in its reference
    // to show that it is matched as an ordinary character.
    note({.ntaxe = "0001", .ref = "AB1", .date = QDate(2024, 1, 10), .termine = 1});
    note({.ntaxe = "0002", .ref = "AB2", .date = QDate(2024, 2, 10), .canevas = "VENTE"});
    note({.ntaxe = "0003", .ref = "", .date = QDate(2024, 3, 10), .canevas = "BAIL"});
    const qint32 estate = note({.ntaxe = "0004", .ref = "X#1", .date = QDate(2024, 4, 10)});
    // Set afterwards because note() always writes ITYPEACTE=0.
    db.Execute("UPDATE TAXE SET ITYPEACTE=1 WHERE NUM=?", {estate});
    // Sorting by number runs downwards, the other sorts upwards. An unset reference filters
    // nothing, while an empty one finds only 0003. The reference made of quotes is matched as
    // plain text and finds no row. The limits 01/02 to 15/03 drop 0001 (10 January) and 0004 (10
    // April); a limit that is no date affects neither rows nor caption. All four notes belong to
    // one client, so sorting by name leaves them in rising number order.
    const struct {
        FeeListSelection selection;
        const char* caption;
        QStringList rows;
    } cases[] = {
        {{}, "Toutes - Tri par n°", {"0004", "0003", "0002", "0001"}},
        {{.state = FeeListState::Open, .sort = FeeListSort::Date}, "En cours - Triées par date", {"0002", "0003", "0004"}},
        {{.state = FeeListState::Finished}, "Terminées - Tri par n°", {"0001"}},
        {{.reference = QStringLiteral("AB*"), .sort = FeeListSort::Reference}, "Toutes - Réf. 'AB*' - Tri par réf.", {"0001", "0002"}},
        {{.reference = QStringLiteral("AB?")}, "Toutes - Réf. 'AB?' - Tri par n°", {"0002", "0001"}},
        {{.reference = QStringLiteral("X#1")}, "Toutes - Réf. 'X#1' - Tri par n°", {"0004"}},
        {{.reference = QStringLiteral("")}, "Toutes - Réf. '' - Tri par n°", {"0003"}},
        {{.reference = QStringLiteral("' OR 1=1 OR ''='")}, "Toutes - Réf. '' OR 1=1 OR ''='' - Tri par n°", {}},
        {{.limited = true, .from = QStringLiteral("01/02/2024"), .to = QStringLiteral("15/03/2024"), .sort = FeeListSort::Template},
         "Toutes - Depuis le 01/02/2024 - Jusqu'au 15/03/2024 - Triées par canevas", {"0003", "0002"}},
        {{.limited = true, .from = QStringLiteral("pas une date"), .sort = FeeListSort::Name}, "Toutes - Tri par nom",
         {"0001", "0002", "0003", "0004"}},
        {{.estatesOnly = true}, "Toutes - Tri par n° - DECL. SUCC.", {"0004"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(kvb::FeeListNotesQuery(c.selection, "4150").caption, QString::fromUtf8(c.caption));
        EXPECT_EQ(numbers(c.selection), c.rows) << c.caption;
    }
}

TEST_F(FeeListSelectionTest, SecondNotaryAndReductionFilters)
{
    // The two accounts differ in class: a second notary's note counts only on a 4150 account,
    // which is what separates 0100 from 0102 below.
    const qint32 notary = addAccount(QStringLiteral("4150"), QStringLiteral("000001"), QStringLiteral("ME MARTIN"));
    const qint32 other = addAccount(QStringLiteral("4110"), QStringLiteral("000002"), QStringLiteral("DURAND"));
    const qint32 found = note({.ntaxe = "0100"});
    const qint32 missing = note({.ntaxe = "0101"});
    const qint32 elsewhere = note({.ntaxe = "0102"});
    const qint32 zero = note({.ntaxe = "0103"});
    note({.ntaxe = "0104"});
    // 0104 is left without the flag and is the only one "Sans Not2" can return. The other four
    // expect a second notary's note, but only 0100 gets a valid one.
    db.Execute("UPDATE TAXE SET INOT2=1 WHERE NUM IN (?, ?, ?, ?)", {found, missing, elsewhere, zero});
    note({.ntaxe = "0100R", .total = 50}, notary);
    note({.ntaxe = "0102P", .total = 50}, other); // not a notary's account
    note({.ntaxe = "0103Q", .total = 0}, notary); // no total
    // Flag and count together decide the reduction filter: 1 with 2 is a reduction that exists, 1
    // with 0 a missing one. "Avec Remise" takes both, "manquante" only the second.
    db.Execute("UPDATE TAXE SET IEMOLREM=1, IEMOLREMCOUNT=2 WHERE NUM=?", {found});
    db.Execute("UPDATE TAXE SET IEMOLREM=1, IEMOLREMCOUNT=0 WHERE NUM=?", {missing});
    const struct {
        FeeListSelection selection;
        const char* caption;
        QStringList rows;
    } cases[] = {
        {{.secondNotary = FeeListAnnex::Missing}, "Toutes - Tri par n° - Avec Not2 manquant", {"0103", "0102", "0101"}},
        {{.secondNotary = FeeListAnnex::With}, "Toutes - Tri par n° - Avec Not2", {"0103", "0102", "0101", "0100"}},
        {{.state = FeeListState::Open, .secondNotary = FeeListAnnex::Without, .reduction = FeeListAnnex::Without},
         "En cours - Tri par n° - Sans Not2 - Sans Remise", {"0104"}},
        {{.reduction = FeeListAnnex::With}, "Toutes - Tri par n° - Avec Remise", {"0101", "0100"}},
        {{.reduction = FeeListAnnex::Missing}, "Toutes - Tri par n° - Avec Remise manquante", {"0101"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(kvb::FeeListNotesQuery(c.selection, "4150").caption, QString::fromUtf8(c.caption));
        // The pattern keeps numbers of exactly four digits, because 0100R, 0102P and 0103Q are
        // notes of the same table and could be listed too.
        EXPECT_EQ(numbers(c.selection).filter(QRegularExpression("^01\\d\\d$")), c.rows) << c.caption;
    }
}

TEST_F(FeeListSelectionTest, EachFieldOfARowIsReadAsStored)
{
    const qint32 full = note({.ntaxe = "0300", .ref = "AB/CD", .date = QDate(2023, 12, 31), .termine = 1,
                              .canevas = "VENTE", .objet = "VENTE DURAND", .total = 1234.56});
    // The four figures become 1, 2, 1, 0, so exchanging the second notary's pair with the
    // reduction's pair would show.
    db.Execute("UPDATE TAXE SET [DESC]='MAISON', INOT2=1, INOT2COUNT=2, IEMOLREM=1, IEMOLREMCOUNT=0 WHERE NUM=?", {full});
    const qint32 bare = note({.ntaxe = "0299"});
    // NULL columns must come back as an invalid date, empty texts and a zero total.
    db.Execute("UPDATE TAXE SET [DATE]=NULL, OBJET=NULL, REF=NULL, TOTAL=NULL WHERE NUM=?", {bare});
    // The default selection sorts by falling number, hence 0300 at index 0 and 0299 at index 1.
    const QList<kvb::FeeListRow> rows = kvb::LoadFeeList(kvb::FeeListNotesQuery({}, "4150"), false);
    ASSERT_EQ(rows.size(), 2);
    const kvb::FeeListRow& a = rows[0];
    EXPECT_EQ(a.num, full);
    EXPECT_EQ(a.ntaxe, "0300");
    EXPECT_TRUE(a.finished);
    EXPECT_EQ(a.date, QDate(2023, 12, 31));
    EXPECT_EQ(a.dateText, "");
    EXPECT_EQ(a.classe + '|' + a.ncpt + '|' + a.lib, "4110|000042|DUPONT JEAN");
    EXPECT_EQ(a.objet + '|' + a.desc + '|' + a.canevas + '|' + a.ref, "VENTE DURAND|MAISON|VENTE|AB/CD");
    EXPECT_DOUBLE_EQ(a.total, 1234.56);
    EXPECT_EQ(QList<int>({a.inot2, a.inot2Count, a.iemolrem, a.iemolremCount}), QList<int>({1, 2, 1, 0}));
    const kvb::FeeListRow& b = rows[1];
    EXPECT_EQ(b.num, bare);
    EXPECT_FALSE(b.finished);
    EXPECT_FALSE(b.date.isValid());
    EXPECT_EQ(b.dateText, "");
    EXPECT_EQ(b.objet + '|' + b.desc + '|' + b.ref, "||");
    EXPECT_DOUBLE_EQ(b.total, 0);
}

TEST_F(FeeListSelectionTest, RowTexts)
{
    kvb::FeeListRow row;
    row.canevas = QStringLiteral("VENTE");
    row.date = QDate(2021, 2, 3);
    row.objet = QStringLiteral("Dupont");
    EXPECT_EQ(kvb::FeeListObjectText(row, true), QStringLiteral("VENTE-03/02/2021 Dupont"));
    EXPECT_EQ(kvb::FeeListObjectText(row, false), QStringLiteral("03/02/2021 Dupont"));
    // An object that already begins with the note's date gets no prefix, not even the template.
    row.objet = QStringLiteral("03/02/2021 Dupont");
    EXPECT_EQ(kvb::FeeListObjectText(row, true), QStringLiteral("03/02/2021 Dupont"));
    // The flag decides first: without it nothing is shown, even with a count of 3. With it, a zero
    // count reads "manquant".
    EXPECT_EQ(kvb::FeeListAnnexText(1, 2, u'P'), QStringLiteral("P (2)"));
    EXPECT_EQ(kvb::FeeListAnnexText(1, 0, u'R'), QStringLiteral("manquant"));
    EXPECT_EQ(kvb::FeeListAnnexText(0, 3, u'P'), QString());
    // Only a partial share is shown; a full share and a zero share both give an empty text.
    EXPECT_EQ(kvb::FeeListProrataText(0.375), QStringLiteral("37,50%"));
    EXPECT_EQ(kvb::FeeListProrataText(1), QString());
    EXPECT_EQ(kvb::FeeListProrataText(0), QString());
    row.classe = QStringLiteral("4110");
    // The client text pads the number to six digits, 345 becoming 000345; the account text leaves
    // it out.
    row.ncpt = QStringLiteral("345");
    row.lib = QStringLiteral("DUPONT JEAN");
    EXPECT_EQ(kvb::FeeListClientText(row), QStringLiteral("4110-000345 DUPONT JEAN"));
    EXPECT_EQ(kvb::FeeListAccountText(row), QStringLiteral("4110-DUPONT JEAN"));
}

TEST_F(FeeListSelectionTest, CappingRowsShareTheNotesEmolumentsByAmount)
{
    // A single proportional line takes the whole of the note's 70611 and 70612 amounts.
    const qint32 single = note({.ntaxe = "0200", .objet = "VENTE MARTIN"});
    line(single, "70620000", 300, "150 000", "A1");
    line(single, "70611000", 40);
    line(single, "70612000", 20);
    const qint32 split = note({.ntaxe = "0201", .objet = "DONATION"});
    line(split, "70620000", 99, "0", "B0");         // before the first positive base: nowhere
    line(split, "70620000", 300, "50 000", "44");
    line(split, "70620000", 100, "0", "44II");      // after it: in the sum, no row
    line(split, "70620000", 400, "200 000", "144");
    line(split, "70611000", 80);
    // If this row survived the build, workstation 7 would have four rows instead of three.
    db.Execute("INSERT INTO SELTAXE ([USER], NUMIN, ASSIETTE) VALUES (7, 1, 1)");   // replaced
    db.Execute("INSERT INTO SELTAXE ([USER], NUMIN, ASSIETTE) VALUES (8, ?, 1)", {single}); // another workstation's
    kvb::BuildCappingRows(7);
    const QList<kvb::FeeListRow> rows = capping({});
    ASSERT_EQ(rows.size(), 3);
    QMap<QString, kvb::FeeListRow> byTariff;
    for (const kvb::FeeListRow& row : rows)
        byTariff.insert(row.tariff, row);
    EXPECT_DOUBLE_EQ(byTariff["A1"].prorata, 1);
    EXPECT_DOUBLE_EQ(byTariff["A1"].sum70611, 40);
    EXPECT_DOUBLE_EQ(byTariff["A1"].sum70612, 20);
    EXPECT_DOUBLE_EQ(byTariff["A1"].base, 150000);
    // 300 / (300 + 100 + 400) = 0.375, and 80 x 0.375 = 30 of the 70611 amount. Counting the 99 as
    // well would change every share of this note.
    EXPECT_DOUBLE_EQ(byTariff["44"].prorata, 0.375);
    EXPECT_DOUBLE_EQ(byTariff["44"].sum70611, 30);
    EXPECT_DOUBLE_EQ(byTariff["144"].prorata, 0.5);
    EXPECT_DOUBLE_EQ(byTariff["144"].sum70612, 0);
    // The row keeps its own amount, not the note's sum of 800.
    EXPECT_DOUBLE_EQ(byTariff["144"].mt7062, 400);
    // Building for workstation 7 leaves the row of workstation 8 in place.
    EXPECT_EQ(kvb::LoadFeeList(kvb::FeeListCappingQuery({}, 8), true).size(), 1);

    // The tariff filter on 44 also takes 144. A base is typed with its blanks, and a base of 0
    // filters nothing and adds nothing to the caption. The object is searched as contained text,
    // in which '*' is an ordinary character.
    const struct {
        FeeListSelection selection;
        const char* caption;
        QStringList tariffs;
    } cases[] = {
        {{.tariff = QStringLiteral("44")}, "Emoluments proportionnels - Tarif Egal à '44'", {"144", "44"}},
        {{.tariff = QStringLiteral("44"), .tariffExcluded = true}, "Emoluments proportionnels - Tarif différent de  '44'", {"A1"}},
        {{.base = QStringLiteral("100 000"), .baseAbove = true}, "Emoluments proportionnels - Assiette >100 000", {"144", "A1"}},
        {{.base = QStringLiteral("100 000")}, "Emoluments proportionnels - Assiette <=100 000", {"44"}},
        {{.base = QStringLiteral("0")}, "Emoluments proportionnels", {"144", "44", "A1"}},
        {{.object = QStringLiteral("MART")}, "Emoluments proportionnels - Contenant 'MART'", {"A1"}},
        {{.object = QStringLiteral("MART"), .objectExcluded = true}, "Emoluments proportionnels - Ne contenant pas  'MART'",
         {"144", "44"}},
        {{.object = QStringLiteral("*")}, "Emoluments proportionnels - Contenant '*'", {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(kvb::FeeListCappingQuery(c.selection, 7).caption, QString::fromUtf8(c.caption));
        QStringList tariffs;
        for (const kvb::FeeListRow& row : capping(c.selection))
            tariffs << row.tariff;
        // Sorted as text, so "144" comes before "44"; the order of the loaded rows is not checked
        // here.
        tariffs.sort();
        EXPECT_EQ(tariffs, c.tariffs) << c.caption;
    }
}

} // namespace
