#include "accounts/parties/party/payeeibans.h"
#include "core/records/prefs/prefs.h"
#include "tests/accounts/accountsdbfixture.h"

#include <gtest/gtest.h>

namespace {

class PayeeIbans : public kvbtest::AccountsDbTest {
protected:
    qint32 party(const QString& benef, const QString& type, int ifuBenef = 0, int deleted = 0)
    {
        db.Execute("INSERT INTO INTERV (ADR1, BQ_BENEF, BQ_IBAN, BQ_BIC, BQ_TYPEIBAN, IFU_BENEF, DELETED) "
                   "VALUES (?, ?, 'FR76 1', 'BIC', ?, ?, ?)",
                   {benef, benef, type, ifuBenef, deleted});
        platform::db::Recordset rs = db.OpenRecordset("SELECT MAX(NUM) AS LAST FROM INTERV");
        const qint32 num = qint32(rs.Value("LAST").number());
        rs.Close();
        db.Execute("INSERT INTO CPTINTERV (NUMCPT, NUMINTERV) VALUES (?, ?)", {account, num});
        return num;
    }
    QStringList texts(const QString& journal)
    {
        QStringList shown;
        for (const kvb::PayeeIban& item : kvb::ReadPayeeIbans(account, journal).items)
            shown.append(item.text);
        return shown;
    }
    qint32 account = 0;
};

TEST_F(PayeeIbans, DepositBankAccountsOnlyOnTheirJournalAndNeitherBeneficiariesNorDeletedParties)
{
    kvb::WritePref(kvb::Pref::DateComptable, "15/03/2024");
    kvb::WritePref(kvb::Pref::JlCdcDcn, "63");
    kvb::WritePref(kvb::Pref::JlCompteOffice, "20");
    account = addAccount("4110", "1001", "ALPHA");
    const qint32 plain = party("PLAIN", "");
    party("CAVE", "CAV");
    party("DECO", "DCN");
    party("HERITIER", "", 1);
    party("EFFACE", "", 0, 1);

    const kvb::PayeeIbanChoices one = kvb::ReadPayeeIbans(account, "12");
    EXPECT_EQ(one.caption, "Multiples IBAN attachés au compte 4110-1001 ALPHA");
    ASSERT_EQ(one.items.size(), 1u);
    EXPECT_EQ(one.items.front().numInterv, plain);
    EXPECT_EQ(one.items.front().text, "PLAIN - IBAN : FR76 1 - BIC");
    EXPECT_EQ(texts("20"), QStringList({"CAVE - CAV : FR76 1 - BIC", "PLAIN - IBAN : FR76 1 - BIC"}));
    EXPECT_EQ(texts("63"), QStringList({"DECO - DCN : FR76 1 - BIC", "PLAIN - IBAN : FR76 1 - BIC"}));

    db.Execute("UPDATE CPT SET BQ_IBAN='FR14 2', BQ_BENEF='ALPHA', BQ_BIC='B2', INTERVTRI=1 WHERE NUM=?", {account});
    EXPECT_EQ(texts("20"), QStringList({"Compte : ALPHA - IBAN : FR14 2 - B2", "PLAIN - IBAN : FR76 1 - BIC",
                                         "CAVE - CAV : FR76 1 - BIC"}));
    EXPECT_FALSE(kvb::ReadPayeeIbans(999999, "20").accountFound);
}

} // namespace
