/*
 * Checks how the beneficiaries of a transfer request are matched by bank details with known
 * records, and how a land registry office is found by its code. The tests build rows as the
 * request window would, give database records the same bank details, then call VerifRibACreer,
 * which fills the rows in place and returns how many remain to create or complete. The version
 * string passed in decides whether a BIC is required. The last test calls SagesGetRIB directly,
 * with and without a reference database.
 */
#include "transfers/requests/beneficiarylookup.h"

#include "tests/transfers/requests/requestsfixture.h"

namespace {

class BeneficiaryLookupTest : public kvbtest::TransferRequestTest {
protected:
    // A row as the request window lists it, with these bank details.
    static kvb::RequestBeneficiary row(const QString& bban, const QString& name = QStringLiteral("DEMANDE"))
    {
        kvb::RequestBeneficiary made;
        made.name = name;
        made.bban = bban;
        made.iban = QStringLiteral("FR76 ") + bban.left(4);
        // A bban is 23 characters: bank 5, branch 5, account 11, key 2. The cut after the first
        // five is enough here, as the lookup replaces the displayed text when it needs to.
        made.shown = bban.left(5) + QLatin1Char(' ') + bban.mid(5);
        return made;
    }

    void setBank(const QString& table, qint32 num, const QString& bic)
    {
        // The holder's name is built from the table's, for example "CPT BENEF", so a test can tell
        // which table supplied a match. The table name is joined into the text because SQL cannot
        // bind one as a parameter.
        db.Execute("UPDATE " + table + " SET BQ_CDBQ='30002', BQ_CDGUI='00550', BQ_CPT='0000157841Z', BQ_CLE='25', "
                                       "BQ_BENEF=?, BQ_BANQUE='LCL', BQ_AGENCE='PARIS', BQ_BIC=? WHERE NUM=?",
                   {table + QStringLiteral(" BENEF"), bic, num});
    }

    qint32 newRow(const QString& table)
    {
        db.Execute("INSERT INTO " + table + " (BQ_CDBQ) VALUES ('')");
        // Reading back the highest NUM gives the new row as long as numbers grow and nothing else
        // inserts in between.
        platform::db::Recordset rs = db.OpenRecordset("SELECT MAX(NUM) AS LAST FROM " + table);
        const qint32 num = qint32(rs.Value("LAST").number());
        rs.Close();
        return num;
    }

    // The four values written by setBank joined together: 30002, 00550, 0000157841Z and 25.
    const QString known = QStringLiteral("30002005500000157841Z25");
};

TEST_F(BeneficiaryLookupTest, OfficesFirstThenAccountsPartiesAndThirdPartiesInThatOrder)
{
    // The party and the account get identical bank details, so the match depends on the search
    // order alone. Rows 0 and 2 are an office's details and details that nobody has.
    setBank(QStringLiteral("INTERV"), newRow(QStringLiteral("INTERV")), QString());
    setBank(QStringLiteral("CPT"), client, QString());
    std::vector<kvb::RequestBeneficiary> rows{row(QStringLiteral("30001000640000001234567")), row(known),
                                          row(QStringLiteral("99999000000000000000099"))};
    const kvb::BeneficiaryCheck check = kvb::VerifRibACreer(rows, QString(), QStringLiteral("9.1"));
    EXPECT_EQ(rows[0].table, QStringLiteral("SAGES"));
    EXPECT_EQ(rows[0].name, QStringLiteral("PARIS 1ER BUREAU"));
    EXPECT_EQ(rows[1].table, QStringLiteral("CPT")) << "the account, never the party record";
    EXPECT_EQ(rows[1].key, QString::number(client));
    EXPECT_EQ(rows[1].name, QStringLiteral("CPT BENEF"));
    EXPECT_EQ(rows[1].bankName, QStringLiteral("LCL"));
    EXPECT_TRUE(rows[1].needModif.isEmpty()) << "version 9.1: a BIC is not asked for";
    EXPECT_TRUE(rows[2].table.isEmpty() && rows[2].key.isEmpty());
    // Row 2 is the one counted: the other two were matched, and at 9.1 a missing BIC does not
    // count.
    EXPECT_EQ(check.count, 1);
    EXPECT_FALSE(check.landRegistry);
    EXPECT_FALSE(kvb::BeneficiaryToCreate(rows[1]));
    EXPECT_TRUE(kvb::BeneficiaryToCreate(rows[2]));
}

TEST_F(BeneficiaryLookupTest, FromVersionNinePointTwoARowWithoutBicIsToComplete)
{
    const qint32 third = newRow(QStringLiteral("TIERS"));
    for (const auto& [bic, count] : {std::pair{"", 1}, {"CRLYFRPP", 0}}) {
        setBank(QStringLiteral("TIERS"), third, QString::fromLatin1(bic));
        // Rebuilt on each pass because the check writes its findings into the row.
        std::vector<kvb::RequestBeneficiary> rows{row(known)};
        EXPECT_EQ(kvb::VerifRibACreer(rows, QString(), QStringLiteral("9.2")).count, count) << bic;
        EXPECT_EQ(rows[0].table, QStringLiteral("TIERS"));
        // From 9.2 the field holds "1" or "0", whereas the 9.1 check above leaves it empty.
        EXPECT_EQ(rows[0].needModif, count == 1 ? QStringLiteral("1") : QStringLiteral("0"));
        EXPECT_EQ(rows[0].bic, QString::fromLatin1(bic));
        EXPECT_EQ(rows[0].shown, rows[0].iban + QStringLiteral(" - ") + (count == 1 ? QStringLiteral("???") : QStringLiteral("CRLYFRPP")));
        EXPECT_EQ(kvb::BeneficiaryToCreate(rows[0]), count == 1);
    }
}

TEST_F(BeneficiaryLookupTest, ALandRegistryRequestHasNothingToCreate)
{
    // No record was given these bank details, so without the office code both rows would be left
    // to create; with it the count is 0.
    std::vector<kvb::RequestBeneficiary> rows{row(QStringLiteral("99999000000000000000099")), row(known)};
    const kvb::BeneficiaryCheck check = kvb::VerifRibACreer(rows, QStringLiteral("7504P01"), QStringLiteral("9.2"));
    EXPECT_TRUE(check.landRegistry);
    EXPECT_EQ(check.count, 0);
}

TEST_F(BeneficiaryLookupTest, OfficeByItsCode)
{
    kvb::SagesOffice office;
    ASSERT_TRUE(kvb::SagesGetRIB(QStringLiteral("7504P01"), office));
    EXPECT_EQ(office.name, QStringLiteral("PARIS 1ER BUREAU"));
    // The four parts are separated by tabs, and joined they give the bban that matched the office
    // in the first test.
    EXPECT_EQ(office.rib, QStringLiteral("30001\t00064\t00000012345\t67"));
    EXPECT_EQ(office.ibanBic, QStringLiteral("FR76 3000 1000 6400 0001 2345 667\r\nBDFEFRPPCCT"));
    for (const char* unknown : {"7504P02", "", "7504P01' OR '1'='1"}) {
        EXPECT_FALSE(kvb::SagesGetRIB(QString::fromLatin1(unknown), office)) << unknown;
        // The same object was filled by the successful call above, so empty fields show that a
        // miss clears what was there before.
        EXPECT_TRUE(office.name.isEmpty() && office.rib.isEmpty() && office.ibanBic.isEmpty());
    }
    kvb::SetReferenceDb({});
    EXPECT_FALSE(kvb::SagesGetRIB(QStringLiteral("7504P01"), office)) << "no reference database";
}

} // namespace
