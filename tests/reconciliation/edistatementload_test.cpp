// The statement made from the CDC account's EDI lines: the balances around the operations, the
// card-invoice piece, the fields each EDI version brings (compared as numbers), the limit date,
// and the message when nothing new came.
#include "core/settings/ediversionorder.h"
#include "core/settings/globalsettings.h"
#include "reconciliation/statement/edistatementload.h"
#include "tests/reconciliation/statementfixture.h"

namespace {

class EdiStatementLoadTest : public kvbtest::StatementTest {
protected:
    void SetUp() override
    {
        StatementTest::SetUp();
        kvb::Settings().EdiVersion = QStringLiteral("9.2");
        addEdiLine({.date = QDate(2026, 3, 2), .numcdc = 1, .amount = -150, .balance = 850, .piece = "1234567"});
        addEdiLine({.date = QDate(2026, 3, 2), .numcdc = 2, .amount = -20, .balance = 830, .piece = "9999999",
                    .label = QStringLiteral("FACTURE CARTE 12/03")});
        addEdiLine({.date = QDate(2026, 3, 3), .numcdc = 1, .amount = 70, .balance = 900, .piece = "E0000045",
                    .label = QStringLiteral("VIREMENT CARTE GRISE")});
        // Pointed already, and another account's line.
        addEdiLine({.date = QDate(2026, 3, 1), .numcdc = 1, .amount = 5, .balance = 1000, .pointe = 1});
        addEdiLine({.date = QDate(2026, 3, 2), .numcdc = 1, .amount = 5, .balance = 5, .account = QStringLiteral("AUTRE")});
    }

    void TearDown() override
    {
        kvb::ResetGlobalSettings();
        StatementTest::TearDown();
    }

    // A text field of the operation of that piece, "" when Null.
    QString operationField(const char* field, const QString& piece)
    {
        platform::db::Recordset rs = db.OpenRecordset("SELECT * FROM RELEVE WHERE PIECE=?", 0, {piece});
        const QString text = rs.Eof() ? QStringLiteral("(none)") : kvb::RowText(rs, field);
        rs.Close();
        return text;
    }

    const QString account = QStringLiteral("400310000100012345678");
};

TEST_F(EdiStatementLoadTest, TheUnpointedLinesMakeOneStatementBetweenItsBalances)
{
    db.Execute("INSERT INTO RELEVE (ENREG, PIECE, MONTANT) VALUES ('04', 'OLD', 1)");
    QString none;
    EXPECT_EQ(kvb::LoadEdiStatement(account, QDate(), none), 3);
    EXPECT_TRUE(none.isEmpty());
    EXPECT_EQ(releveRows(), (QStringList{"01  1000.00", "04 1234567 -150.00", "04 C0000000 -20.00", "04 E0000045 70.00", "07  900.00"}));
    EXPECT_EQ(value("SELECT COUNT(*) FROM RELEVE WHERE COMPTE=?", {account}), QStringLiteral("5"));
    EXPECT_EQ(value("SELECT NUMCDC FROM RELEVE WHERE ENREG='07' AND [DATE]=#03/03/2026# AND DTRELEVE=#03/03/2026#"), QStringLiteral("1"));
    EXPECT_EQ(value("SELECT COUNT(*) FROM RELEVE WHERE ENREG='01' AND DTRELEVE=#03/02/2026#"), QStringLiteral("1"));
    EXPECT_EQ(value("SELECT COUNT(*) FROM RELEVE_EDI"), QStringLiteral("5"));

    EXPECT_EQ(kvb::LoadEdiStatement(account, QDate(2026, 3, 2), none), 2);
    EXPECT_EQ(releveRows().last(), QStringLiteral("07  830.00"));
}

TEST_F(EdiStatementLoadTest, EachVersionBringsItsFieldsComparedAsNumbers)
{
    const struct {
        const char* version;
        const char* counterpart;
        const char* mandate;
    } cases[] = {{"8.5", "", ""}, {"9.0", "CONTREPARTIE", ""}, {"9.1", "CONTREPARTIE", "MANDAT1"}, {"10.0", "CONTREPARTIE", "MANDAT1"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.version);
        kvb::Settings().EdiVersion = QString::fromLatin1(c.version);
        QString none;
        ASSERT_EQ(kvb::LoadEdiStatement(account, QDate(), none), 3);
        EXPECT_EQ(operationField("NOMCTP", QStringLiteral("1234567")), QString::fromLatin1(c.counterpart));
        EXPECT_EQ(operationField("IDMANDAT", QStringLiteral("1234567")), QString::fromLatin1(c.mandate));
    }
    EXPECT_TRUE(kvb::EdiVersionAtLeast(QStringLiteral("9.25"), 9.2));
    EXPECT_FALSE(kvb::EdiVersionAtLeast(QStringLiteral("8.5"), 9.0));
    EXPECT_FALSE(kvb::EdiVersionAtLeast(QString(), 8.3));
}

TEST_F(EdiStatementLoadTest, NothingNewTellsTheLastDateAndKeepsTheStatement)
{
    db.Execute("UPDATE RELEVE_EDI SET POINTE=1");
    db.Execute("INSERT INTO RELEVE (ENREG, PIECE, MONTANT) VALUES ('04', 'OLD', 1)");
    QString none;
    EXPECT_EQ(kvb::LoadEdiStatement(account, QDate(), none), 0);
    EXPECT_EQ(none, QStringLiteral("Il n'y a pas de nouvelle opération enregistrée en banque depuis le dernier pointage !\r\n"
                                   "Le dernier relevé récupéré est arrêté au 03/03/2026."));
    EXPECT_EQ(kvb::LoadEdiStatement(QStringLiteral("INCONNU"), QDate(), none), 0);
    EXPECT_EQ(none, QStringLiteral("Il n'y a pas de nouvelle opération enregistrée en banque depuis le dernier pointage !"));
    EXPECT_EQ(releveRows(), QStringList{"04 OLD 1.00"});
}

} // namespace
