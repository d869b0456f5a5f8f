// The unpaid-items recap of an account: the current call's items within their reminder delay left
// out (unless labelled with an earlier year), leases whose items cancel out left out, payments in
// the other currency converted, a lease of two lots one block; the print read back across pages,
// "S/TOTAL BAIL" and "REPORT BAIL" carrying the same amounts.
#include "core/records/prefs/prefs.h"
#include "core/settings/globalsettings.h"
#include "rents/prints/unpaidrecap.h"
#include "tests/rents/buildinglistfixture.h"

#include "tests/support/qstringprint.h"

#include <gtest/gtest.h>

namespace {

class UnpaidRecapTest : public kvbtest::BuildingListTest {
protected:
    void SetUp() override
    {
        BuildingListTest::SetUp();
        kvb::WritePref(kvb::Pref(188), QStringLiteral("10"));
        leaseNum = leaseOf("00013");
        db.Execute("UPDATE BAIL SET DTAPPEL=?, EXIGIBLE='5', TERME=1, PERIODICITE=0 WHERE NUM=?", {QDate(2026, 6, 1), leaseNum});
    }

    qint32 leaseOf(const QString& no)
    {
        platform::db::Recordset rs = db.OpenRecordset("SELECT NUM FROM BAIL WHERE NOBAIL=?", 0, {no});
        const qint32 num = qint32(rs.Value("NUM").number());
        rs.Close();
        return num;
    }

    qint32 item(qint32 lease, const QString& code, const QString& label, double mt)
    {
        db.Execute("INSERT INTO APPELS (NUMBAIL, CODE, LIB, MT, ORIGINE) VALUES (?, ?, ?, ?, 1)", {lease, code, label, mt});
        return lastNum("APPELS");
    }

    void paid(qint32 line, double mt, int dev = 0)
    {
        db.Execute("INSERT INTO ECR (NOECR, DATE, AVANCE, NUMCPT, MT, NUMLF, DEV) VALUES (1, ?, 0, ?, ?, ?, ?)",
                   {QDate(2026, 6, 2), tenant, mt, line, dev});
    }

    QList<kvb::UnpaidRecapBlock> read(const QDate& work, const QString& classe = "4112", qint32 account = 0)
    {
        return kvb::ReadUnpaidRecap(account ? account : owner, false, classe, work);
    }

    qint32 leaseNum = 0;
};

TEST_F(UnpaidRecapTest, TheCurrentCallWaitsForItsReminderDelay)
{
    item(leaseNum, "L06", "LOYER JUIN 2026", 500);
    item(leaseNum, "L06", "LOYER JUIN 2025", 480);
    const struct {
        QDate work;
        QStringList labels;
    } cases[] = {{QDate(2026, 6, 15), {"LOYER JUIN 2025"}},
                 {QDate(2026, 6, 16), {"LOYER JUIN 2026", "LOYER JUIN 2025"}}};
    for (const auto& c : cases) {
        const QList<kvb::UnpaidRecapBlock> blocks = read(c.work);
        ASSERT_EQ(blocks.size(), 1);
        QStringList labels;
        for (const kvb::UnpaidRecapItem& i : blocks[0].items)
            labels.append(i.label);
        EXPECT_EQ(labels, c.labels) << c.work.toString().toStdString();
    }
}

TEST_F(UnpaidRecapTest, AmountsReceivedAndLeasesThatCancelOut)
{
    kvb::Settings().CounterValueRate = 6.55957;
    const qint32 rent = item(leaseNum, "L05", "LOYER MAI 2026", 1000);
    paid(rent, 100, 1);
    paid(rent, 200);
    const qint32 settled = item(leaseNum, "C05", "CHARGES MAI 2026", 50);
    paid(settled, 50);
    QList<kvb::UnpaidRecapBlock> blocks = read(QDate(2026, 6, 30));
    ASSERT_EQ(blocks.size(), 1);
    ASSERT_EQ(blocks[0].items.size(), 1) << "a settled item is not printed";
    EXPECT_DOUBLE_EQ(blocks[0].items[0].received, 855.96) << "100 in the other currency at 6,55957, then 200";
    EXPECT_DOUBLE_EQ(blocks[0].items[0].unpaid, 144.04);
    EXPECT_EQ(blocks[0].other, tenant);
    // Another item overpaid by as much: the lease's items cancel out.
    const qint32 over = item(leaseNum, "C04", "CHARGES AVRIL 2026", 0);
    paid(over, 144.04);
    EXPECT_TRUE(read(QDate(2026, 6, 30)).isEmpty());
}

TEST_F(UnpaidRecapTest, ALeaseOfTwoLotsIsOneBlock)
{
    db.Execute("INSERT INTO BAIL_LOT (NUMBAIL, NUMLOT) VALUES (?, ?)", {leaseNum, lotEnded});
    item(leaseNum, "L05", "LOYER MAI 2026", 300);
    const QList<kvb::UnpaidRecapBlock> blocks = read(QDate(2026, 6, 30), "4111", tenant);
    ASSERT_EQ(blocks.size(), 1);
    EXPECT_EQ(blocks[0].lots, "00002 - 12 RUE DES LILAS  RESIDENCE  - 69001 LYON / 00003 - 12 AVENUE FOCH  RESIDENCE  - 75001 PARIS");
    EXPECT_EQ(blocks[0].other, owner);
}

TEST_F(UnpaidRecapTest, ABlockAcrossPagesCarriesItsSubtotal)
{
    for (int i = 1; i <= 60; ++i)
        item(leaseNum, "C01", QStringLiteral("CHARGES %1/2025").arg(i), 10);
    kvb::PrintBauxCompte(owner, false, "4112");
    EXPECT_EQ(output.titles, QStringList{"Récapitulatif des impayés-locataires"});
    const QStringList texts = jobTexts();
    EXPECT_TRUE(texts.contains("RÉCAPITULATIF DES IMPAYÉS-LOCATAIRES"));
    EXPECT_TRUE(texts.contains("4112-000001 DUPONT JEAN"));
    EXPECT_TRUE(texts.contains("Locataire :"));
    EXPECT_TRUE(texts.contains("4111-000002 MARTIN PAUL"));
    const qsizetype subtotal = texts.indexOf("S/TOTAL BAIL 00013");
    const qsizetype report = texts.indexOf("REPORT BAIL 00013");
    ASSERT_GT(subtotal, 0);
    ASSERT_GT(report, subtotal);
    EXPECT_TRUE(texts.mid(subtotal, report - subtotal).contains("page 2"));
    EXPECT_EQ(texts.mid(subtotal + 1, 3), texts.mid(report + 1, 3)) << "the same three amounts";
    const qsizetype total = texts.indexOf("TOTAL BAIL 00013");
    ASSERT_GT(total, report);
    EXPECT_EQ(texts.mid(total + 1, 3), (QStringList{"600,00", "0,00", "600,00"}));
    const qsizetype general = texts.indexOf("TOTAL GÉNÉRAL");
    ASSERT_GT(general, total);
    EXPECT_EQ(texts.mid(general + 1, 3), (QStringList{"600,00", "0,00", "600,00"}));
}

TEST_F(UnpaidRecapTest, ATenantsRecapIsTitledForTheOwnersAndCancelPrintsNothing)
{
    item(leaseNum, "L05", "LOYER MAI 2026", 300);
    kvb::PrintBauxCompte(tenant, false, "4111");
    EXPECT_EQ(output.titles, QStringList{"Récapitulatif des impayés dus au(x) propriétaire(s)"});
    EXPECT_TRUE(jobTexts().contains("Propriétaire :"));
    output.cancel = true;
    kvb::PrintBauxCompte(tenant, false, "4111");
    EXPECT_EQ(output.pdfs, 1);
}

} // namespace
