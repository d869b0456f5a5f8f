// The inspection record of a journal's reconciliation: its stamp and its snapshot.
#include "accounts/bank/rbqsnapshot.h"
#include "tests/accounts/bank/rbqfixture.h"

namespace {

// Rows go straight into RBQ, RBQTMP and RBQINSPECT by SQL, so each test decides exactly which
// lines are outstanding and which are being pointed. The code under test is reached only through
// SaveInspectionRbq and GetDtInspectRbq.
class RbqInspectionTest : public kvbtest::RbqTest {
protected:
    // An RBQ row; answers its NUM.
    qint32 outstanding(int jl, const QDate& date, const QString& piece, int noecr)
    {
        db.Execute("INSERT INTO RBQ (NUMJRL, [DATE], PIECE, NOECR, MT, LIBELLE, CPT, RBQTRI, NUMDANSECR) "
                   "VALUES (?, ?, ?, ?, -12.5, 'CHEQUE', '51210000 BANQUE', 'K', 77)",
                   {jl, date, piece, noecr});
        // The row just inserted is found as the highest NUM, which holds because the test is the
        // only writer and NUM grows with each insert.
        return value("SELECT MAX(NUM) FROM RBQ").toInt();
    }

    // One journal's saved lines as PIECE/NOECR/date, joined by commas. The ORDER BY makes the text
    // comparable whatever order the rows were stored in; no rows gives an empty string.
    QString snapshot(int jl)
    {
        QStringList rows;
        platform::db::Recordset rs = db.OpenRecordset(
            "SELECT PIECE & '/' & NOECR & '/' & FORMAT([DATE],'dd/mm/yyyy') FROM RBQINSPECT WHERE NUMJRL=? ORDER BY PIECE, NOECR", 0, {jl});
        for (; !rs.Eof(); rs.MoveNext())
            rows << platform::CStr(rs.Value(0));
        return rows.join(u',');
    }
};

TEST_F(RbqInspectionTest, TheSnapshotHoldsTheLinesOutstandingOnTheDateLessThoseBeingPointed)
{
    client = addAccount(QString(), QStringLiteral("51210000"), QStringLiteral("BANQUE"));
    // Two posted entries around the inspection date: 41 falls on 31/03/2026 and 57 two days later,
    // so the stamp must name 41 as the last entry although 57 is higher.
    post({41, QDate(2026, 3, 31), 12, QStringLiteral("L0000001")});
    post({57, QDate(2026, 4, 2), 12, QStringLiteral("L0000002")});
    outstanding(12, QDate(2026, 3, 1), QStringLiteral("L0000001"), 20);
    outstanding(12, QDate(2026, 3, 31), QStringLiteral("L0000002"), 41); // on the date itself
    outstanding(12, QDate(2026, 4, 1), QStringLiteral("L0000003"), 45);  // after it
    const qint32 pointed = outstanding(12, QDate(2026, 2, 1), QStringLiteral("B0000004"), 12);
    outstanding(12, QDate(2026, 2, 1), QStringLiteral("B0000004"), 13); // same piece, another entry: stays
    outstanding(14, QDate(2026, 1, 1), QStringLiteral("V0000005"), 9);
    // NUMECR holds the NUM of the RBQ row, not its piece. That is why entry 12 of B0000004 leaves
    // the snapshot while entry 13 of the same piece stays in it.
    db.Execute("INSERT INTO RBQTMP (NUMECR, PIECE, DTPT1) VALUES (?, 'B0000004', #03/05/2026#)", {pointed});
    // Journal 14 already has a saved line, and V0000005 outstanding in RBQ. Saving journal 12 must
    // neither delete the first nor add the second.
    db.Execute("INSERT INTO RBQINSPECT (NUMJRL, PIECE, NOECR, [DATE]) VALUES (14, 'V0000009', 1, #01/01/2026#)");

    EXPECT_EQ(kvb::GetDtInspectRbq(QStringLiteral("12")), QString());
    kvb::SaveInspectionRbq(QStringLiteral("12"), QStringLiteral("31/03/2026"));

    EXPECT_EQ(kvb::GetDtInspectRbq(QStringLiteral("12")), QStringLiteral("31/03/2026 - DERN. ECR. : 41"));
    EXPECT_EQ(snapshot(12), QStringLiteral("B0000004/13/01/02/2026,L0000001/20/01/03/2026,L0000002/41/31/03/2026"));
    EXPECT_EQ(snapshot(14), QStringLiteral("V0000009/1/01/01/2026")) << "another journal's snapshot is untouched";
    // The remaining columns are copied from the RBQ row as they are. ISNULL gives -1 for true, so
    // DTPT1 is empty in the snapshot of a line not being pointed.
    EXPECT_EQ(value("SELECT CPT & '|' & LIBELLE & '|' & MT & '|' & RBQTRI & '|' & NUMDANSECR & '|' & ISNULL(DTPT1) "
                    "FROM RBQINSPECT WHERE NOECR=20"),
              QStringLiteral("51210000 BANQUE|CHEQUE|-12,5|K|77|-1"));

    // A new inspection replaces the stamp and the whole snapshot, in the same row.
    db.Execute("DELETE FROM RBQTMP");
    // With RBQTMP empty, entry 12 comes back. An earlier date drops the March lines, and as both
    // entries are posted after 01/02/2026 the last entry reads 0.
    kvb::SaveInspectionRbq(QStringLiteral("12"), QStringLiteral("01/02/2026"));
    EXPECT_EQ(value("SELECT COUNT(*) FROM RBQDTINSPECT WHERE NUMJRL=12"), QStringLiteral("1"));
    EXPECT_EQ(kvb::GetDtInspectRbq(QStringLiteral("12")), QStringLiteral("01/02/2026 - DERN. ECR. : 0"));
    EXPECT_EQ(snapshot(12), QStringLiteral("B0000004/12/01/02/2026,B0000004/13/01/02/2026"));
}

TEST_F(RbqInspectionTest, ADateThatIsNoneWritesNothing)
{
    outstanding(12, QDate(2026, 3, 1), QStringLiteral("L0000001"), 20);
    // 31 February does not exist. The call must throw before either table is written, hence the
    // two counts of 0.
    EXPECT_ANY_THROW(kvb::SaveInspectionRbq(QStringLiteral("12"), QStringLiteral("31/02/2026")));
    EXPECT_EQ(value("SELECT COUNT(*) FROM RBQDTINSPECT"), QStringLiteral("0"));
    EXPECT_EQ(value("SELECT COUNT(*) FROM RBQINSPECT"), QStringLiteral("0"));
    EXPECT_EQ(kvb::GetDtInspectRbq(QStringLiteral("XX")), QString()) << "a journal that is no number reads as 0";
}

} // namespace
