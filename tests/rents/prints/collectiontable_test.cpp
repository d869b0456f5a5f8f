// The lease's collections table read back from its job: the lease's blocks at their places,
// the certificates in words, the grid's cells with hidden columns taking no room, heading rows
// bold and centred, amounts right-aligned, the frame, and rows past the frame on a next page.
#include "accounts/records/rowvalues.h"
#include "core/amounts/workdate.h"
#include "rents/engine/callamounts.h"
#include "rents/engine/calldates.h"
#include "rents/prints/collectiontable.h"
#include "rents/settings/rentsettings.h"
#include "tests/rents/buildinglistfixture.h"

#include "tests/support/qstringprint.h"

#include <gtest/gtest.h>

namespace {

class CollectionTableTest : public kvbtest::BuildingListTest {
protected:
    void SetUp() override
    {
        BuildingListTest::SetUp();
        platform::db::Recordset rs = db.OpenRecordset("SELECT NUM FROM BAIL WHERE NOBAIL='00013'");
        leaseNum = qint32(rs.Value("NUM").number());
        rs.Close();
        db.Execute("UPDATE BAIL SET JUSTIFASSU=1, JUSTIFENTRETIEN=0, LOYER=700, TYPEDB=2, DB=0 WHERE NUM=?", {leaseNum});
        // Columns: hidden, due date, a hidden number, rent due and received, the balance.
        grid.widths = {0, 720, 15, 840, 840, 840};
        grid.rows = {{"*", "Ech.", "num", "Dû", "Reçu", "Solde"}, {"", "ANT", "", "", "", ""}};
        for (int month = 1; month <= 12; ++month)
            grid.rows.append({"", QStringLiteral("%1/2026").arg(month, 2, 10, QChar('0')), "7", "700,00", "650,00", "50,00"});
    }

    QStringList calls()
    {
        kvbtest::RecordingSink sink;
        kvb::PlayPrintJob(kvb::PrintJobEngine().JobPath, sink);
        return sink.calls;
    }

    kvb::CollectionGrid grid;
    qint32 leaseNum = 0;
};

TEST_F(CollectionTableTest, TheLeaseAboveItsGrid)
{
    kvb::PrintEncaissementsBail(grid, leaseNum);
    EXPECT_EQ(output.titles, QStringList{"Encaissements"});
    EXPECT_EQ(output.pdfs, 1);
    const QStringList c = calls();
    const QStringList expected{
        "text 12,96,92,110 [Locataire : ] 0",
        "text 392,96,472,110 [Propriétaire : ] 0",
        "text 92,236,172,250 [00003] 0",             // y 140: No LOT
        "text 312,236,392,250 [Date du bail : ] 0",
        "text 312,292,412,306 [Dépôt de garantie : ] 0",
        "text 612,278,682,292 [Fourni] 0",           // y 182: Justif. Assu.
        "text 612,292,682,306 [A fournir] 0",
        "text 92,348,172,362 [00002] 0",             // y 252: No IMM.
        "text 392,348,472,362 [700,00] 2",
        "text 312,362,392,376 [Sans taxe:] 0",
        "line 370,96,370,208",
        "line 12,222,727,222",
        "line 12,334,727,334",
        "text 75,516,218,530 [LOYERS] 1",
    };
    for (const QString& call : expected)
        EXPECT_TRUE(c.contains(call)) << call.toStdString();
}

TEST_F(CollectionTableTest, GridCellsWithoutTheHiddenColumns)
{
    kvb::PrintEncaissementsBail(grid, leaseNum);
    const QStringList c = calls();
    // Row 0 on line 31, bold and centred; the hidden columns take no room: 60, then 70 wide, 3 apart.
    for (const char* call : {"text 12,530,72,544 [Ech.] 1", "text 75,530,145,544 [Dû] 1", "text 148,530,218,544 [Reçu] 1",
                             "text 12,558,72,572 [ANT] 1",
                             // Row 2 on line 35: the date bold and centred, the amounts right-aligned 2 inside.
                             "text 12,586,72,600 [01/2026] 1", "text 75,586,143,600 [700,00] 2", "text 221,586,289,600 [50,00] 2"})
        EXPECT_TRUE(c.contains(QString::fromUtf8(call))) << call;
    EXPECT_FALSE(c.contains("text 75,586,143,600 [7] 2")) << "the number column is hidden";
    EXPECT_FALSE(c.contains("page 2"));
}

TEST_F(CollectionTableTest, RowsPastTheFrameContinueUnderTheHeadings)
{
    for (int extra = 0; extra < 4; ++extra)
        grid.rows.append({"", QStringLiteral("X%1").arg(extra), "", "1,00", "", ""});
    kvb::PrintEncaissementsBail(grid, leaseNum);
    const QStringList c = calls();
    const qsizetype second = c.indexOf("page 2");
    ASSERT_GT(second, 0);
    const QStringList next = c.mid(second);
    // Row k lies on line 33 + k up to line 49: rows 14 to 16 (X0 to X2) fit, row 17 goes over.
    EXPECT_TRUE(next.contains("text 12,530,72,544 [Ech.] 1"));
    EXPECT_TRUE(next.contains("text 12,586,72,600 [X3] 1"));
    EXPECT_TRUE(c.mid(0, second).contains("text 12,782,72,796 [X2] 1"));
}

// The table shows a VAT lease without a rate of its own at the rate of the day, where the record
// sheet takes that of its current call: the two differ once the rate changes between them.
TEST_F(CollectionTableTest, AVatLeaseWithoutItsOwnRateShowsTheRateOfTheDay)
{
    const QDate work = kvb::ValueDate(kvb::GetWorkDate());
    db.Execute("INSERT INTO VARTAXE (NOMVAR, VALVAR, VALDATE) VALUES ('TVA', '0,2', ?)", {QDate(2014, 1, 1)});
    db.Execute("INSERT INTO VARTAXE (NOMVAR, VALVAR, VALDATE) VALUES ('TVA', '0,1', ?)", {work.addDays(1)});
    // Paid in arrears once a year: its current call ends the period, after the change.
    db.Execute("UPDATE BAIL SET TYPEDB=1, DB=0, TERME=0, PERIODICITE=2, AVISDECALE=0, DTFIN=NULL, DTENTREE=? WHERE NUM=?",
               {QDate(work.year(), work.month(), 1), leaseNum});
    kvb::LoadParamLoyers();
    ASSERT_EQ(kvb::GetTauxTVADate(kvb::GetDateAppelPeriode(leaseNum, work)), 10) << "the current call comes after the change";
    kvb::PrintEncaissementsBail(grid, leaseNum);
    const QStringList c = calls();
    EXPECT_TRUE(c.contains("text 312,362,392,376 [TVA:] 0"));
    EXPECT_TRUE(c.contains("text 392,362,472,376 [20,00 %] 2"));
}

TEST_F(CollectionTableTest, CancelledDialogPrintsNothing)
{
    output.cancel = true;
    kvb::PrintEncaissementsBail(grid, leaseNum);
    EXPECT_EQ(output.pdfs, 0);
}

} // namespace
