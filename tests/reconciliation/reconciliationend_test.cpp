// The end of a reconciliation confirmed: the archived statement and its RBQIMP row, the pointing
// written for every line of each piece, and a failure that leaves everything as it was.
#include "accounts/bank/rbqsnapshot.h"
#include "core/files/zip/ziparchive.h"
#include "reconciliation/ending/reconciliationend.h"
#include "tests/reconciliation/reconciliationfixture.h"
#include "tests/support/dialogscript.h"
#include "tests/support/faultinjection.h"

#include <QDir>

namespace {

// A bank journal is posted, loaded into RBQ and partly pointed in a session, then
// ValidateReconciliation() is run on the balances and lines that input() gathers. The tests read
// the tables back: once after a success, once after a failure forced on each of several writes,
// and once through a new session opened on the rebuilt RBQ. The set-up order matters, as RBQ is
// filled from the posted entries and the session works on the pieces it has loaded from there.
class ReconciliationEndTest : public kvbtest::ReconciliationTest {
protected:
    void SetUp() override
    {
        ReconciliationTest::SetUp();
        // A letter-cheque of two lines in one entry, a receipt, and a receipt left outstanding.
        letter = post({.noecr = 12, .date = QDate(2026, 3, 4), .jl = 5, .piece = "L0000007", .mt = -200});
        post({.noecr = 12, .date = QDate(2026, 3, 4), .jl = 5, .piece = "L0000007", .mt = -100});
        post({.noecr = 13, .date = QDate(2026, 3, 5), .jl = 5, .piece = "R0000001", .mt = 80});
        post({.noecr = 14, .date = QDate(2026, 3, 6), .jl = 5, .piece = "R0000002", .mt = 40});
        ASSERT_TRUE(kvb::RebuildRbq(0));
        session = std::make_unique<kvb::PointingSession>(setup(700));
        session->Reload();
        ASSERT_TRUE(session->PointePiece(QStringLiteral("L0000007"), true, QStringLiteral("10/03/2026")));
        ASSERT_TRUE(session->PointePiece(QStringLiteral("R0000001"), true, QStringLiteral("15/03/2026")));
    }

    // The bank balance is asked of the session at the moment of the call, so the pieces must be
    // pointed before. The set-up is used here for its query alone, and the 700 of the books is
    // given again by hand.
    kvb::ReconciliationPrintInput input() const
    {
        return {.caption = QStringLiteral("Rapprochement bancaire : Journal 05 \"BANQUE CDC\""),
                .journalCode = QStringLiteral("05"),
                .accountingBalance = 700,
                .bankBalance = session->BankBalance(),
                .lines = setup().lines,
                .sortSuffix = QStringLiteral(" - par PIECE")};
    }

    // The tables compared before and after a failed confirmation; a table left out of this list
    // could change unnoticed.
    const QStringList tables{"ECR", "RBQ", "RBQ_DT", "RBQIMP", "RBQINSPECT", "RBQTMP"};
    // Held by pointer because the session can only be built once the set-up has filled RBQ.
    std::unique_ptr<kvb::PointingSession> session;
    qint32 letter = 0;
};

TEST_F(ReconciliationEndTest, ConfirmingArchivesTheStatementAndPointsEveryLineOfEachPiece)
{
    // The snapshot is taken before the pointing of this reconciliation.
    db.Execute("DELETE FROM RBQTMP");
    kvb::SaveInspectionRbq(QStringLiteral("05"), QStringLiteral("31/03/2026"));
    // The session was loaded before RBQTMP was emptied, so it is loaded again before the same two
    // pieces are pointed anew.
    session->Reload();
    ASSERT_TRUE(session->PointePiece(QStringLiteral("L0000007"), true, QStringLiteral("10/03/2026")));
    ASSERT_TRUE(session->PointePiece(QStringLiteral("R0000001"), true, QStringLiteral("15/03/2026")));

    ASSERT_TRUE(kvb::ValidateReconciliation(input()));

    // The statement date is the later of the two pointing dates, 15/03, and 14 is the highest
    // entry number posted. The bank's 660 is the books' 700 less the 40 of R0000002, still
    // outstanding.
    EXPECT_EQ(kvbtest::QueryRows(db, "SELECT JL, NOECR, FORMAT([DATE],'dd/mm/yyyy'), FORMAT(DTRELEVE,'dd/mm/yyyy'), SLD, SLDBQ FROM RBQIMP"),
              QStringList{"05|14|30/06/2026|15/03/2026|700|660"});
    // One pointing by piece dates both lines of L0000007, while entry 14 keeps an empty date.
    EXPECT_EQ(kvbtest::QueryRows(db, "SELECT NOECR, FORMAT(DTPT1,'dd/mm/yyyy') FROM ECR WHERE NUMJRL=5 ORDER BY NUM"),
              (QStringList{"12|10/03/2026", "12|10/03/2026", "13|15/03/2026", "14|"}));
    // RBQ_DT takes one row for a piece, even for L0000007 with its two lines.
    EXPECT_EQ(kvbtest::QueryRows(db, "SELECT PIECE, FORMAT([DATE],'dd/mm/yyyy'), FORMAT(DTPT1,'dd/mm/yyyy') FROM RBQ_DT ORDER BY PIECE"),
              (QStringList{"L0000007|04/03/2026|10/03/2026", "R0000001|05/03/2026|15/03/2026"}));
    // The pointed pieces leave RBQ, and only the outstanding one remains.
    EXPECT_EQ(kvbtest::QueryRows(db, "SELECT PIECE FROM RBQ"), QStringList{"R0000002"});
    // The snapshot keeps its four lines, and those of the pointed pieces receive their dates
    // afterwards.
    EXPECT_EQ(kvbtest::QueryRows(db, "SELECT PIECE, FORMAT(DTPT1,'dd/mm/yyyy') FROM RBQINSPECT ORDER BY NUM"),
              (QStringList{"L0000007|10/03/2026", "L0000007|10/03/2026", "R0000001|15/03/2026", "R0000002|"}));
    // The job is in the archive folder's first numbered zip, under the row's number.
    const QString name = kvb::ReconciliationArchiveName(1).section(u'\\', -1);
    EXPECT_TRUE(name.endsWith(QStringLiteral("000000001.RBQ"))) << name.toStdString();
    const std::optional<QStringList> entries = kvb::ZipEntryNames(path(QStringLiteral("data/Rbq/Rbq0001.zip")));
    ASSERT_TRUE(entries.has_value());
    EXPECT_TRUE(entries->contains(name));
}

TEST_F(ReconciliationEndTest, AFailureOfAnyWriteLeavesEverythingAsItWasAndSaysSo)
{
    // Each fault breaks a different write, so whatever was written before it has to be undone. As
    // the tables come back unchanged, the next turn starts from the same state.
    for (const char* fault : {"BEFORE INSERT ON RBQ_DT", "BEFORE UPDATE ON ECR", "BEFORE DELETE ON RBQ", "BEFORE INSERT ON RBQIMP"}) {
        SCOPED_TRACE(fault);
        const QStringList before = kvbtest::TablesRows(db, tables);
        kvbtest::InjectFault(db, QString::fromLatin1(fault));
        {
            kvbtest::DialogScript dialogs;
            dialogs.AnswerMsgBox(platform::ui::vbOK, "Le pointage n'a pas pu être enregistré");
            EXPECT_FALSE(kvb::ValidateReconciliation(input()));
        }
        kvbtest::DropFault(db);
        EXPECT_EQ(kvbtest::TablesRows(db, tables), before);
    }
    // Holds when the archive folder was never made as well as when it has no zip in it.
    EXPECT_FALSE(QDir(path(QStringLiteral("data/Rbq"))).exists() && !QDir(path(QStringLiteral("data/Rbq"))).entryList({"*.zip"}).isEmpty());
}

TEST_F(ReconciliationEndTest, TheNextReconciliationOpensWithoutThePiecesPointed)
{
    ASSERT_TRUE(kvb::ValidateReconciliation(input()));
    // With RBQTMP emptied and RBQ rebuilt, the pointed pieces can stay out only through what the
    // confirmation stored.
    db.Execute("DELETE FROM RBQTMP");
    ASSERT_TRUE(kvb::RebuildRbq(0));
    kvb::PointingSession next(setup());
    next.Reload();
    QStringList pieces;
    for (const kvb::PointingRow& row : next.Rows())
        pieces << row.piece;
    EXPECT_EQ(pieces, QStringList{"R0000002"});
    // Confirming raises no request by itself. Once raised, a request is answered true a single
    // time, because taking it also clears it.
    EXPECT_FALSE(kvb::TakeReconciliationReopenRequest());
    kvb::RequestReconciliationReopen();
    EXPECT_TRUE(kvb::TakeReconciliationReopenRequest());
    EXPECT_FALSE(kvb::TakeReconciliationReopenRequest());
}

} // namespace
