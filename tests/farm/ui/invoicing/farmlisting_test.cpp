// "Listing de facturation...": the amounts of each due lease's invoice by kind, the unpaid calls
// of earlier periods, the account printed once for consecutive leases, the total in parentheses
// for a lease neither collected nor reminded, the filters, and the listing printed to PDF from the
// menu on pages of 49 lines.
#include "accounts/records/classtable.h"
#include "core/records/prefs/prefs.h"
#include "farm/invoicing/farminvoicelisting.h"
#include "farm/ui/farmmenucommands.h"
#include "farm/ui/invoicing/fdivliste2.h"
#include "tests/core/questionscript.h"
#include "tests/rents/buildinglistfixture.h"
#include "tests/support/dialogscript.h"
#include "tests/support/qstringprint.h"
#include "tests/support/whenshownmodal.h"

#include <gtest/gtest.h>

namespace {

using kvb::farm::FarmListingFilter;
using kvb::farm::FarmListingLine;
using kvb::farm::FarmListingSort;

class FarmListingTest : public kvbtest::BuildingListTest {
protected:
    void SetUp() override
    {
        BuildingListTest::SetUp();
        kvb::SetClassesAux({{"41130000", "CLIENTS LOCATAIRES FERMAGES", 1}, {"41140000", "CLIENTS PROPRIETAIRES FERMAGES", 2}});
        kvb::farm::RegisterMenuCommands(commands, {});
        kvb::WritePref(kvb::Pref(181), "0");
        kvb::WritePref(kvb::Pref(113), "0");
        kvb::WritePref(kvb::Pref(112), "15/03/2026");
        farmOwner = addAccount("4114", "000001", "ZOE PROPRIETAIRE");
        martin = addAccount("4113", "000001", "MARTIN");
        durand = addAccount("4113", "000002", "DURAND");
    }
    void TearDown() override
    {
        kvb::SetClassesAux({});
        BuildingListTest::TearDown();
    }
    qint32 farmLease(const char* no, qint32 tenant, int nini = 1)
    {
        db.Execute("INSERT INTO BAILFERM (NOBAIL, NUMLOC, NUMPROP, NINI, TERMINE, PERFACT, MOISFACT) VALUES (?, ?, ?, ?, 0, 3, "
                   "'03/06/09/12')",
                   {QString::fromLatin1(no), tenant, farmOwner, nini});
        return lastNum("BAILFERM");
    }
    void invoiceLine(qint32 lease, const char* code, double mt, const char* period = "202603")
    {
        db.Execute("INSERT INTO FACTFERM (NUMBAIL, PERIODE, CODE, LIB, MT, ORI) VALUES (?, ?, ?, 'X', ?, 1)",
                   {lease, QString::fromLatin1(period), QString::fromLatin1(code), mt});
    }
    void call(qint32 lease, qint32 tenant, const char* period, double mt, double paid)
    {
        db.Execute("INSERT INTO APPELSFERM (NUMBAIL, PERIODE, ORI, ORDRE, CODE, MT) VALUES (?, ?, 1, 1, 'F', ?)",
                   {lease, QString::fromLatin1(period), mt});
        if (paid != 0)
            db.Execute("INSERT INTO ECR (NOECR, DATE, NUMCPT, MT, NUMLF, DEV) VALUES (1, ?, ?, ?, ?, 0)",
                       {QDate(2026, 1, 10), tenant, paid, lastNum("APPELSFERM")});
    }
    static QString row(const FarmListingLine& l)
    {
        return QStringList{l.party, l.other, l.noBail, QString::number(l.rent), QString::number(l.taxes), QString::number(l.fees),
                           QString::number(l.unpaid), QString::number(l.total), l.collected ? "1" : "0"}
            .join(u'|');
    }
    QStringList rows(FarmListingSort sort = FarmListingSort::Tenant, FarmListingFilter filter = FarmListingFilter::All,
                     const QString& period = "03/2026")
    {
        QStringList out;
        for (const FarmListingLine& l : kvb::farm::FarmInvoiceListingLines(period, sort, filter))
            out << row(l);
        return out;
    }
    kvb::MenuCommands commands;
    qint32 farmOwner = 0;
    qint32 martin = 0;
    qint32 durand = 0;
};

TEST_F(FarmListingTest, AmountsByKindUnpaidAndTheAccountOnce)
{
    const qint32 a = farmLease("1", martin);
    const qint32 b = farmLease("2", martin, 0);
    const qint32 c = farmLease("3", durand);
    const qint32 yearly = farmLease("4", durand);
    db.Execute("UPDATE BAILFERM SET PERFACT=0, MOISFACT='09' WHERE NUM=?", {yearly});
    for (const char* code : {"F", "DB", "TVA"})
        invoiceLine(a, code, 100);
    invoiceLine(a, "T", 40);
    invoiceLine(a, "H", 12);
    invoiceLine(a, "A", -50);
    call(a, martin, "202512", 300, 120); // 180 still owed
    call(a, martin, "202603", 999, 0);   // this period: not arrears
    invoiceLine(b, "F", 200);
    invoiceLine(c, "F", 0.004); // nothing owed: its earlier calls are not looked at
    call(c, durand, "202512", 80, 0);
    EXPECT_EQ(rows(), (QStringList{"000002 DURAND|000001 ZOE PROPRIETAIRE|3|0.004|0|0|0|0.004|1",
                                   "000001 MARTIN|000001 ZOE PROPRIETAIRE|1|300|40|12|180|482|1",
                                   "|000001 ZOE PROPRIETAIRE|2|200|0|0|0|200|0"}));
    EXPECT_EQ(rows(FarmListingSort::Owner, FarmListingFilter::NotCollected),
              QStringList{"000001 ZOE PROPRIETAIRE|000001 MARTIN|2|200|0|0|0|200|0"});
    kvb::WritePref(kvb::Pref(113), "1");
    EXPECT_EQ(rows(FarmListingSort::Tenant, FarmListingFilter::Collected).at(1),
              "000001 MARTIN|000001 ZOE PROPRIETAIRE|1|300|40|12|0|302|1");
    EXPECT_EQ(kvb::farm::FarmInvoiceListingSubtitle("03/2026", FarmListingSort::Owner, FarmListingFilter::NotCollected),
              "Echéance 03/2026 - Par propriétaire - Baux 'sans encaissement ni relance'");

    // By day the invoice of the typed day's month.
    kvb::WritePref(kvb::Pref(181), "1");
    db.Execute("UPDATE BAILFERM SET JOURSFACT='15/15/15/15'");
    EXPECT_EQ(rows(FarmListingSort::Tenant, FarmListingFilter::NotCollected, "15/03/2026"),
              QStringList{"000001 MARTIN|000001 ZOE PROPRIETAIRE|2|200|0|0|0|200|0"});
}

TEST_F(FarmListingTest, PrintedFromTheMenuOnPagesOfFortyNineLines)
{
    for (int i = 0; i < 50; ++i) {
        const qint32 lease = farmLease(QString::number(i).rightJustified(3, u'0').toLatin1().constData(), i % 2 ? martin : durand, i == 0 ? 0 : 1);
        invoiceLine(lease, "F", 10);
    }
    kvbtest::QuestionScript questions;
    questions.Answer(38, 1, {{"Text1(65)", "03/2026"}});
    commands.Run(QStringLiteral("MenuFerm"), int(kvb::farm::MenuFermItem::ListingFacturation));
    EXPECT_EQ(questions.LastShown().texts.value("Text1(65)"), "03/2026");
    EXPECT_EQ(output.pdfs, 1);
    EXPECT_EQ(output.titles, QStringList{"Listing de facturation"});
    const QStringList texts = jobTexts();
    EXPECT_TRUE(texts.contains("page 2"));
    EXPECT_FALSE(texts.contains("page 3"));
    EXPECT_EQ(texts.count("IMPAYE"), 2) << "the headings on each page";
    EXPECT_TRUE(texts.contains("Echéance 03/2026 - Par locataire"));
    EXPECT_TRUE(texts.contains("(10,00)"));
}

TEST_F(FarmListingTest, SixtyOneLeasesWithoutLandTaxPrintOnTwoPages)
{
    db.Execute("INSERT INTO COMMUNE (NOCOM, LIB, BATI) VALUES ('012', 'SAINT-JEAN', 1)");
    const qint32 commune = lastNum("COMMUNE");
    for (int i = 0; i < 61; ++i)
        db.Execute("INSERT INTO FACTSANSTF (NUMBAIL, NUMCOM, PERIODE) VALUES (?, ?, '202603')",
                   {farmLease(QString::number(i).rightJustified(3, u'0').toLatin1().constData(), martin), commune});
    kvbtest::DialogScript dialogs;
    kvbtest::WhenShownModal<kvb::farm::FDivListe2>([](kvb::farm::FDivListe2& window) {
        EXPECT_EQ(window.MSFlexGrid2->rowCount(), 61);
        kvbtest::WhenShownModal<kvb::farm::FDivListe2>([](kvb::farm::FDivListe2& again) { again.close(); });
        window.Command1[5].click();
    });
    commands.Run(QStringLiteral("MenuFerm"), int(kvb::farm::MenuFermItem::FacturesSansTaxesFoncieres));
    EXPECT_EQ(output.pdfs, 1);
    EXPECT_EQ(output.titles, QStringList{"Liste des baux sans calcul de taxes foncières"});
    const QStringList texts = jobTexts();
    EXPECT_TRUE(texts.contains("page 2"));
    EXPECT_FALSE(texts.contains("page 3"));
    EXPECT_TRUE(texts.contains("FACTURATION 03/2026"));
    EXPECT_EQ(texts.count("Date m.à.j"), 2) << "the headings on each page";
    EXPECT_EQ(texts.count("012 SAINT-JEAN"), 61);
}

} // namespace
