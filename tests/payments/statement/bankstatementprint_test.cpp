// The print of a bank statement: columns, pages, balances, the pointing column and its star.
#include "payments/statement/bankstatementprint.h"
#include "core/settings/amountsettings.h"
#include "print/job/printjob.h"
#include "print/layout/reportheaderentryno.h"
#include "print/job/format/printjobwrap.h"
#include "tests/accounts/accountsdbfixture.h"
#include "tests/print/printjobfixture.h"

#include <QRegularExpression>

namespace {

class BankStatementPrintTest : public kvbtest::AccountsDbTest {
protected:
    void SetUp() override
    {
        AccountsDbTest::SetUp();
        kvbtest::StartPrintEngine(path(QStringLiteral("work")));
        kvb::InstallReportLastEntryNo([](const QString&, platform::db::Database) { return qint32(1); });
        kvb::SetAmountFormat(QStringLiteral("##,###,###,##0.00"));
        // The statement import adds the matched piece to databases that lack it.
        db.Execute("ALTER TABLE RELEVE ADD COLUMN PIECEKVB TEXT(8)");
    }

    void TearDown() override
    {
        kvb::InstallReportLastEntryNo(nullptr);
        kvbtest::StopPrintEngine();
        AccountsDbTest::TearDown();
    }

    void line(const QString& label, double amount, const QString& piece = QString(), int pointed = 0, const QString& kvbPiece = QString())
    {
        db.Execute("INSERT INTO RELEVE (ENREG, [DATE], LIBELLE, DATEVAL, PIECE, MONTANT, POINTE, PIECEKVB) "
                   "VALUES ('04', #03/02/2026#, ?, #03/04/2026#, ?, ?, ?, ?)",
                   {label, piece, amount, pointed, kvbPiece});
    }

    // The calls of the job printed; empty when none was opened.
    QStringList print(bool pointing)
    {
        platform::db::Recordset lines = db.OpenRecordset("SELECT * FROM RELEVE WHERE ENREG='04' ORDER BY NUM");
        const bool printed = kvb::PrintReleveBancaire(lines, {"01/03/2026", "-1 500,00", "31/03/2026", "2 250,00"}, pointing,
                                                      QStringLiteral("Relevé"));
        if (!printed)
            return {};
        kvb::ClosePrintJob();
        kvbtest::RecordingSink sink;
        kvb::PlayPrintJob(kvb::PrintJobEngine().JobPath, sink);
        return sink.calls;
    }

    static int count(const QStringList& calls, const QString& part)
    {
        return int(std::count_if(calls.begin(), calls.end(), [&](const QString& call) { return call.contains(part); }));
    }
};

TEST_F(BankStatementPrintTest, PointingColumnShowsThePieceAndEntryAndStarsALinePointedOnItsAmount)
{
    for (int noecr : {12, 12, 15}) {
        db.Execute("INSERT INTO RBQ (NUMJRL, PIECE, NOECR) VALUES (12, 'B0000004', ?)", {noecr});
        db.Execute("INSERT INTO RBQTMP (NUMECR, PIECE) SELECT MAX(NUM), 'B0000004' FROM RBQ");
    }
    db.Execute("INSERT INTO RBQ (NUMJRL, PIECE, NOECR) VALUES (12, 'L0000002', 41)");
    db.Execute("INSERT INTO RBQTMP (NUMECR, PIECE) SELECT MAX(NUM), 'L0000002' FROM RBQ");
    line(QStringLiteral("REMISE CHEQUES"), 1200, QStringLiteral("1234567"), -1, QStringLiteral("B0000004"));
    line(QStringLiteral("CHEQUE 41"), -350.5, QString(), -1, QStringLiteral("L0000002"));
    line(QStringLiteral("FRAIS"), -12, QStringLiteral("7654321"));

    const QStringList calls = print(true);

    EXPECT_EQ(count(calls, QStringLiteral("[PIECE/ECR. POINTÉE]")), 1);
    EXPECT_EQ(count(calls, QStringLiteral("text 621,146,726,160 [B0000004 / 000012...] 0")), 1);
    EXPECT_EQ(count(calls, QStringLiteral("text 621,160,726,174 [L0000002 / 000041] 0")), 1);
    EXPECT_EQ(count(calls, QStringLiteral("text 621,174,726,188 [-- Pas pointé --] 1")), 1);
    EXPECT_EQ(count(calls, QStringLiteral("text 729,160,734,174 [*] 2")), 1) << "only the line the bank gave no piece";
    EXPECT_TRUE(calls.contains(QStringLiteral("font Courrier New 8 b1 i0 u0")));
    // Amounts by their sign, balances in the same columns.
    EXPECT_EQ(count(calls, QStringLiteral("text 528,146,608,160 [1 200,00] 2")), 1);
    EXPECT_EQ(count(calls, QStringLiteral("text 445,160,525,174 [350,50] 2")), 1);
    EXPECT_EQ(count(calls, QStringLiteral("text 48,118,326,132 [Ancien solde au 01.03.2026] 2")), 1);
    EXPECT_EQ(count(calls, QStringLiteral("text 445,118,525,132 [1 500,00] 2")), 1);
    EXPECT_EQ(count(calls, QStringLiteral("text 48,202,326,216 [Nouveau solde au 31.03.2026] 2")), 1);
    EXPECT_EQ(count(calls, QStringLiteral("text 528,202,608,216 [2 250,00] 2")), 1);
    EXPECT_EQ(count(calls, QStringLiteral("text 10,146,55,160 [02.03.26] 0")), 1);
    EXPECT_EQ(count(calls, QStringLiteral("text 339,146,384,160 [04.03.26] 0")), 1);
    // The star's three lines, once, in capitals.
    EXPECT_EQ(count(calls, QStringLiteral("text 10,230,735,244 [L'ÉTOILE EN FIN DE LIGNE")), 1);
    EXPECT_EQ(count(calls, QStringLiteral("text 10,258,735,272 [LE POINTAGE SUR LE SEUL CRITÈRE 'MONTANT' EST INCERTAIN.")), 1);

    // Without the pointing column: no heading, no cell, no star.
    const QStringList plain = print(false);
    for (const QString& absent : {QStringLiteral("POINTÉE"), QStringLiteral("Pas pointé"), QStringLiteral("[*]"),
                                  QStringLiteral("L'ÉTOILE")})
        EXPECT_EQ(count(plain, absent), 0) << absent.toStdString();
    EXPECT_EQ(count(plain, QStringLiteral("[B0000004")), 0);
}

TEST_F(BankStatementPrintTest, LinesFlowOntoANewPageWithTheOpeningBalanceOnTheFirstOnly)
{
    const QString label = QStringLiteral("UN LIBELLE ASSEZ LONG POUR TENIR SUR TROIS LIGNES DE LA COLONNE DES LIBELLES DU RELEVE, "
                                         "CAR IL DECRIT L'OPERATION DANS LE MOINDRE DETAIL POSSIBLE");
    kvb::SetPrintJobMeasureFont(QStringLiteral("Arial"), 8, false, false, false, false);
    QString wrapped;
    const int rows = kvb::WrapPrintText(label, wrapped, 263, false);
    ASSERT_GE(rows, 3);
    line(label, 10);
    for (int i = 0; i < 70; ++i)
        line(QStringLiteral("LIGNE %1").arg(i), 1);

    const QStringList calls = print(false);

    // Rows from 4 for the long label, then one row per line until the row passes 60.
    const int next = 4 + rows;
    EXPECT_EQ(count(calls, QStringLiteral("text 58,146,336,%1 [UN LIBELLE").arg(146 + 14 * rows)), 1);
    EXPECT_EQ(count(calls, QStringLiteral("text 58,%1,336,%2 [LIGNE 0] 0").arg(90 + 14 * next).arg(104 + 14 * next)), 1);
    const int lastOnFirst = 60 - next;
    EXPECT_EQ(count(calls, QStringLiteral("text 58,930,336,944 [LIGNE %1] 0").arg(lastOnFirst)), 1);
    EXPECT_EQ(count(calls, QStringLiteral("text 58,118,336,132 [LIGNE %1] 0").arg(lastOnFirst + 1)), 1)
        << "the next page starts after its headings";
    EXPECT_TRUE(calls.contains(QStringLiteral("page 2")));
    EXPECT_FALSE(calls.contains(QStringLiteral("page 3")));
    EXPECT_EQ(count(calls, QStringLiteral("[Ancien solde au")), 1);
    EXPECT_EQ(count(calls, QStringLiteral("[Nouveau solde au")), 1);
    EXPECT_EQ(count(calls, QStringLiteral("[PIECE] 1")), 2) << "headings on every page";
}

TEST_F(BankStatementPrintTest, AnEmptyStatementPrintsNothing)
{
    platform::db::Recordset lines = db.OpenRecordset("SELECT * FROM RELEVE");
    EXPECT_FALSE(kvb::PrintReleveBancaire(lines, {"01/03/2026", "0", "31/03/2026", "0"}, true, QStringLiteral("Relevé")));
    EXPECT_FALSE(QFile::exists(kvb::PrintJobEngine().JobPath));
}

} // namespace
