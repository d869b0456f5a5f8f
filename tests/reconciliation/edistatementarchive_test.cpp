// The CDCNet-EDI statements received: their list and its floor, the pieces an archived operation
// is shown with, the reprint rebuilding RELEVE from the archived copy (or saying it is gone), and
// damaged copies that never crash nor half-write RELEVE.
#include "core/edi/component/ediexchangefolder.h"
#include "core/workstation/posts/lockfile.h"
#include "reconciliation/archive/edistatementarchive.h"
#include "tests/reconciliation/statementfixture.h"
#include "tests/support/dialogscript.h"

#include <QDir>
#include <QRandomGenerator>

namespace {

class EdiStatementArchiveTest : public kvbtest::StatementTest {
protected:
    void SetUp() override
    {
        StatementTest::SetUp();
        // The exchange folder belongs to this test's tree.
        kvb::ForgetEdiExchangeFolder();
        kvb::WritePref(kvb::Pref(58), QStringLiteral("01/01/2026"));
        db.Execute("INSERT INTO RELEVESEDI (JL, NOECR, [DATE], DTRELEVE, SLDOLD, SLDNEW, FILENAME) VALUES "
                   "('05', 40, #03/10/2026#, #03/10/2026#, 1000, 955.5, 'RELEVE 20260310 - 101010.xml')");
        db.Execute("INSERT INTO RELEVESEDI (JL, NOECR, [DATE], DTRELEVE, SLDOLD, SLDNEW, FILENAME) VALUES "
                   "('05', 12, #12/20/2025#, #12/20/2025#, 0, 0, 'RELEVE 20251220 - 101010.xml')");
    }

    void TearDown() override
    {
        kvb::ForgetEdiExchangeFolder();
        StatementTest::TearDown();
    }

    static QString copy(int announced, const QString& lines)
    {
        return QStringLiteral("[DEM]\r\nCBQ=40031\r\nCGU=00001\r\nCPT=00012345678\r\nCLERIB=12\r\n[EXTRAIT]\r\nSOLDEDEB=1000,00\r\n"
                              "DTDEB=01/03/2026\r\nSOLDEFIN=955,50\r\nDTFIN=10/03/2026\r\nCDBQ=40031\r\nCDGU=00001\r\nCPT=00012345678\r\n"
                              "NBOPE=%1\r\n")
                   .arg(announced)
               + lines;
    }

    static QString operation(int n, const char* date, const char* sens, const char* amount, const char* reference, const char* label1,
                             const char* label2 = "")
    {
        return QStringLiteral("[LIGNE%1]\r\nDTECR=%2\r\nDTVAL=%2\r\nCOPIBQ=05\r\nSENS=%3\r\nMNT=%4\r\nNUMECR=%5\r\nTXTLIB1=%6\r\nTXTLIB2=%7\r\n")
            .arg(n)
            .arg(QString::fromLatin1(date), QString::fromLatin1(sens), QString::fromLatin1(amount), QString::fromLatin1(reference),
                 QString::fromLatin1(label1), QString::fromLatin1(label2));
    }

    void archive(const QString& text)
    {
        QDir().mkpath(path(QStringLiteral("data/EDI-LOG/RELEVES")));
        writeBytes(QStringLiteral("EDI-LOG/RELEVES/RELEVE 20260310 - 101010.txt"), text.toLatin1());
    }
};

TEST_F(EdiStatementArchiveTest, TheListKeepsTheStatementsFromTheFloorDate)
{
    const QList<kvb::ReceivedEdiStatement> rows = kvb::ReceivedEdiStatements(0, QString(), QString());
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows.first().label, QStringLiteral("BANQUE CDC"));
    EXPECT_EQ(rows.first().newBalance, 955.5);
    EXPECT_TRUE(kvb::ReceivedEdiStatements(5, QStringLiteral("11/03/2026"), QString()).isEmpty());
    EXPECT_EQ(kvb::ReceivedEdiStatements(5, QString(), QStringLiteral("10/03/2026")).size(), 1);
}

TEST_F(EdiStatementArchiveTest, EachOperationGetsThePieceOfItsKind)
{
    const struct {
        const char* name;
        bool debit;
        const char* reference;
        const char* label1;
        const char* label2;
        const char* piece;
    } cases[] = {
        {"transfer sent", true, "ABCDEF1234567", "VIREMENT", "", "E1234567"},
        {"credit", false, "ABCDEF1234567", "VIREMENT", "", ""},
        {"reference P", true, "P123", "VIREMENT", "", ""},
        {"direct debit", true, "", "PRLV EDF", "", "P0000000"},
        {"direct debit over a long reference", true, "ABCDEF1234567", "PREL URSSAF", "", "P0000000"},
        {"credit labelled as a debit", false, "", "PRLV EDF", "", ""},
        {"deposit slip", false, "", "REMISE", "BORDEREAU  N   0000123", "B0000123"},
        {"slip number not on seven digits", false, "", "REMISE", "BORDEREAU N 123", ""},
        {"slip written otherwise", false, "", "REMISE", "BORDEREAU NO 123", ""},
        {"other debit", true, "12345", "CHEQUE", "", "12345"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        kvb::EdiStatementLine line;
        line.debit = c.debit;
        line.reference = QString::fromLatin1(c.reference);
        line.firstLabel = QString::fromLatin1(c.label1);
        line.twoLabels = line.firstLabel + u' ' + QString::fromLatin1(c.label2);
        EXPECT_EQ(kvb::ArchivedEdiStatementPiece(line), QString::fromLatin1(c.piece));
    }
}

TEST_F(EdiStatementArchiveTest, AReprintRebuildsTheStatementFromItsArchivedCopy)
{
    archive(copy(3, operation(1, "02/03/2026", "D", "50,00", "", "PRLV EDF") + operation(2, "", "C", "1,00", "", "SANS DATE")
                        + operation(3, "05/03/2026", "C", "5,50", "", "REMISE", "BORDEREAU N 0000042")));
    db.Execute("INSERT INTO RELEVE (ENREG, PIECE, MONTANT) VALUES ('04', 'OLD', 1)");
    const QList<kvb::ReceivedEdiStatement> rows = kvb::ReceivedEdiStatements(0, QString(), QString());
    ASSERT_TRUE(kvb::ReprintReceivedEdiStatement(rows.first()));
    EXPECT_EQ(output.titles.last(), QStringLiteral("Releve CDCNet-EDI du compte : BANQUE CDC - 40031000010001234567812"));
    EXPECT_EQ(releveRows(), (QStringList{"01  1000.00", "04 P0000000 -50.00", "04 B0000042 5.50", "07  955.50"}));
    EXPECT_EQ(value("SELECT NUMCDC FROM RELEVE WHERE PIECE='B0000042' AND DTRELEVE=#03/10/2026#"), QStringLiteral("3"));
    EXPECT_EQ(value("SELECT COUNT(*) FROM RELEVE WHERE ENREG='07' AND [DATE]=#03/05/2026# AND NUMCDC=3"), QStringLiteral("1"));
    EXPECT_EQ(value("SELECT COUNT(*) FROM RELEVE WHERE COMPTE='400310000100012345678'"), QStringLiteral("4"));
    EXPECT_TRUE(kvb::LockRec(kvb::lockrec::BankReconciliation)) << "the lock is freed";
    kvb::UnlockRec(kvb::lockrec::BankReconciliation);
}

TEST_F(EdiStatementArchiveTest, AGoneCopyOrAnEmptyOneOrATakenLockSaySoAndKeepTheStatement)
{
    db.Execute("INSERT INTO RELEVE (ENREG, PIECE, MONTANT) VALUES ('04', 'OLD', 1)");
    const kvb::ReceivedEdiStatement row = kvb::ReceivedEdiStatements(0, QString(), QString()).first();
    {
        kvbtest::DialogScript dialogs;
        dialogs.AnswerMsgBox(platform::ui::vbOK, "n'existe pas.");
        dialogs.AnswerMsgBox(platform::ui::vbOK, "Ce relevé n'existe plus dans l'archive !");
        EXPECT_FALSE(kvb::ReprintReceivedEdiStatement(row));
    }
    archive(copy(0, QString()));
    {
        kvbtest::DialogScript dialogs;
        dialogs.AnswerMsgBox(platform::ui::vbOK, "Il n'y à aucune opération à imprimer.");
        EXPECT_FALSE(kvb::ReprintReceivedEdiStatement(row));
    }
    archive(copy(1, operation(1, "02/03/2026", "D", "50,00", "", "PRLV EDF")));
    ASSERT_TRUE(kvb::LockRec(kvb::lockrec::BankReconciliation));
    {
        kvbtest::DialogScript dialogs;
        dialogs.AnswerMsgBox(platform::ui::vbOK, "Ce module est utilisé par un autre poste.");
        EXPECT_FALSE(kvb::ReprintReceivedEdiStatement(row));
    }
    kvb::UnlockRec(kvb::lockrec::BankReconciliation);
    EXPECT_EQ(releveRows(), QStringList{"04 OLD 1.00"});
}

// Copies cut anywhere or with random bytes written over them: the reader and the rebuild never
// fail otherwise than by writing a whole statement or nothing.
TEST_F(EdiStatementArchiveTest, DamagedCopiesNeverCrashNorHalfWriteTheStatement)
{
    const QByteArray good = copy(3, operation(1, "02/03/2026", "D", "50,00", "", "PRLV EDF") + operation(2, "03/03/2026", "C", "1,00", "", "X")
                                        + operation(3, "05/03/2026", "C", "5,50", "", "REMISE", "BORDEREAU N 0000042"))
                                .toLatin1();
    const QString file = path(QStringLiteral("data/DAMAGED.TXT"));
    QRandomGenerator random(80);
    for (int round = 0; round < 200; ++round) {
        QByteArray bytes = good;
        if (round % 2 == 0) {
            bytes.truncate(random.bounded(bytes.size()));
        } else {
            for (int i = 0; i < 8; ++i)
                bytes[random.bounded(bytes.size())] = char(random.bounded(256));
        }
        writeBytes(QStringLiteral("DAMAGED.TXT"), bytes);
        const kvb::EdiStatement statement = kvb::ReadEdiStatement(file, kvb::EdiStatementReading::Archived);
        db.Execute("DELETE * FROM RELEVE");
        const bool loaded = kvb::LoadArchivedEdiStatement(statement);
        const int rows = value("SELECT COUNT(*) FROM RELEVE").toInt();
        EXPECT_EQ(rows, loaded ? int(statement.lines.size()) + 2 : 0);
    }
}

} // namespace
