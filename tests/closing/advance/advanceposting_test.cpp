#include "accounts/entrynumbers/linestates.h"
#include "closing/advance/advancelabel.h"
#include "closing/advance/advanceposting.h"
#include "tests/entry/postingdbfixture.h"
#include "tests/support/faultinjection.h"

#include <gtest/gtest.h>

namespace {

using namespace platform::ui;

class AdvancePostingTest : public kvbtest::PostingDbTest {
protected:
    void TearDown() override
    {
        kvb::InstallAdvanceUpdateCheck({});
        kvb::UpdatePendingFlag() = false;
        PostingDbTest::TearDown();
    }

    void line(int noecr, int avance, qint32 numCpt, double mt, const QString& label = "LIGNE",
              const QString& piece = QString(), const QDate& date = QDate(2026, 3, 17))
    {
        db.Execute("INSERT INTO ECR (NOECR, AVANCE, NUMCPT, NUMJRL, [DATE], LIBELLE, MT, PIECE, CENTRALISE) "
                   "VALUES (?, ?, ?, 70, ?, ?, ?, ?, FALSE)",
                   {noecr, avance, numCpt, date, label, mt, piece});
    }
    // A two-line entry, the client credited.
    void entry(int noecr, int avance, double mt, const QString& label = "LIGNE", const QString& piece = QString())
    {
        line(noecr, avance, client, mt, label, piece);
        line(noecr, avance, fees, -mt, label, piece);
    }
    // The entry's transfer with its validated row (one NOEDI), its delayed receipt (the entry's
    // piece) and its payment details.
    void sideRows(int noecr, int avance, const QString& piece)
    {
        db.Execute("INSERT INTO VIREMENTS (NOECR, AVANCE, ETAT, NOEDI) VALUES (?, ?, 0, ?)", {noecr, avance, 100 + noecr});
        db.Execute("INSERT INTO VRTVALID (NOECR, NOEDI) VALUES (?, ?)", {noecr, 100 + noecr});
        db.Execute("INSERT INTO RECUDELAI (NOECR, PIECE) VALUES (?, ?)", {noecr, piece});
        db.Execute("INSERT INTO LCR (NOECR, AVANCE) VALUES (?, ?)", {noecr, avance});
    }
    QList<int> numbers(const QString& table)
    {
        QList<int> found;
        platform::db::Recordset rs = db.OpenRecordset("SELECT NOECR FROM " + table + " ORDER BY NOECR");
        for (; !rs.Eof(); rs.MoveNext())
            found.append(int(rs.Value("NOECR").number()));
        rs.Close();
        return found;
    }
    void countersAt(const QString& value)
    {
        kvb::WritePref(kvb::Pref(228), value);
        kvb::WritePref(kvb::Pref(229), value);
    }
    void expectCounters(const QString& value)
    {
        EXPECT_EQ(kvb::ReadPref(kvb::Pref(228)), value);
        EXPECT_EQ(kvb::ReadPref(kvb::Pref(229)), value);
    }
};

TEST(AdvanceLabel, TheCancelledEntryFollowsTheShift)
{
    const struct {
        const char* label;
        int shift;
        const char* shifted;
    } cases[] = {
        {"ANNUL. ECR. 2 DU 05/01/2024", 1500, "ANNUL. ECR. 1502 DU 05/01/2024"},
        {"ANNUL. ECR. 7 - DUPONT", 10, "ANNUL. ECR. 17 DUPONT"},
        {"ANNUL. ECR. 3", 4, "ANNUL. ECR. 7 "},
        {"ANNUL. ECR. 0 DU 05/01/2024", 10, "ANNUL. ECR. 0 DU 05/01/2024"},
        {"HONORAIRES DUPONT", 10, "HONORAIRES DUPONT"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(kvb::ShiftCancelledEntryLabel(c.label, c.shift), c.shifted) << c.label;
}

TEST_F(AdvancePostingTest, NothingDueOnlyResetsTheCounters)
{
    countersAt("4");
    entry(1, kvb::avance::Posted, 10);
    EXPECT_TRUE(kvb::PostEcrAvance("17/03/2026", false));
    expectCounters("0");
    // Advance entries of a later day stay.
    entry(1, kvb::avance::Advance, 10);
    countersAt("4");
    EXPECT_TRUE(kvb::PostEcrAvance("16/03/2026", false));
    expectCounters("0");
    EXPECT_EQ(number("SELECT COUNT(*) FROM ECR WHERE AVANCE=9"), 2);
}

TEST_F(AdvancePostingTest, AdvanceEntriesFollowTheLastPostedOneWithTheirSideRows)
{
    entry(1499, kvb::avance::Posted, 5);
    entry(1500, kvb::avance::Posted, 5);
    // A posted entry's transfer and payment details of an advance number stay.
    db.Execute("INSERT INTO VIREMENTS (NOECR, AVANCE, ETAT) VALUES (2, 0, 1)");
    db.Execute("INSERT INTO LCR (NOECR, AVANCE) VALUES (2, 0)");
    for (int n : {1, 2, 3}) {
        const QString piece = QStringLiteral("R000000%1").arg(n);
        entry(n, kvb::avance::Advance, 10 * n, n == 3 ? "ANNUL. ECR. 2 DU 05/01/2024" : "LIGNE", piece);
        sideRows(n, kvb::avance::Advance, piece);
    }
    db.Execute("INSERT INTO CHEQUE (AVANCE) VALUES (9)");
    dialogs.AnswerMsgBox(vbYes, "Les écritures saisies d'avance vont maintenant être\rcomptabilisées en date du "
                                "17/03/2026.\rVeuillez confirmer.");
    EXPECT_TRUE(kvb::PostEcrAvance("17/03/2026", false));

    EXPECT_EQ(entryNumbers("SELECT NOECR FROM ECR WHERE NOECR>0 ORDER BY NOECR, NUM", {}),
              (QList<int>{1499, 1499, 1500, 1500, 1501, 1501, 1502, 1502, 1503, 1503}));
    EXPECT_EQ(number("SELECT COUNT(*) FROM ECR WHERE AVANCE=9"), 0);
    EXPECT_EQ(value("SELECT LIBELLE FROM ECR WHERE NOECR=1503").text(), "ANNUL. ECR. 1502 DU 05/01/2024");
    for (const char* table : {"VIREMENTS", "LCR"})
        EXPECT_EQ(numbers(table), (QList<int>{2, 1501, 1502, 1503})) << table;
    for (const char* table : {"VRTVALID", "RECUDELAI"})
        EXPECT_EQ(numbers(table), (QList<int>{1501, 1502, 1503})) << table;
    EXPECT_EQ(number("SELECT COUNT(*) FROM VIREMENTS WHERE AVANCE<>0"), 0);
    EXPECT_EQ(number("SELECT COUNT(*) FROM LCR WHERE AVANCE<>0"), 0);
    EXPECT_EQ(number("SELECT COUNT(*) FROM CHEQUE WHERE AVANCE<>0"), 0);
    // The account totals take the posted amounts once, and the lines are centralised.
    EXPECT_DOUBLE_EQ(number("SELECT CREDIT FROM CPT WHERE NUM=?", {client}), 60);
    EXPECT_DOUBLE_EQ(number("SELECT DEBIT FROM CPT WHERE NUM=?", {fees}), 60);
    EXPECT_EQ(number("SELECT COUNT(*) FROM ECR WHERE NOECR>1500 AND CENTRALISE=FALSE"), 0);
}

TEST_F(AdvancePostingTest, ThePostedEntriesSideRowsOfAnAdvanceNumberKeepTheirEntry)
{
    // After an annual closing every posted line and every delayed receipt carries entry number 1,
    // the number the first advance entry has in its own sequence.
    line(1, kvb::avance::Posted, client, 80, "R*LOCATAIRE", "R0000100");
    line(1, kvb::avance::Posted, fees, -80, "R*LOCATAIRE", "R0000100");
    db.Execute("INSERT INTO RECUDELAI (NOECR, PIECE) VALUES (1, 'R0000100')");
    db.Execute("INSERT INTO VRTVALID (NOECR, NOEDI) VALUES (1, 7)");
    entry(1, kvb::avance::Advance, 10, "LIGNE", "R0000200");
    db.Execute("INSERT INTO RECUDELAI (NOECR, PIECE) VALUES (1, 'R0000200')");
    db.Execute("INSERT INTO VIREMENTS (NOECR, AVANCE, ETAT, NOEDI) VALUES (1, 9, 0, 8)");
    db.Execute("INSERT INTO VRTVALID (NOECR, NOEDI) VALUES (1, 8)");
    EXPECT_TRUE(kvb::PostEcrAvance("17/03/2026", true));
    EXPECT_EQ(number("SELECT NOECR FROM RECUDELAI WHERE PIECE='R0000100'"), 1) << "the posted receipt keeps its entry";
    EXPECT_EQ(number("SELECT NOECR FROM RECUDELAI WHERE PIECE='R0000200'"), 2);
    EXPECT_EQ(number("SELECT NOECR FROM VRTVALID WHERE NOEDI=7"), 1) << "the posted transfer keeps its entry";
    EXPECT_EQ(number("SELECT NOECR FROM VRTVALID WHERE NOEDI=8"), 2);
    EXPECT_EQ(number("SELECT NOECR FROM VIREMENTS WHERE NOEDI=8"), 2);
}

TEST_F(AdvancePostingTest, ShortPostedRunNeverRenumbersTwice)
{
    entry(1, kvb::avance::Posted, 5);
    for (int n : {1, 2, 3}) {
        entry(n, kvb::avance::Advance, 10);
        db.Execute("INSERT INTO VIREMENTS (NOECR, AVANCE, ETAT) VALUES (?, 9, 0)", {n});
    }
    EXPECT_TRUE(kvb::PostEcrAvance("17/03/2026", true));
    EXPECT_EQ(numbers("VIREMENTS"), (QList<int>{2, 3, 4}));
    EXPECT_EQ(entryNumbers("SELECT NOECR FROM ECR WHERE NOECR>0 ORDER BY NOECR, NUM", {}),
              (QList<int>{1, 1, 2, 2, 3, 3, 4, 4}));
}

TEST_F(AdvancePostingTest, AnAdvanceEdiEntryBecomesTheNextHeldOne)
{
    entry(12, kvb::avance::Posted, 5);
    line(800010, kvb::avance::HeldEdi, client, 7, "SAS", QString(), QDate(2026, 3, 16));
    line(900003, kvb::avance::Advance, client, 50);
    line(900003, kvb::avance::Advance, fees, -50);
    db.Execute("INSERT INTO VIREMENTS (NOECR, AVANCE, ETAT) VALUES (900003, 9, 0)");
    EXPECT_TRUE(kvb::PostEcrAvance("17/03/2026", true));
    EXPECT_EQ(entryNumbers("SELECT NOECR FROM ECR WHERE AVANCE=2 ORDER BY NOECR, NUM", {}),
              (QList<int>{800010, 800011, 800011}));
    EXPECT_EQ(number("SELECT COUNT(*) FROM ECR WHERE NOECR=800011 AND [DATE]=#03/17/2026#"), 2);
    EXPECT_EQ(number("SELECT COUNT(*) FROM ECR WHERE NOECR=800010 AND [DATE]=#03/16/2026#"), 1);
    EXPECT_EQ(number("SELECT AVANCE FROM VIREMENTS WHERE NOECR=800011"), 2);
    // Held lines are not posted: no totals yet.
    EXPECT_DOUBLE_EQ(number("SELECT CREDIT FROM CPT WHERE NUM=?", {client}), 0);
}

TEST_F(AdvancePostingTest, ProvisionalInvoicesTakeDefinitiveNumbers)
{
    kvb::WritePref(kvb::Pref(6), "41");
    kvb::WritePref(kvb::Pref(7), "3");
    db.Execute("INSERT INTO LIGNES_TAXE (NUMJTX, NUMFAC) VALUES (77, 'F003AV')");
    db.Execute("INSERT INTO LIGNES_TAXE (NUMJTX, NUMFAC) VALUES (78, 'A001AV')");
    entry(1, kvb::avance::Advance, 10, "FACTURE", "F003AV");
    entry(2, kvb::avance::Advance, 10, "FACTURE", "F004AV");
    entry(3, kvb::avance::Advance, -10, "AVOIR", "A001AV");
    EXPECT_TRUE(kvb::PostEcrAvance("17/03/2026", true));
    EXPECT_EQ(number("SELECT COUNT(*) FROM ECR WHERE NOECR=1 AND PIECE='F00042'"), 2);
    EXPECT_EQ(number("SELECT COUNT(*) FROM ECR WHERE NOECR=2 AND PIECE=''"), 2);
    EXPECT_EQ(number("SELECT COUNT(*) FROM ECR WHERE NOECR=3 AND PIECE='A00004'"), 2);
    EXPECT_EQ(number("SELECT NUMJTX FROM LIGNES_TAXE WHERE NUMFAC='F00042'"), 77);
    EXPECT_EQ(number("SELECT NUMJTX FROM FACTMP WHERE NUMFAC='F00042'"), 77);
    EXPECT_EQ(number("SELECT NUMJTX FROM FACTMP WHERE NUMFAC='A00004'"), 78);
    EXPECT_EQ(kvb::ReadPref(kvb::Pref(6)), "42");
}

TEST_F(AdvancePostingTest, RefusalPostsNothingButResetsTheCounters)
{
    countersAt("2");
    entry(1, kvb::avance::Advance, 10);
    dialogs.AnswerMsgBox(vbNo, "Veuillez confirmer.");
    EXPECT_FALSE(kvb::PostEcrAvance("17/03/2026", false));
    EXPECT_EQ(number("SELECT COUNT(*) FROM ECR WHERE AVANCE=9"), 2);
    expectCounters("0");
}

TEST_F(AdvancePostingTest, AnUpdateToInstallStopsBeforeAnything)
{
    countersAt("2");
    entry(1, kvb::avance::Advance, 10);
    kvb::InstallAdvanceUpdateCheck([] { return true; });
    EXPECT_FALSE(kvb::PostEcrAvance("17/03/2026", true));
    EXPECT_TRUE(kvb::UpdatePendingFlag());
    EXPECT_EQ(number("SELECT COUNT(*) FROM ECR WHERE AVANCE=9"), 2);
    expectCounters("2");
}

TEST_F(AdvancePostingTest, AFailureLeavesTheAdvanceEntriesAsTheyWere)
{
    countersAt("2");
    entry(5, kvb::avance::Posted, 5);
    entry(1, kvb::avance::Advance, 10, "ANNUL. ECR. 1 DU 01/03/2026", "R0000001");
    sideRows(1, kvb::avance::Advance, "R0000001");
    kvbtest::ExpectWholeAtEachFault(
        db,
        {"BEFORE UPDATE ON LCR", "BEFORE UPDATE OF CREDIT ON CPT", "BEFORE UPDATE OF NOECR ON ECR",
         "BEFORE INSERT ON ECR"},
        {"ECR", "CPT", "VIREMENTS", "VRTVALID", "RECUDELAI", "LCR", "PREF"},
        [] { kvb::PostEcrAvance("17/03/2026", true); });
    // The posting lock was given back.
    EXPECT_TRUE(kvb::LockRec(kvb::lockrec::Posting));
    kvb::UnlockRec(kvb::lockrec::Posting);
}

} // namespace
