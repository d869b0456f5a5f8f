// The farm leases coming to their end, from "Fermages" ▸ "Baux arrivant à expiration...": the
// period asked without the kinds of rent lease, the leases whose end date lies within it by
// tenant, their start and end dates, and a double click that opens the lease in its window.
#include "rents/records/expiringleases.h"
#include "rents/ui/runs/fdivliste.h"
#include "tests/core/questionscript.h"
#include "tests/farm/ui/lease/fbailfermfixture.h"
#include "tests/support/qstringprint.h"

#include <gtest/gtest.h>

namespace {

class FarmExpiringLeasesTest : public kvbtest::FBailFermTest {
protected:
    void SetUp() override
    {
        FBailFermTest::SetUp();
        other = addAccount("4113", "000043", "ALLARD MARC");
        lease("00001", tenant, QDate(2018, 10, 1), QDate(2027, 9, 30));
        lease("00002", other, QDate(2018, 11, 1), QDate(2027, 3, 31));
        lease("00003", other, QDate(2010, 1, 1), QDate(2030, 12, 31)); // later
        lease("00004", tenant, QDate(2010, 1, 1), QDate()); // no end
    }
    void TearDown() override
    {
        if (kvb::FDivListe* list = platform::ui::FindForm<kvb::FDivListe>())
            list->Unload();
        FBailFermTest::TearDown();
    }
    qint32 lease(const QString& nobail, qint32 numloc, const QDate& start, const QDate& end)
    {
        const qint32 num = addLease(nobail);
        db.Execute("UPDATE BAILFERM SET NUMLOC=?, NUMPROP=?, DTDEB=?, DTFIN=? WHERE NUM=?",
                   {numloc, owner, start, end.isValid() ? platform::Variant(end) : platform::Variant::Null(), num});
        return num;
    }
    qint32 other = 0;
};

TEST_F(FarmExpiringLeasesTest, TheLeasesEndingWithinThePeriodByTenant)
{
    QStringList rows;
    for (const kvb::ExpiringLease& l : kvb::ExpiringFarmLeases(QDate(2026, 6, 15), QDate(2027, 9, 30)))
        rows << QStringList{l.noBail, l.tenantText, l.ownerText, l.entry.toString("dd/MM/yyyy"), l.expiry.toString("dd/MM/yyyy")}.join(u'|');
    EXPECT_EQ(rows, (QStringList{"00002|4113-000043 ALLARD MARC|4114-000007 DUPONT JEAN|01/11/2018|31/03/2027",
                                 "00001|4113-000042 MARTIN PAUL|4114-000007 DUPONT JEAN|01/10/2018|30/09/2027"}))
        << "the end date itself counts";
    EXPECT_TRUE(kvb::ExpiringFarmLeases(QDate(2026, 6, 15), QDate(2027, 3, 30)).isEmpty());
}

TEST_F(FarmExpiringLeasesTest, TheListFromItsMenuOpensALeaseOnADoubleClick)
{
    {
        kvbtest::QuestionScript questions;
        questions.Answer(22, 1, {{"Text1(36)", "15/06/2026"}, {"Text1(35)", "15/06/2027"}});
        ASSERT_TRUE(commands.Run(QStringLiteral("MenuFerm"), int(kvb::farm::MenuFermItem::BauxExpiration)));
        EXPECT_TRUE(questions.LastShown().hidden.contains("Option1(18)")) << "no kind of rent lease";
    }
    kvb::FDivListe* list = platform::ui::FindForm<kvb::FDivListe>();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->Caption(), "Baux arrivant à expiration entre le 15/06/2026 et le 15/06/2027");
    ASSERT_EQ(list->SSDBGrid1->rowCount(), 1);
    EXPECT_EQ(list->SSDBGrid1->horizontalHeaderItem(2)->text(), "Date début");
    EXPECT_EQ(list->SSDBGrid1->item(0, 0)->text(), "00002");
    EXPECT_EQ(list->SSDBGrid1->item(0, 3)->text(), "31/03/2027");
    emit list->SSDBGrid1->cellDoubleClicked(0, 1);
    kvb::farm::FBailFerm* window = platform::ui::FindForm<kvb::farm::FBailFerm>();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->Text1[0].text(), "00002");
    EXPECT_FALSE(window->PictFiche->isHidden()) << "on its record";
}

} // namespace
