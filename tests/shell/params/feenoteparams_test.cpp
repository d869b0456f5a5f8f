#include "core/records/prefs/prefs.h"
#include "shell/params/feenoteparams.h"
#include "tests/schema/schemadbfixture.h"

#include <gtest/gtest.h>

namespace feenoteparamstest {

TEST(FeeNoteParamsTest, LastNumbersShowPaddedAndStoreTheNumberBack)
{
    EXPECT_EQ(kvb::FeeNoteNumberShown(QStringLiteral("123")), QStringLiteral("0123"));
    EXPECT_EQ(kvb::FeeNoteNumberShown(QStringLiteral("")), QStringLiteral("0000"));
    EXPECT_EQ(kvb::FeeNoteNumberShown(QStringLiteral("123456")), QStringLiteral("3456"));
    EXPECT_EQ(kvb::InvoiceNumberShown(QLatin1Char('F'), QStringLiteral("45")), QStringLiteral("F00045"));
    EXPECT_EQ(kvb::InvoiceNumberShown(QLatin1Char('A'), QStringLiteral("")), QStringLiteral("A00000"));
    EXPECT_EQ(kvb::InvoiceNumberStored(QStringLiteral("F00045")), QStringLiteral("45"));
    EXPECT_EQ(kvb::InvoiceNumberStored(QStringLiteral("A00000")), QStringLiteral("0"));
    EXPECT_EQ(kvb::InvoiceNumberText(QLatin1Char('F'), 37), QStringLiteral("F00037"));
}

TEST(FeeNoteParamsTest, StoredCodesChooseTheirOption)
{
    const struct {
        const char* stored;
        int printing;
        int vat;
    } cases[] = {{"0", 0, 0}, {"1", 1, 1}, {"2", 1, 2}, {"0D", 2, -1}, {"", 0, -1}, {"5", 1, -1}, {" 1 ", 1, 1}};
    for (const auto& c : cases) {
        EXPECT_EQ(kvb::InvoicePrintChoice(QString::fromLatin1(c.stored)), c.printing) << c.stored;
        EXPECT_EQ(kvb::VatParityChoice(QString::fromLatin1(c.stored)), c.vat) << c.stored;
    }
    EXPECT_EQ(kvb::InvoicePrintStored(2), QStringLiteral("0D"));
    EXPECT_EQ(kvb::InvoicePrintStored(1), QStringLiteral("1"));
    EXPECT_EQ(kvb::InvoicePrintStored(0), QStringLiteral("0"));
}

TEST(FeeNoteParamsTest, OfficeLabelsLoseTheirDotsAndTheMortgageWord)
{
    EXPECT_EQ(kvb::LandRegistryOfficeLabel(QStringLiteral("HYP.TOURS")), QStringLiteral("TOURS"));
    EXPECT_EQ(kvb::LandRegistryOfficeLabel(QStringLiteral("BUREAU HYPOTHEQUES BLOIS")), QStringLiteral("BUREAU  BLOIS"));
    EXPECT_EQ(kvb::LandRegistryOfficeLabel(QStringLiteral("S.P.F. ORLEANS")), QStringLiteral("S P F  ORLEANS"));
    EXPECT_EQ(kvb::LastNumberQuestion(false),
              QStringLiteral("Vous ne pouvez pas modifier le numéro d'avoir.\n\rVoulez-vous que le programme recherche "
                             "automatiquement ce dernier numéro ?"));
}

class FeeNoteParamsDbTest : public kvbtest::SchemaDbTest {
protected:
    void SetUp() override
    {
        SchemaDbTest::SetUp();
        // The audit rows of the parameters are dated by the accounting date.
        kvb::WritePref(kvb::Pref::DateComptable, QStringLiteral("15/06/2024"));
    }

    void addAccount(const QString& ncpt, const QString& lib, int type)
    {
        db.Execute("INSERT INTO CPT (CLASSE, NCPT, LIB, TYPE, DEBIT, CREDIT) VALUES ('', ?, ?, ?, 0, 0)", {ncpt, lib, type});
    }
};

TEST_F(FeeNoteParamsDbTest, OfficesAreTheProvisionAccountsButTheCapitalGainsTax)
{
    addAccount("44220010", "HYP.TOURS", 0);
    addAccount("44220020", "HYP.BLOIS", 0);
    addAccount("44229999", "PLUS-VALUES", 0);
    addAccount("44230000", "AUTRE", 0);
    addAccount("44220030", "COLLECTIF", 1);
    kvb::WritePref(kvb::Pref(209), QStringLiteral("44229999"));
    EXPECT_EQ(kvb::LandRegistryOffices(), (QStringList{QStringLiteral("0010 - TOURS"), QStringLiteral("0020 - BLOIS")}));

    addAccount("46700000", "NOTAIRES", 1);
    addAccount("46800000", "DIVERS", 0);
    EXPECT_EQ(kvb::NotariesCollectiveAccounts(), QStringList{QStringLiteral("4670")});
}

TEST_F(FeeNoteParamsDbTest, TheLastNumberIsTheLargerOfTheYearsFeeAndPervalInvoices)
{
    EXPECT_EQ(kvb::SearchLastInvoiceNumber(QLatin1Char('F'), 2024), 0);
    db.Execute("INSERT INTO PERVALFACT (PIECE, [DATE]) VALUES ('F00037', #03/05/2024#)");
    db.Execute("INSERT INTO PERVALFACT (PIECE, [DATE]) VALUES ('F00090', #12/05/2023#)");
    db.Execute("INSERT INTO PERVALFACT (PIECE, [DATE]) VALUES ('A00050', #03/05/2024#)");
    EXPECT_EQ(kvb::SearchLastInvoiceNumber(QLatin1Char('F'), 2024), 37);
    db.Execute("INSERT INTO LIGNES_TAXE (NUMFAC, DATEKVB) VALUES ('F00041', #02/01/2024#)");
    db.Execute("INSERT INTO LIGNES_TAXE (NUMFAC, DATEKVB) VALUES ('F00012', #02/02/2024#)");
    EXPECT_EQ(kvb::SearchLastInvoiceNumber(QLatin1Char('F'), 2024), 41);
    EXPECT_EQ(kvb::SearchLastInvoiceNumber(QLatin1Char('A'), 2024), 50);
}

} // namespace feenoteparamstest
