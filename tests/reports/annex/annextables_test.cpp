/*
 * Checks account balances at a given date and the bank and partner tables drawn from them. The
 * balance tests call AnnexBalanceAt directly on the fixture's accounts. The table tests pass a
 * drawing function to a helper that opens a job and a page, lets the function draw, closes both
 * and reads the texts back in order. The tables take their date from the shared layout values, so
 * that date has to be set beforehand.
 */
#include "print/job/printjob.h"
#include "print/job/format/printjobplayer.h"
#include "print/job/printjobstate.h"
#include "print/pagelayout/pagelayoutvalues.h"
#include "reports/annex/annextables.h"
#include "tests/print/printjobfixture.h"
#include "tests/reports/annex/annexfixture.h"

#include <gtest/gtest.h>

namespace {

class AnnexTables : public kvbtest::AnnexOfficeTest {
protected:
    void SetUp() override
    {
        AnnexOfficeTest::SetUp();
        kvbtest::StartPrintEngine(path(QStringLiteral("work")));
        // The drawing functions receive a field and a database but no date; this is where they
        // find it.
        kvb::LayoutValues().AnnexDate = QStringLiteral("15/04/2024");
    }
    void TearDown() override
    {
        kvb::LayoutValues() = kvb::PageLayoutValues{};
        kvbtest::StopPrintEngine();
        AnnexOfficeTest::TearDown();
    }

    // The texts the table wrote, in order.
    QStringList drawn(void (*table)(const kvb::LayoutItem&, platform::db::Database))
    {
        // A field such as a page layout would supply, giving the table its position and size.
        kvb::LayoutItem field;
        field.X = 10;
        field.Y = 40;
        field.Width = 180;
        field.Height = 5;
        kvb::OpenPrintJob(QStringLiteral("Annexe"));
        // The helper opens and ends the page itself, because the table draws into a page that is
        // already there.
        kvb::NewPrintPage();
        table(field, db);
        kvb::EndPrintPage();
        kvb::ClosePrintJob();
        kvbtest::RecordingSink sink;
        kvb::PlayPrintJob(kvb::PrintJobEngine().JobPath, sink);
        QStringList texts;
        // Empty texts are kept, since a blank column is part of what the tests compare.
        for (const QString& call : sink.calls)
            if (call.startsWith(QLatin1String("text ")))
                texts.append(call.mid(call.indexOf(u'[') + 1, call.lastIndexOf(u']') - call.indexOf(u'[') - 1));
        return texts;
    }
};

TEST_F(AnnexTables, BalancesAtTheDateFromTheRunningTotals)
{
    const qint32 clients = qint32(db.OpenRecordset("SELECT NUM FROM CPT WHERE TYPE=1").Value("NUM").number());
    // These are the sums of the two clients' lines: debits 200+200+100 = 500, credit 300.
    db.Execute("UPDATE CPT SET DEBIT=500, CREDIT=300 WHERE NUM=?", {clients}); // its clients' totals
    const struct {
        qint32 account;
        QDate date;
        double balance;
        const char* why;
    } cases[] = {
        {bank, {2024, 4, 15}, -1500, "the line typed in advance is in no total"},
        {bank, {2024, 1, 31}, -1000, "the later debit taken back"},
        {clients, {2024, 4, 15}, -200, "a class record by its accounts' lines"},
        {clients, {2024, 1, 31}, 100, ""},
        {journal, {2024, 1, 31}, 900, "a journal by its lines the other way round"},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(kvb::AnnexBalanceAt(c.account, c.date, db), c.balance) << c.why;

    // The post raises the journal's credit total by 500 as well, so 1400 less the 500 after the
    // date gives 900 again.
    post(db, 7, "20/04/2024", dupont, -500);
    EXPECT_DOUBLE_EQ(kvb::AnnexBalanceAt(journal, {2024, 4, 15}, db), 900)
        << "a client's line after the date in the journal is the journal's credit after it";
}

TEST_F(AnnexTables, TheBanksGroupsWithTheirTotals)
{
    post(db, 7, "20/04/2024", bank, -77); // after the date: changes nothing
    const QStringList texts = drawn(kvb::PrintAnnexeBanques);
    // A group with accounts prints column titles, its lines, a rule and totals; a group without
    // accounts prints its heading alone. Debit balances appear unsigned in their own column.
    const QStringList want = {"(1) Banques diverses (512)", "Compte", "Libellé", "Solde débiteur", "Solde créditeur",
                              "51200000", "BANQUE", "1 500,00", "51210000", "BANQUE 2", "100,00", QString(100, u'-'),
                              "Totaux des Soldes  :  ", "1 500,00", "100,00", "(1) Entreprises d'investissement (516)",
                              "(1) Autres organismes financiers (517)", "(1) Intérêts courus (518)"};
    EXPECT_EQ(texts, want) << "no collectivity category: the table ends after its fourth group";
}

TEST_F(AnnexTables, TheLocalAuthoritiesBlock)
{
    // The block depends on this category being present; the test above shows the table ending
    // without it.
    db.Execute("INSERT INTO CATCPT (LIB) VALUES ('COLLECTIVITES LOCALES')");
    for (const auto& [ncpt, amount] : {std::pair{"000010", -100.0}, {"000011", -50.0}, {"000012", 0.0}}) {
        const qint32 town = addAccount("4110", ncpt, "COMMUNE");
        // MAX(NUM) picks the category just inserted. The fixture's own two clients have none and
        // stay out of the block.
        db.Execute("UPDATE CPT SET NUMCAT=(SELECT MAX(NUM) FROM CATCPT) WHERE NUM=?", {town});
        if (amount != 0)
            post(db, 3, "10/03/2024", town, amount);
    }
    const QStringList texts = drawn(kvb::PrintAnnexeBanques);
    // The bank groups come before this heading and are cut off, leaving the block alone to
    // compare.
    const QStringList tail = texts.mid(texts.indexOf(QStringLiteral("Débiteurs")));
    // Two debtors add up to 100+50 = 150, with their number in brackets. No town is in credit, so
    // that text is empty, and the one without movements counts as settled.
    EXPECT_EQ(tail, QStringList({"Débiteurs", "Créditeurs", "Soldés", "CLIENTS 'Collectivités'", "150,00 (2)", "", " (1)"}));
}

TEST_F(AnnexTables, ThePartnersGroupsPrintTheirHeadingsEvenEmpty)
{
    const qint32 partner = addAccount("", "45500000", "ME DURAND");
    post(db, 2, "10/02/2024", partner, 250);
    addAccount("", "10700000", "ME DURAND PRELEVEMENTS"); // settled: not shown
    const QStringList texts = drawn(kvb::PrintAnnexeAssocies);
    EXPECT_EQ(texts.first(), "(1) Comptes courants des notaires associés (455)");
    EXPECT_TRUE(texts.contains("ME DURAND"));
    EXPECT_FALSE(texts.contains("ME DURAND PRELEVEMENTS"));
    // Totals follow the one group that has a line to show, while the headings of the empty groups
    // still print.
    EXPECT_EQ(texts.count("Totaux des Soldes  :  "), 1);
    EXPECT_EQ(texts.last(), "(2) Dont comptes de répartition périodique des charges et des produits (488)");
}

} // namespace
