#include "shell/day/reconciliationgate.h"

#include "core/users/currentuser.h"
#include "platform/uiservices/msgbox.h"
#include "platform/vb/variant/conversions.h"
#include "tests/schema/schemadbfixture.h"
#include "tests/support/dialogscript.h"

#include <gtest/gtest.h>

namespace {

kvb::ReconciliationRequest reconciliationRequest()
{
    return {.journal = "03", .label = " BANQUE POPULAIRE ", .balance = 1000, .baseCaption = "Rapprochement"};
}

class ReconciliationGate : public kvbtest::SchemaDbTest {
protected:
    void entry(qint32 noEcr, const QDate& date, double amount, const QVariant& advance = QVariant())
    {
        db.Execute("INSERT INTO ECR (NOECR, NUMJRL, DATE, MT, AVANCE) VALUES (?, 3, ?, ?, ?)",
                   {noEcr, platform::Variant(date), amount,
                    advance.isValid() ? platform::Variant(advance.toInt()) : platform::Variant::Null()});
    }

    void line(const QDate& date, const QString& piece, double amount, const QString& sortKey)
    {
        db.Execute("INSERT INTO RBQ (NUMJRL, DATE, PIECE, MT, RBQTRI) VALUES (3, ?, ?, ?, ?)",
                   {platform::Variant(date), piece, amount, sortKey});
    }
};

TEST(ReconciliationPlanCases, CaptionLimitAndOrder)
{
    struct Case {
        QDate date;
        bool limitedToEntry;
        bool sortByRbqTri;
        QString caption;
        QString linesSql;
        bool reduced;
    };
    const QString base = "Rapprochement : Journal 03 \"BANQUE POPULAIRE\"";
    const Case cases[] = {
        {{}, false, true, base, "SELECT * FROM RBQ WHERE NUMJRL=? ORDER BY RBQTRI,NUM", false},
        {{}, false, false, base, "SELECT * FROM RBQ WHERE NUMJRL=? ORDER BY PIECE,NUM", false},
        {{}, true, true, base + " - Limité à l'écr. n°812", "SELECT * FROM RBQ WHERE NUMJRL=? ORDER BY RBQTRI,NUM", true},
        // A typed date wins over the entry limit.
        {QDate(2024, 3, 31), true, false, base + " - Limité au 31/03/2024",
         "SELECT * FROM RBQ WHERE NUMJRL=? AND DATE<=? ORDER BY PIECE,NUM", true},
    };
    for (const Case& c : cases) {
        kvb::ReconciliationRequest request = reconciliationRequest();
        request.limitDate = c.date;
        request.limitedToEntry = c.limitedToEntry;
        request.lastLoadedEntry = 812;
        request.sortByRbqTri = c.sortByRbqTri;
        const kvb::ReconciliationPlan plan = kvb::PlanReconciliation(request);
        EXPECT_EQ(plan.caption, c.caption);
        EXPECT_EQ(plan.lines.sql, c.linesSql);
        EXPECT_EQ(plan.limitDate, c.date);
        EXPECT_EQ(!plan.laterTotal.sql.isEmpty(), c.reduced) << plan.caption.toStdString();
        EXPECT_EQ(plan.pieceTotals.sql.contains("DATE<=?"), c.date.isValid());
    }
}

TEST(ReconciliationPlanCases, PendingPrintsLimitTheLoading)
{
    EXPECT_FALSE(kvb::ReconciliationLimitedToLoadedEntry(false, false));
    EXPECT_TRUE(kvb::ReconciliationLimitedToLoadedEntry(true, false));
    EXPECT_TRUE(kvb::ReconciliationLimitedToLoadedEntry(false, true));
    EXPECT_EQ(kvb::ReconciliationLimitedNotice(812),
              "Etant donné qu'il reste des lettres-chèques/reçus et/ou des virements à imprimer ou à valider,\r"
              "le chargement du rapprochement bancaire est limité à l'écriture n°812.");
}

TEST(ReconciliationPlanCases, EdiStatementOnlyForTheCdcOfASubscriber)
{
    EXPECT_TRUE(kvb::ReconciliationShowsEdiStatement("40031", true));
    EXPECT_FALSE(kvb::ReconciliationShowsEdiStatement("40031", false));
    EXPECT_FALSE(kvb::ReconciliationShowsEdiStatement("30004", true));
}

TEST(ReconciliationPlanCases, CancelledChooserListsTheJournalsToPoint)
{
    EXPECT_EQ(kvb::JournalsToPointNotice({}, "31/03/2024"), "");
    EXPECT_EQ(kvb::JournalsToPointNotice({"03 BANQUE", "12 CDC"}, "31/03/2024"),
              "Afin de permettre la transmission des états de rapprochements en date du 31/03/2024, le pointage des "
              "journaux ci-dessous doit être réalisé :\r\n- 03 BANQUE\r\n- 12 CDC");
}

TEST(ReconciliationPlanCases, LandRegistryChoice)
{
    const kvb::LandRegistryChoice dated = kvb::ChooseLandRegistry("30/06/2024", "47100000 HYPOTHEQUES", "15/06/2024");
    EXPECT_EQ(dated.endDate, "30/06/2024");
    EXPECT_EQ(dated.account, "47100000");
    EXPECT_EQ(dated.realCaption, "Réel hypo au 15/06/2024");
    EXPECT_EQ(kvb::ChooseLandRegistry("  /  /    ", "47100000", "").endDate, "");
}

TEST_F(ReconciliationGate, RightsRefusedWithTheirOwnTexts)
{
    kvb::CurrentUser().COMPTA1 = 0;
    kvbtest::DialogScript dialogs;
    dialogs.AnswerMsgBox(platform::ui::vbOK, "n'autorisent pas les rapprochements bancaires !");
    EXPECT_FALSE(kvb::CheckReconciliationRight());
    dialogs.AnswerMsgBox(platform::ui::vbOK, "n'autorisent pas le pointage des hypothèques !");
    EXPECT_FALSE(kvb::CheckLandRegistryRight());
    EXPECT_EQ(dialogs.Asked().at(0).title, "Interdit");
    kvb::CurrentUser().COMPTA1 = 1;
    EXPECT_TRUE(kvb::CheckReconciliationRight());
    EXPECT_TRUE(kvb::CheckLandRegistryRight());
}

TEST_F(ReconciliationGate, BalanceAtTheLimitLeavesOutLaterPostedLines)
{
    entry(1, QDate(2024, 3, 1), 500);          // the opening entry never counts
    entry(10, QDate(2024, 3, 10), 100);
    entry(20, QDate(2024, 4, 2), 30);
    entry(21, QDate(2024, 4, 3), 7, 0);
    entry(900001, QDate(2024, 4, 4), 9999, 9); // advance entries are not posted
    kvb::ReconciliationRequest request = reconciliationRequest();
    EXPECT_DOUBLE_EQ(kvb::ReconciliationBalance(request, kvb::PlanReconciliation(request)), 1000);
    request.limitDate = QDate(2024, 3, 31);
    EXPECT_DOUBLE_EQ(kvb::ReconciliationBalance(request, kvb::PlanReconciliation(request)), 963);
    request.limitDate = {};
    request.limitedToEntry = true;
    request.lastLoadedEntry = 20;
    EXPECT_DOUBLE_EQ(kvb::ReconciliationBalance(request, kvb::PlanReconciliation(request)), 993);
}

TEST_F(ReconciliationGate, LinesAndPieceTotalsFollowTheLimitDate)
{
    line(QDate(2024, 3, 10), "A", 10, "2");
    line(QDate(2024, 3, 11), "A", 5, "1");
    line(QDate(2024, 4, 2), "B", 7, "0");
    kvb::ReconciliationRequest request = reconciliationRequest();
    request.limitDate = QDate(2024, 3, 31);
    const kvb::ReconciliationPlan plan = kvb::PlanReconciliation(request);
    platform::db::Recordset lines = db.OpenRecordset(plan.lines.sql, 4, plan.lines.parameters);
    QStringList order;
    for (; !lines.Eof(); lines.MoveNext())
        order << platform::CStr(lines.Value(u"RBQTRI"));
    EXPECT_EQ(order, QStringList({"1", "2"}));
    platform::db::Recordset totals = db.OpenRecordset(plan.pieceTotals.sql, 4, plan.pieceTotals.parameters);
    ASSERT_FALSE(totals.Eof());
    EXPECT_EQ(platform::CStr(totals.Value(u"PIECE")), "A");
    EXPECT_DOUBLE_EQ(platform::CDbl(totals.Value(u"TOTALPIECE")), 15);
    totals.MoveNext();
    EXPECT_TRUE(totals.Eof());
}

} // namespace
