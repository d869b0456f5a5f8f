// The account history window offscreen: the euro pointing from the keyboard, the balances, the
// debit/credit switch.
#include "accounts/journals/journalview.h"
#include "accounts/ui/hooks/cptarchivehooks.h"
#include "core/records/prefs/prefs.h"
#include "core/settings/consultcolumns.h"
#include "core/settings/programini.h"
#include "entry/ui/history/dmatch.h"
#include "tests/entry/postingdbfixture.h"

#include <QTest>
#include <gtest/gtest.h>

namespace {

class DMatchTest : public kvbtest::PostingDbTest {
protected:
    void SetUp() override
    {
        PostingDbTest::SetUp();
        db.Execute("UPDATE CPT SET CREDIT=655.96, DEBIT=100 WHERE NUM=?", {client});
        addLine(3, QDate(2026, 3, 2), 0, client, 655.96);
        addLine(4, QDate(2026, 3, 3), 0, client, -100);
        // The running balance the posting stores with a line.
        db.Execute("UPDATE ECR SET CREDIT_CPT=655.96, DEBIT_CPT=100 WHERE NOECR=4");
        history = kvb::NewDMatch();
        history->Load();
    }

    void TearDown() override
    {
        if (kvb::OpenDMatch() != nullptr)
            history->Unload();
        PostingDbTest::TearDown();
    }

    void pointing()
    {
        history->init(client, {}, false);
        history->Show();
        history->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(history));
        history->SSDBGrid2->setFocus();
        history->SSDBGrid2->setCurrentIndex(history->Model().index(0, 0));
    }

    kvb::DMatch* history = nullptr;
};

TEST_F(DMatchTest, AClientAccountKeepsItsArchiveChoiceAndListsAgain)
{
    QList<bool> archives;
    kvb::CptArchiveHooks hooks;
    hooks.ecrListText = [&archives](platform::db::Database, const QString&, const QList<platform::Variant>&,
                                    bool includeArchive, int) {
        archives << includeArchive;
        return QStringLiteral("000003\t02/03/2026\t12\t\t\tHONORAIRES\t\t655,96\t655,96\t655,96\t655,96\t0");
    };
    kvb::InstallCptArchiveHooks(hooks);
    history->init(client, {}, true);
    EXPECT_TRUE(history->CheckArchive->isVisibleTo(history));
    EXPECT_TRUE(history->ComboGroup->isVisibleTo(history));
    EXPECT_EQ(history->Model().rowCount(), 1);
    history->CheckArchive->click();
    EXPECT_EQ(kvb::ReadProgramParam(QStringLiteral("VISU_ARCHIVE"), QString()), QString("1"));
    EXPECT_EQ(archives, (QList<bool>{false, true}));
    kvb::InstallCptArchiveHooks({});

    // Without the builder the account lists its own lines, the two choices hidden.
    history->init(client, {}, true);
    EXPECT_FALSE(history->CheckArchive->isVisibleTo(history));
    EXPECT_EQ(history->Model().rowCount(), 2);
}

TEST_F(DMatchTest, SpaceTicksALineAndTheBoxesFollowTheTicks)
{
    pointing();
    QTest::keyClick(history->SSDBGrid2, Qt::Key_Space);
    EXPECT_TRUE(history->Model().Ticked(0));
    EXPECT_EQ(history->Model().index(0, kvb::DMatchModel::Pointage).data(Qt::CheckStateRole).toInt(), int(Qt::Checked));
    EXPECT_EQ(history->Text1[0].text(), QString("-655,96"));
    EXPECT_EQ(history->Text1[1].text(), QString("-100,00"));
    QTest::keyClick(history->SSDBGrid2, Qt::Key_Space);
    EXPECT_FALSE(history->Model().Ticked(0));
    EXPECT_EQ(history->Text1[0].text(), QString("0,00"));
}

TEST_F(DMatchTest, TheEuroAmountIsHandedBackWithinThreeCentimes)
{
    pointing();
    kvb::EuroHandover handed;
    bool received = false;
    history->onEuro = [&](const kvb::EuroHandover& values) {
        handed = values;
        received = true;
    };
    QTest::keyClick(history->SSDBGrid2, Qt::Key_Escape);
    ASSERT_TRUE(history->Text1[0].hasFocus());
    history->Text1[0].setText("100");
    QTest::keyClick(&history->Text1[0], Qt::Key_Return);
    EXPECT_EQ(history->Text1[1].text(), QString("15,24"));
    ASSERT_TRUE(history->Text1[1].hasFocus());

    dialogs.AnswerMsgBox(platform::ui::vbOK, "La différence entre le montant en francs et le montant en euros converti");
    history->Text1[1].setText("15,26");
    QTest::keyClick(&history->Text1[1], Qt::Key_Return);
    EXPECT_EQ(history->Text1[1].text(), QString("15,24"));
    EXPECT_FALSE(received);

    history->Text1[1].setText("15,25");
    QTest::keyClick(&history->Text1[1], Qt::Key_Return);
    ASSERT_TRUE(received);
    EXPECT_DOUBLE_EQ(handed.francs, 100);
    EXPECT_DOUBLE_EQ(handed.euros, 15.25);
    EXPECT_DOUBLE_EQ(handed.rounding, 0.03);
    EXPECT_EQ(kvb::OpenDMatch(), nullptr) << "the window unloads";
}

TEST_F(DMatchTest, EscapeFromTheFrancBoxClosesWithoutHandingBack)
{
    pointing();
    bool received = false;
    history->onEuro = [&](const kvb::EuroHandover&) { received = true; };
    history->Text1[0].setFocus();
    QTest::keyClick(&history->Text1[0], Qt::Key_Escape);
    EXPECT_FALSE(received);
    EXPECT_EQ(kvb::OpenDMatch(), nullptr);
}

TEST_F(DMatchTest, ConsultationShowsTheBalanceAndSwitchesTheAmountColumns)
{
    kvb::WritePref(kvb::Pref::ConsultationDebitCredit, "0");
    kvb::SetConsultDebitCredit(false);
    history->init(client, {}, true);
    history->Show();
    EXPECT_EQ(history->Model().columnCount(), int(kvb::DMatchModel::Pointage));
    EXPECT_FALSE(history->Text1[0].isVisible());
    EXPECT_EQ(history->LSolde[0].text(), QString("555,96"));
    EXPECT_FALSE(history->LSolde[1].isVisible());
    EXPECT_FALSE(history->SSDBGrid2->isColumnHidden(kvb::DMatchModel::Montant));
    EXPECT_EQ(history->Model().index(1, kvb::DMatchModel::Montant).data().toString(), QString("-100,00"));
    EXPECT_EQ(history->Model().index(1, kvb::DMatchModel::Solde).data().toString(), QString("555,96"));
    // Space does nothing in consultation.
    history->SSDBGrid2->setCurrentIndex(history->Model().index(0, 0));
    QTest::keyClick(history->SSDBGrid2, Qt::Key_Space);
    EXPECT_EQ(history->Text1[0].text(), QString("0,00"));

    history->SSCommand2->click();
    EXPECT_TRUE(kvb::ConsultDebitCredit());
    EXPECT_EQ(kvb::ReadPref(kvb::Pref::ConsultationDebitCredit), QString("1")) << "the database's choice";
    EXPECT_TRUE(history->SSDBGrid2->isColumnHidden(kvb::DMatchModel::Montant));
    EXPECT_EQ(history->Model().index(1, kvb::DMatchModel::Debit).data().toString(), QString("100,00"));
    history->SSCommand2->click();
    EXPECT_FALSE(kvb::ConsultDebitCredit());
    EXPECT_EQ(kvb::ReadPref(kvb::Pref::ConsultationDebitCredit), QString("0"));
    EXPECT_FALSE(history->SSDBGrid2->isColumnHidden(kvb::DMatchModel::Montant));
}

// The advance entries apart as "Solde J+1", or inside the balance while the entry window is in
// advance entry.
TEST_F(DMatchTest, InAdvanceEntryTheBalanceHoldsTheAdvanceLines)
{
    addLine(900, QDate(2026, 3, 17), 9, client, 50);
    history->init(client, {}, true);
    EXPECT_EQ(history->LSolde[0].text(), QString("555,96"));
    EXPECT_EQ(history->LSolde[1].text(), QString("605,96"));
    EXPECT_FALSE(history->LSolde[1].isHidden());

    kvb::InstallAdvanceEntryQuery([] { return true; });
    history->init(client, {}, true);
    kvb::InstallAdvanceEntryQuery(nullptr);
    EXPECT_EQ(history->LSolde[0].text(), QString("605,96"));
    EXPECT_TRUE(history->LSolde[1].isHidden());
}

} // namespace
