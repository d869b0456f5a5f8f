// The statement pointing against a reconciliation under way: the balances' check, the runs in
// file and CDCNet-EDI mode (pieces met twice, a stop that undoes everything), the state shown,
// and what keeping or dropping the pointing leaves.
#include "reconciliation/statement/statementpointing.h"
#include "platform/os/paths/paths.h"
#include "tests/reconciliation/statementfixture.h"

namespace {

class StatementPointingTest : public kvbtest::StatementTest {
protected:
    void SetUp() override
    {
        StatementTest::SetUp();
        post({.noecr = 10, .date = QDate(2026, 3, 2), .jl = 5, .piece = "L1234567", .mt = -150});
        post({.noecr = 11, .date = QDate(2026, 3, 3), .jl = 5, .piece = "R0000001", .mt = 80});
        post({.noecr = 12, .date = QDate(2026, 3, 4), .jl = 5, .piece = "V0000001", .mt = -300});
        post({.noecr = 13, .date = QDate(2026, 3, 4), .jl = 5, .piece = "V0000002", .mt = -300});
        ASSERT_TRUE(kvb::RebuildRbq(0));
        kvb::EnsureStatementPieceField();
        session = std::make_unique<kvb::PointingSession>(setup(1000));
        session->Reload();
    }

    void addReleve(const QString& enreg, const QDate& date, double amount, const QString& piece = QString(), int numcdc = 0)
    {
        db.Execute("INSERT INTO RELEVE (ENREG, COMPTE, [DATE], DTRELEVE, MONTANT, PIECE, LIBELLE, NUMCDC) VALUES (?, ?, ?, ?, ?, ?, 'OPERATION', ?)",
                   {enreg, account, date, date, amount, piece, numcdc});
    }

    // 01, the operations, 07 (balance 1000 before them).
    void statement(const QList<std::pair<double, QString>>& operations)
    {
        addReleve("01", QDate(2026, 3, 1), 1000);
        double balance = 1000;
        int day = 5;
        for (const auto& [amount, piece] : operations) {
            addReleve("04", QDate(2026, 3, day), amount, piece, day);
            balance += amount;
            ++day;
        }
        addReleve("07", QDate(2026, 3, day - 1), balance, QString(), day - 1);
    }

    QStringList pointedPieces()
    {
        QStringList pieces;
        platform::db::Recordset rs = db.OpenRecordset("SELECT PIECE, DTPT1 FROM RBQTMP GROUP BY PIECE, DTPT1 ORDER BY PIECE");
        for (; !rs.Eof(); rs.MoveNext())
            pieces << kvb::RowText(rs, "PIECE") + u' ' + kvb::RowDate(rs, "DTPT1").toString(QStringLiteral("dd/MM"));
        rs.Close();
        return pieces;
    }

    QString pieceKvbs()
    {
        QStringList pieces;
        platform::db::Recordset rs = db.OpenRecordset("SELECT POINTE, PIECEKVB FROM RELEVE WHERE ENREG='04' ORDER BY NUM");
        for (; !rs.Eof(); rs.MoveNext())
            pieces << kvb::RowText(rs, "POINTE") + u':' + kvb::RowText(rs, "PIECEKVB");
        rs.Close();
        return pieces.join(u' ');
    }

    static bool neverStop(const QString&) { return false; }

    QString account = QStringLiteral("400310000100012345678");
    std::unique_ptr<kvb::PointingSession> session;
};

TEST_F(StatementPointingTest, TheBalancesMustFollowEachOtherToTheCent)
{
    const struct {
        double closing;
        bool consecutive;
    } cases[] = {{850, true}, {850.004, true}, {850.01, false}, {849.99, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.closing);
        db.Execute("DELETE * FROM RELEVE");
        addReleve("01", QDate(2026, 3, 1), 1000);
        addReleve("04", QDate(2026, 3, 2), -150);
        addReleve("07", QDate(2026, 3, 2), c.closing);
        kvb::StatementBalances balances;
        ASSERT_TRUE(kvb::ReadStatementBalances(balances));
        EXPECT_EQ(kvb::StatementBalancesConsecutive(balances), c.consecutive);
    }
    db.Execute("DELETE * FROM RELEVE WHERE ENREG='07'");
    kvb::StatementBalances balances;
    EXPECT_FALSE(kvb::ReadStatementBalances(balances));
}

TEST_F(StatementPointingTest, AFileRunPointsByReferenceAndByAmountAtTheOperationsDate)
{
    statement({{-150, "1234567"}, {80, ""}, {-300, "ABC"}, {-150, "1234567"}});
    kvb::StatementPointing pointing(*session, false);
    EXPECT_EQ(pointing.Run(neverStop), QStringLiteral("1 ligne(s) non pointée(s) !"));
    // File mode gives L1234567 to both of its operations; the first date stays.
    EXPECT_EQ(pointedPieces(), (QStringList{"L1234567 05/03", "R0000001 06/03"}));
    EXPECT_EQ(pieceKvbs(), QStringLiteral("-1:L1234567 -1:R0000001 0: -1:L1234567"));
    EXPECT_EQ(pointing.PiecesPointees(), QStringLiteral("L1234567/R0000001/L1234567/"));
    pointing.DepointReleve();
    EXPECT_TRUE(pointedPieces().isEmpty());
    EXPECT_TRUE(pointing.PiecesPointees().isEmpty());
}

TEST_F(StatementPointingTest, AnEdiRunGivesAPieceOnceAndUndoesThePreviousRunFirst)
{
    statement({{-150, "1234567"}, {-150, "1234567"}, {80, ""}});
    kvb::StatementPointing pointing(*session, true);
    EXPECT_EQ(pointing.Run(neverStop), QStringLiteral("1 ligne(s) non pointée(s) !"));
    EXPECT_EQ(pieceKvbs(), QStringLiteral("-1:L1234567 0: -1:R0000001"));
    // The accountant unpoints R0000001 by hand; the next run starts again from nothing.
    session->DepointePiece(QStringLiteral("R0000001"));
    EXPECT_EQ(pointing.Run(neverStop), QStringLiteral("1 ligne(s) non pointée(s) !"));
    EXPECT_EQ(pointing.PiecesPointees(), QStringLiteral("L1234567/R0000001/"));
    EXPECT_EQ(pointedPieces(), (QStringList{"L1234567 05/03", "R0000001 07/03"}));
}

TEST_F(StatementPointingTest, AStoppedRunUnpointsEverythingTheWindowPointed)
{
    statement({{-150, "1234567"}, {80, ""}});
    kvb::StatementPointing pointing(*session, false);
    ASSERT_EQ(pointing.Run(neverStop), QStringLiteral("Relevé pointé !"));
    QStringList texts;
    EXPECT_EQ(pointing.Run([&texts](const QString& text) {
        texts << text;
        return true;
    }),
              QString());
    EXPECT_EQ(texts, QStringList{"Pointage en cours - 50,00 %"});
    // In file mode the pieces of the earlier complete run go too.
    EXPECT_TRUE(pointedPieces().isEmpty());
    EXPECT_EQ(value("SELECT COUNT(*) FROM RELEVE WHERE POINTE<>0"), QStringLiteral("0"));
}

TEST_F(StatementPointingTest, AnEmptyStatementOrReconciliationPointsNothing)
{
    kvb::StatementPointing pointing(*session, false);
    EXPECT_EQ(pointing.Run(neverStop), QStringLiteral("0 ligne pointée !"));
    statement({{-150, "1234567"}});
    db.Execute("DELETE * FROM RBQ");
    session->Reload();
    EXPECT_EQ(pointing.Run(neverStop), QStringLiteral("0 ligne pointée !"));
    EXPECT_TRUE(pointedPieces().isEmpty());
}

TEST_F(StatementPointingTest, TheClosingQuestionFollowsTheState)
{
    const struct {
        const char* etat;
        kvb::StatementClosing closing;
    } cases[] = {{"", kvb::StatementClosing::Silent},
                 {"  ", kvb::StatementClosing::Silent},
                 {"Relevé pointé !", kvb::StatementClosing::Full},
                 {"2 ligne(s) non pointée(s) !", kvb::StatementClosing::Partial},
                 {"0 ligne pointée !", kvb::StatementClosing::Partial}};
    for (const auto& c : cases)
        EXPECT_EQ(kvb::StatementClosingOf(QString::fromUtf8(c.etat)), c.closing) << c.etat;
    EXPECT_TRUE(kvb::StatementClosingQuestion(kvb::StatementClosing::Full).startsWith(QStringLiteral("Le relevé a été pointé en totalité.")));
    const struct {
        const char* name;
        const char* pointed;
    } names[] = {{"C:\\BQ\\ABC.TXT", "C:\\BQ\\ABC pointé.TXT"}, {"RELEVE", "RELEVE pointé"}, {"R.TX", "R.TX pointé"}, {"A.B.CDE", "A.B pointé.CDE"}};
    for (const auto& n : names)
        EXPECT_EQ(kvb::PointedStatementFileName(QString::fromUtf8(n.name)), QString::fromUtf8(n.pointed));
}

TEST_F(StatementPointingTest, KeepingConsumesTheEdiLinesShownAndRenamesTheFile)
{
    // Lines up to the last operation shown (05/03, rank 5) go, later ones stay; a pointed line goes.
    addEdiLine({.date = QDate(2026, 3, 4), .numcdc = 9});
    addEdiLine({.date = QDate(2026, 3, 5), .numcdc = 5});
    addEdiLine({.date = QDate(2026, 3, 5), .numcdc = 6});
    addEdiLine({.date = QDate(2026, 3, 9), .numcdc = 1});
    addEdiLine({.date = QDate(2026, 3, 9), .numcdc = 2, .pointe = 1, .account = QStringLiteral("AUTRE")});
    addEdiLine({.date = QDate(2026, 3, 1), .numcdc = 1, .account = QStringLiteral("AUTRE")});
    statement({{-150, "1234567"}});
    const QString file = writeBytes(QStringLiteral("ABC.TXT"), "x");
    writeBytes(QStringLiteral("ABC pointé.TXT"), "older");
    kvb::KeepStatementPointing(platform::ToWindowsPath(file), account);
    EXPECT_EQ(value("SELECT COUNT(*) FROM RELEVE"), QStringLiteral("0"));
    EXPECT_EQ(value("SELECT COUNT(*) FROM RELEVE_EDI WHERE COMPTE=?", {account}), QStringLiteral("2"));
    EXPECT_EQ(value("SELECT MIN(NUMCDC) FROM RELEVE_EDI WHERE COMPTE=? AND [DATE]=#03/05/2026#", {account}), QStringLiteral("6"));
    EXPECT_EQ(value("SELECT COUNT(*) FROM RELEVE_EDI WHERE COMPTE='AUTRE'"), QStringLiteral("1"));
    EXPECT_FALSE(QFile::exists(file));
    QFile pointed(path(QStringLiteral("data/ABC pointé.TXT")));
    ASSERT_TRUE(pointed.open(QIODevice::ReadOnly));
    EXPECT_EQ(pointed.readAll(), QByteArray("x"));

    addEdiLine({.date = QDate(2026, 3, 4)});
    kvb::DeleteEdiStatementLines(account);
    EXPECT_EQ(value("SELECT COUNT(*) FROM RELEVE_EDI WHERE COMPTE=?", {account}), QStringLiteral("0"));
}

} // namespace
