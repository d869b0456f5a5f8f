// The follow-up list: what it shows of an account, the selection, the action chosen per account,
// the minimum per day before the actions are handed back, and the view's filter and editor.
#include "entry/ui/deposit/vorelilistview.h"

#include <QApplication>

#include <gtest/gtest.h>

namespace {

kvb::DormantClient vorelilistClient(qint32 num, const QString& lib, double credit)
{
    kvb::DormantClient client;
    client.num = num;
    client.code = QStringLiteral("4110-%1").arg(num, 6, 10, QLatin1Char('0'));
    client.lib = lib;
    client.caseText = QStringLiteral("AFF-%1").arg(num);
    client.refNot = num % 2 ? QStringLiteral("JD") : QString();
    client.refClerc = QStringLiteral("MC");
    client.lastMovement = QDate(2026, 1, 10);
    client.credit = credit;
    return client;
}

void vorelilistFill(kvb::VoreliListModel& model, int minimum, int count = 3)
{
    model.init(kvb::voreliListMode::Dormant, "VORELI", "15/05/2026", 120, minimum);
    for (int i = 1; i <= count; ++i)
        model.CptConsignationsAdd(vorelilistClient(i, QStringLiteral("CLIENT %1").arg(i), 100.0 * i));
}

TEST(VoreliList, ShowsTheDormantAccount)
{
    kvb::VoreliListModel model;
    vorelilistFill(model, -1, 2);
    ASSERT_EQ(model.rowCount(), 2);
    ASSERT_EQ(model.columnCount(), 7);
    const QStringList first{model.data(model.index(0, 0)).toString(), model.data(model.index(0, 1)).toString(),
                            model.data(model.index(0, 2)).toString(), model.data(model.index(0, 3)).toString(),
                            model.data(model.index(0, 4)).toString(), model.data(model.index(0, 5)).toString()};
    EXPECT_EQ(first, (QStringList{"4110-000001 CLIENT 1", "AFF-1", "JD/MC", "10/01/2026", "100,00", "Transférer au DO"}));
    EXPECT_EQ(model.data(model.index(1, 2)).toString(), "MC") << "without notary reference, the clerk's alone";
    EXPECT_EQ(model.IndexOf(2), 1);
    EXPECT_EQ(model.IndexOf(9), -1);
}

TEST(VoreliList, ActionsPerAccount)
{
    struct Case {
        int code;
        QString date, reason;
        QString refusal; // empty: taken
        QString shown;
    };
    const QList<Case> cases{
        {kvb::voreliaction::Transferred, "", "", "", "Transférer au DO"},
        {kvb::voreliaction::PostponedToDate, "20/05/2026", "", "", "Reporté au 20/05/26"},
        {kvb::voreliaction::PostponedToDate, "", "", "Veuillez saisir une date de report valide (JJ/MM/AAAA).", ""},
        {kvb::voreliaction::NextDay, "", "attente", "", "Reporter au lendemain"},
        {kvb::voreliaction::Later, "31/02/2026", "x", "La date de report n'est pas valide (JJ/MM/AAAA).", ""},
        {kvb::voreliaction::Later, "", "succession", "", "Reporter à plus tard"},
        {kvb::voreliNoAction, "", "", "", ""},
    };
    for (const Case& c : cases) {
        kvb::VoreliListModel model;
        vorelilistFill(model, -1, 1);
        EXPECT_EQ(model.SetAction(0, c.code, c.date, c.reason), c.refusal) << c.code;
        if (!c.refusal.isEmpty()) {
            EXPECT_EQ(model.GetItem(0)->Action, kvb::voreliaction::Transferred) << "a refused action changes nothing";
            continue;
        }
        EXPECT_EQ(model.data(model.index(0, 5)).toString(), c.shown);
        const std::optional<kvb::VoreliActionSet> set = model.GetActionData(kvb::voreliListMode::Dormant);
        ASSERT_TRUE(set.has_value());
        ASSERT_EQ(set->count(), c.code == kvb::voreliNoAction ? 0 : 1);
        if (set->count() == 1) {
            EXPECT_EQ(set->items.first().code, c.code);
            EXPECT_EQ(set->items.first().reason, c.reason);
            EXPECT_EQ(set->items.first().num, 1);
        }
    }
}

TEST(VoreliList, MinimumPerDayOfTransfers)
{
    struct Case {
        int minimum;
        int postponed; // accounts of the three set to the next day
        bool handedBack;
    };
    const QList<Case> cases{{-1, 3, true}, {2, 1, true}, {2, 2, false}, {9999, 0, true}, {9999, 1, false}, {0, 3, true}};
    for (const Case& c : cases) {
        kvb::VoreliListModel model;
        vorelilistFill(model, c.minimum);
        for (int i = 0; i < c.postponed; ++i)
            model.SetAction(i, kvb::voreliaction::NextDay, "", "");
        EXPECT_EQ(model.GetActionData(kvb::voreliListMode::Dormant).has_value(), c.handedBack)
            << c.minimum << " " << c.postponed;
        EXPECT_EQ(model.ActionRefusal().isEmpty(), c.handedBack);
    }
    kvb::VoreliListModel model;
    vorelilistFill(model, 2);
    EXPECT_FALSE(model.GetActionData(kvb::voreliListMode::OldToNew).has_value()) << "not the list's mode";
}

TEST(VoreliList, OldToNewSelectionIsTheActionSet)
{
    kvb::VoreliListModel model;
    model.init(kvb::voreliListMode::OldToNew, "VORELI", "15/05/2026", 120, 5);
    for (qint32 num : {40, 41, 42}) {
        kvb::MigrationAccount account;
        account.num4119 = num;
        account.code4119 = QStringLiteral("4119-%1").arg(num);
        account.lib4119 = QStringLiteral("CAS %1").arg(num);
        account.ref = QStringLiteral("A1234567890123");
        account.credit = 50;
        model.CptTransfertDOAdd(account);
    }
    EXPECT_EQ(model.columnCount(), 5);
    EXPECT_EQ(model.data(model.index(0, 4)).toString(), "A1234567890123");
    EXPECT_EQ(model.GetActionData(kvb::voreliListMode::OldToNew)->count(), 0) << "nothing ticked";
    model.SelectAll(1);
    EXPECT_EQ(model.GetActionData(kvb::voreliListMode::OldToNew)->count(), 3);
    model.SelectAll(4);
    model.setData(model.index(1, 0), Qt::Checked, Qt::CheckStateRole);
    const std::optional<kvb::VoreliActionSet> set = model.GetActionData(kvb::voreliListMode::OldToNew);
    ASSERT_EQ(set->count(), 1);
    EXPECT_EQ(set->kind, kvb::voreliListMode::OldToNew);
    EXPECT_EQ(set->items.first().num, 41);
    EXPECT_EQ(set->items.first().code, kvb::voreliaction::MovedToNewDo);
}

TEST(VoreliList, RefreshKeepsThePairedCode)
{
    kvb::VoreliListModel model;
    model.init(kvb::voreliListMode::Dormant, "", "", 0, -1);
    kvb::DormantClient client = vorelilistClient(7, "DUPONT", 10);
    client.caseText = "AFF-7\t4119-000777";
    model.CptConsignationsAdd(client);
    model.CptConsignationsRefresh(7, "4110-000007", "DUPONT JEAN", "AFF-8", "N", "C");
    EXPECT_EQ(model.GetItem(0)->intitule, "DUPONT JEAN");
    EXPECT_EQ(model.GetItem(0)->libAffaire, "AFF-8\t4119-000777");
    EXPECT_EQ(model.data(model.index(0, 2)).toString(), "N/C");
}

TEST(VoreliListView, FilterEditorAndEvents)
{
    kvb::VoreliListView view;
    vorelilistFill(view.Model(), -1);
    view.Show();
    view.ShowHideFiltre();
    EXPECT_TRUE(view.FilterShown());
    view.filter->setText("client 2");
    ASSERT_EQ(view.table->model()->rowCount(), 1);
    EXPECT_EQ(view.SourceRow(0), 1);
    view.table->selectRow(0);
    view.action->setCurrentIndex(view.action->findData(kvb::voreliaction::Later));
    view.actionMotif->setText("attente");
    view.apply->click();
    EXPECT_EQ(view.Model().GetItem(1)->Action, kvb::voreliaction::Later);
    EXPECT_EQ(view.Model().GetItem(1)->actionMotif, "attente");
    qint32 opened = 0;
    QObject::connect(&view, &kvb::VoreliListView::accountOpened, [&](qint32 num) { opened = num; });
    emit view.table->doubleClicked(view.table->model()->index(0, 0));
    EXPECT_EQ(opened, 2);
    QString asked;
    QObject::connect(&view, &kvb::VoreliListView::labelRequested, [&](const QString& text) { asked = text; });
    view.libAuto->click();
    EXPECT_EQ(asked, "attente");
    view.ShowHideFiltre();
    EXPECT_FALSE(view.FilterShown());
    EXPECT_EQ(view.table->model()->rowCount(), 3) << "hiding the filter lists every account again";
}

} // namespace
