#include "closing/purges/ifupurges.h"
#include "closing/purges/linked4119.h"
#include "closing/purges/settledaccounts.h"
#include "core/files/progress/scopedprogress.h"
#include "core/records/prefs/prefs.h"
#include "core/settings/amountsettings.h"
#include "tests/accounts/accountsdbfixture.h"

#include <gtest/gtest.h>

namespace {

class ClosingPurgesTest : public kvbtest::AccountsDbTest {
protected:
    // The steps write on the closing's progress window, which no test installs here.
    kvb::ScopedProgress progress{QString()};
    void TearDown() override
    {
        kvb::SetOppositionFreeOffices({});
        AccountsDbTest::TearDown();
    }

    qint32 account(const QString& classe, const QString& ncpt, const QString& lib, const QString& aff = QString(),
                   int closaisie = 0)
    {
        const qint32 num = addAccount(classe, ncpt, lib);
        db.Execute("UPDATE CPT SET AFF=?, CLOSAISIE=?, CLOSUP=0, IMPRLC=0, IS4119=0, OPP='' WHERE NUM=?",
                   {aff, closaisie, num});
        return num;
    }
    int field(const QString& name, qint32 num)
    {
        platform::db::Recordset rs = db.OpenRecordset("SELECT " + name + " FROM CPT WHERE NUM=?", 0, {num});
        const int read = rs.Eof() ? -1 : int(rs.Value(0).number());
        rs.Close();
        return read;
    }
    bool exists(qint32 num) { return count("SELECT NUM FROM CPT WHERE NUM=?", {num}) == 1; }
};

TEST_F(ClosingPurgesTest, LinkedAccountsByTitleThenReference)
{
    account("4119", "000001", "DUPONT", "A12");
    account("4119", "000002", "MARTIN");
    account("4119", "000003", "DURAND", "Z9");
    account("4119", "000004", "DU*");
    const struct {
        const char* lib;
        const char* aff;
        int closaisie;
        int marked;
    } cases[] = {
        {"dupont", "A12", 0, 1},  // same title and reference, letter case aside
        {"DUPONT", "B7", 0, 0},   // another reference while one matches
        {"MARTIN", "", 0, 1},     // no reference on either side
        {"MARTIN", "X", 0, 0},
        {"DURAND", "Y1", 0, 1},   // no account with the reference: the title alone
        {"DURAND", "Y2", 1, 0},   // closed to entry
        {"DUBOIS", "", 0, 0},     // a wildcard in a title is a character
    };
    QList<qint32> nums;
    for (const auto& c : cases)
        nums.append(account("4110", QString::number(100 + nums.size()), c.lib, c.aff, c.closaisie));
    db.Execute("UPDATE CPT SET IS4119=1 WHERE NCPT='000002'");
    kvb::SetIs4119Flags();
    for (int i = 0; i < nums.size(); ++i)
        EXPECT_EQ(field("IS4119", nums[i]), cases[i].marked) << cases[i].lib << " " << cases[i].aff;
    EXPECT_EQ(count("SELECT NUM FROM CPT WHERE CLASSE='4119' AND IS4119=1", {}), 0);
    // Without a 4119 account, no mark stays.
    db.Execute("DELETE FROM CPT WHERE CLASSE='4119'");
    kvb::SetIs4119Flags();
    EXPECT_EQ(count("SELECT NUM FROM CPT WHERE IS4119<>0", {}), 0);
}

TEST_F(ClosingPurgesTest, SettledAuxiliaryAccountsGoUnlessSomethingKeepsThem)
{
    const qint32 edi = account("", "41430000", "VIREMENTS CDCNET");
    const qint32 plain = account("4110", "000001", "SOLDE");
    const qint32 unsettled = account("4110", "000002", "DEBITEUR");
    db.Execute("UPDATE CPT SET DEBIT=10 WHERE NUM=?", {unsettled});
    const qint32 owner = account("4112", "000003", "PROPRIETAIRE");
    const struct {
        const char* kept;
        const char* sql;
    } keepers[] = {
        {"kept", "UPDATE CPT SET CLOSUP=1 WHERE NUM=?"},
        {"advance line", "INSERT INTO ECR (NOECR, AVANCE, NUMCPT, MT) VALUES (1, 9, ?, 5)"},
        {"fee note", "INSERT INTO TAXE (NUMKVB) VALUES (?)"},
        {"participation", "INSERT INTO PARTAR (NUMCPT) VALUES (?)"},
        {"open opposition", "INSERT INTO OPPO (NUMCPT) VALUES (?)"},
        {"opposition text", "UPDATE CPT SET OPP='SAISIE' WHERE NUM=?"},
        {"open task", "INSERT INTO TACHES (NUMLIEN, CLO) VALUES (?, 0)"},
        {"fee project", "INSERT INTO PROJET (NUMCLI) VALUES (?)"},
        {"linked 4119", "UPDATE CPT SET IS4119=1 WHERE NUM=?"},
        {"IFU levy", "INSERT INTO IFU_IMPOT (NUMCPT41) VALUES (?)"},
    };
    QList<qint32> kept;
    for (const auto& k : keepers) {
        kept.append(account("4110", QString::number(200 + kept.size()), k.kept));
        db.Execute(k.sql, {kept.last()});
    }
    const qint32 named = account("4110", "000300", "NOMME PAR 41430000");
    db.Execute("INSERT INTO ECR (NOECR, AVANCE, NUMCPT, NUMLF, MT) VALUES (2, 0, ?, ?, 0)", {edi, named});
    // Keys left empty elsewhere never keep every account.
    db.Execute("INSERT INTO TACHES (NUMLIEN, CLO) VALUES (NULL, 0)");
    db.Execute("INSERT INTO ECR (NOECR, AVANCE, NUMCPT, NUMLF, MT) VALUES (3, 0, ?, NULL, 0)", {edi});

    EXPECT_EQ(kvb::DeleteFromCpt(2, edi, "4114", "4112", "4113", "4111"), 1);
    EXPECT_FALSE(exists(plain));
    for (int i = 0; i < kept.size(); ++i)
        EXPECT_TRUE(exists(kept[i])) << keepers[i].kept;
    for (qint32 num : {unsettled, owner, named, edi})
        EXPECT_TRUE(exists(num));
}

TEST_F(ClosingPurgesTest, SettledCdcAccountsAndTheOppositionFreeOffice)
{
    const qint32 edi = account("", "41430000", "VIREMENTS CDCNET");
    const qint32 settled = account("4119", "000001", "CDC SOLDE");
    const qint32 named = account("4119", "000002", "CDC NOMME");
    db.Execute("INSERT INTO ECR (NOECR, AVANCE, NUMCPT, NUMLF, MT) VALUES (2, 0, ?, ?, 0)", {edi, named});
    const qint32 opposed = account("4119", "000003", "CDC OPPOSITION");
    db.Execute("INSERT INTO OPPO (NUMCPT) VALUES (?)", {opposed});
    const qint32 project = account("4119", "000004", "CDC PROJET"); // projects keep clients in mode 2 only
    db.Execute("INSERT INTO PROJET (NUMCLI) VALUES (?)", {project});
    const qint32 client = account("4110", "000005", "CLIENT");

    EXPECT_EQ(kvb::DeleteFromCpt(1, edi, "4114", "4112", "4113", "4111"), 2);
    EXPECT_FALSE(exists(settled));
    EXPECT_FALSE(exists(project));
    EXPECT_TRUE(exists(named));
    EXPECT_TRUE(exists(opposed));
    EXPECT_TRUE(exists(client));

    kvb::WritePref(kvb::Pref::Crpcen, "12345");
    kvb::SetOppositionFreeOffices({"12345"});
    EXPECT_EQ(kvb::DeleteFromCpt(1, edi, "4114", "4112", "4113", "4111"), 1);
    EXPECT_FALSE(exists(opposed));
}

TEST_F(ClosingPurgesTest, GeneralAccountsMarkedForDeletion)
{
    const qint32 marked = account("", "62000000", "A SUPPRIMER");
    const qint32 unmarked = account("", "62100000", "GARDE");
    const qint32 rounding = account("", "66880000", "ECART D'ARRONDISSAGE");
    const qint32 printed = account("", "40100000", "FOURNISSEURS");
    const qint32 withBalance = account("", "62200000", "SOLDE");
    db.Execute("UPDATE CPT SET CLOSUP=1 WHERE NUM IN (?, ?, ?, ?)", {marked, rounding, printed, withBalance});
    db.Execute("UPDATE CPT SET IMPRLC=1 WHERE NUM=?", {printed});
    db.Execute("UPDATE CPT SET CREDIT=5 WHERE NUM=?", {withBalance});
    const qint32 clients = account("", "41100000", "CLIENTS");
    const qint32 tenants = account("", "41110000", "LOCATAIRES");
    db.Execute("UPDATE CPT SET TYPE=1, CLOSUP=1 WHERE NUM IN (?, ?)", {clients, tenants});
    account("4110", "000001", "CLIENT");

    kvb::PurgeUnusedGeneralAccounts(rounding);
    EXPECT_FALSE(exists(marked));
    EXPECT_FALSE(exists(tenants));
    for (qint32 num : {unmarked, rounding, printed, withBalance, clients})
        EXPECT_TRUE(exists(num)) << num;
}

TEST_F(ClosingPurgesTest, LevyHistoryKeptFromDecemberWhenTheLastMonthIsPaid)
{
    kvb::SetAmountFormat(QStringLiteral("##,###,###,##0.00"));
    const qint32 levy = account("", "44370000", "PRELEVEMENT IFU");
    const struct {
        double transfer;
        double lines;
        int kept; // of the five monthly transfers
    } cases[] = {
        {120, 0, 2},    // paid: from 1 December on
        {-80, 50, 1},   // nothing left above 0: from the reopening on
    };
    for (const auto& c : cases) {
        db.Execute("DELETE FROM IFU_VRT");
        db.Execute("DELETE FROM ECR");
        db.Execute("INSERT INTO IFU_IMPOT (NUMCPT41) VALUES (1)");
        for (const QDate& day : {QDate(2025, 10, 1), QDate(2025, 11, 1), QDate(2025, 12, 1), QDate(2026, 1, 1)})
            db.Execute("INSERT INTO IFU_VRT ([DATE], MT) VALUES (?, ?)", {day, day.month() == 12 ? c.transfer : 10.0});
        db.Execute("INSERT INTO IFU_VRT ([DATE], MT) VALUES (?, 1)", {QDate(2026, 2, 1)});
        addLine(5, QDate(2025, 12, 31), 0, levy, c.lines);
        db.Execute("UPDATE ECR SET LIBELLE='PRELEVEMENT RCM202512/001' WHERE NUMCPT=?", {levy});
        kvb::PurgeIfuHistory(progress, QDate(2025, 12, 31), QDate(2026, 1, 1), levy);
        EXPECT_EQ(count("SELECT NUM FROM IFU_VRT", {}), c.kept + 1) << c.transfer;
        EXPECT_EQ(count("SELECT NUM FROM IFU_IMPOT", {}), 0);
    }
    // Without the month's transfer nothing of the history goes.
    db.Execute("DELETE FROM IFU_VRT WHERE [DATE]=#01/01/2026#");
    db.Execute("INSERT INTO IFU_VRT ([DATE], MT) VALUES (#10/01/2025#, 1)");
    kvb::PurgeIfuHistory(progress, QDate(2025, 12, 31), QDate(2026, 1, 1), levy);
    EXPECT_EQ(count("SELECT NUM FROM IFU_VRT", {}), 2);
}

TEST_F(ClosingPurgesTest, BeneficiariesWithoutAccountsGo)
{
    const qint32 client = account("4110", "000001", "CLIENT");
    const auto beneficiary = [this](int ifu, qint32 numCpt) {
        db.Execute("INSERT INTO INTERV (IFU_BENEF) VALUES (?)", {ifu});
        platform::db::Recordset rs = db.OpenRecordset("SELECT MAX(NUM) FROM INTERV");
        const qint32 num = qint32(rs.Value(0).number());
        rs.Close();
        if (numCpt)
            db.Execute("INSERT INTO CPTINTERV (NUMINTERV, NUMCPT) VALUES (?, ?)", {num, numCpt});
        return num;
    };
    const qint32 kept = beneficiary(1, client);
    const qint32 gone = beneficiary(1, 999999);
    const qint32 other = beneficiary(0, 0);
    kvb::PurgeUnusedIfuBeneficiaries(progress);
    EXPECT_EQ(count("SELECT NUM FROM INTERV WHERE NUM=?", {kept}), 1);
    EXPECT_EQ(count("SELECT NUM FROM INTERV WHERE NUM=?", {gone}), 0);
    EXPECT_EQ(count("SELECT NUM FROM INTERV WHERE NUM=?", {other}), 1);
}

} // namespace
