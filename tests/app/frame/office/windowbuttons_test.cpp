// The buttons of the demonstration year's windows that went wrong, pressed from the program's own
// menus: the journal's "D/C" both ways, the balance's and the charge statistics' "Export XLS" onto
// the desktop, the bank reconciliation's two balances with nothing pointed, F10, and the windows
// that opened behind the one they were opened from. The fee note's "Ligne de taxe..." is pressed
// by the fee note's own tests.
#include "accounts/ui/account/accountwindows.h"
#include "accounts/ui/account/fcpt.h"
#include "accounts/ui/lookup/fjlgen.h"
#include "accounts/ui/selection/dselcpt.h"
#include "closing/ui/date/ddate.h"
#include "core/amounts/amounts.h"
#include "core/records/prefs/prefs.h"
#include "core/records/year/maindb.h"
#include "core/settings/amountsettings.h"
#include "entry/ui/grid/fsaisie.h"
#include "platform/ui/windows/forms.h"
#include "platform/uiservices/msgbox.h"
#include "platform/vb/variant/conversions.h"
#include "reconciliation/ui/dchjl.h"
#include "reconciliation/ui/fpt.h"
#include "rents/ui/lease/fbail.h"
#include "shell/menus/menutable.h"
#include "shell/ui/dialogs/dquestdiv.h"
#include "tests/app/frame/demoofficefixture.h"
#include "tests/support/popupchoice.h"
#include "tests/support/whenshownmodal.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class WindowButtons : public kvbtest::DemoOfficeTest {
protected:
    void SetUp() override
    {
        DemoOfficeTest::SetUp();
        // The session's desktop, named as the desktop's own settings name it.
        desktop = path(QStringLiteral("Bureau"));
        userDirs.setFileName(QDir(qEnvironmentVariable("XDG_CONFIG_HOME")).filePath(QStringLiteral("user-dirs.dirs")));
        ASSERT_TRUE(QDir().mkpath(QFileInfo(userDirs).absolutePath()));
        ASSERT_TRUE(userDirs.open(QIODevice::WriteOnly));
        userDirs.write("XDG_DESKTOP_DIR=\"" + desktop.toLocal8Bit() + "\"\n");
        userDirs.close();
    }

    void TearDown() override
    {
        userDirs.remove();
        DemoOfficeTest::TearDown();
    }

    QString exported() const
    {
        QFile file(QDir(desktop).filePath(QStringLiteral("EXPORT.XLS")));
        return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll()) : QString();
    }

    static double value(const QString& sql)
    {
        platform::db::Recordset rs = kvb::MainDb().OpenRecordset(sql);
        return rs.Eof() ? 0.0 : platform::CDbl(rs.Value(0));
    }

    QString desktop;
    QFile userDirs;
};

// "D/C" once the grid has read every line keeps them, both ways; the window reaches down to the
// bottom of the main window's area, inside it.
TEST_F(WindowButtons, TheJournalSwitchesDebitCreditBothWaysAndReachesTheAreasBottom)
{
    frame->MenuClick(QStringLiteral("MenuConsulte"), 7);
    kvb::FJlGen& journal = kvb::TheFJlGen();
    ASSERT_TRUE(journal.isVisible());
    const int lines = journal.Data1().rowCount();
    ASSERT_GT(lines, 0);
    auto* sub = qobject_cast<QMdiSubWindow*>(journal.parentWidget());
    ASSERT_NE(sub, nullptr);
    const QRect area = frame->Area()->viewport()->rect();
    EXPECT_GT(sub->height(), 6050 / 15);
    EXPECT_TRUE(area.contains(sub->geometry())) << sub->geometry().bottom() << " / " << area.bottom();
    EXPECT_GT(sub->geometry().bottom(), area.bottom() - 80);
    for (int pass = 0; pass < 2; ++pass) {
        for (int row = 0; row < lines; ++row)
            journal.Data1().index(row, 0).data();
        journal.SSCommand2->click();
        EXPECT_EQ(journal.Data1().rowCount(), lines) << pass;
        EXPECT_EQ(journal.SSDBGrid1->isColumnHidden(journal.Data1().Column(kvb::EntryLinesModel::Cell::Montant)), pass == 0);
    }
}

// "Export XLS" answered "Oui" writes the balance onto the desktop and says so.
TEST_F(WindowButtons, TheBalanceExportsItsXlsOntoTheDesktop)
{
    kvbtest::WhenShownModal<kvb::DSelCpt>([](kvb::DSelCpt& selection) {
        ASSERT_TRUE(selection.Command1[2].isVisible());
        selection.Command1[2].click();
    });
    dialogs.AnswerMsgBox(platform::ui::vbYes, QStringLiteral("Voulez-vous vraiment générer un fichier XLS sur le bureau ?"));
    dialogs.AnswerMsgBox(platform::ui::vbOK, QStringLiteral("Le fichier EXPORT.XLS a été placé sur le bureau."));
    frame->MenuClick(QStringLiteral("MenuEtat"), 5);
    EXPECT_TRUE(exported().contains(QStringLiteral("EMOLUMENTS"))) << exported().left(500).toStdString();
}

// The charge statistics' "Export Excel" writes onto the desktop too.
TEST_F(WindowButtons, TheChargeStatisticsExportOntoTheDesktop)
{
    kvbtest::WhenShownModal<kvb::DQuestDiv>([](kvb::DQuestDiv& dialog) {
        dialog.SetValue(QStringLiteral("Option1(1)"), true);
        dialog.Command1[0].click();
    });
    dialogs.AnswerMsgBox(platform::ui::vbYes, QStringLiteral("Voulez-vous vraiment générer un fichier XLS sur le bureau ?"));
    dialogs.AnswerMsgBox(platform::ui::vbOK, QStringLiteral("Le fichier EXPORT.XLS a été placé sur le bureau."));
    frame->MenuClick(QStringLiteral("MenuEtat"), 9);
    EXPECT_TRUE(exported().contains(QStringLiteral("PRODUITS"))) << exported().left(500).toStdString();
}

// With nothing pointed the bank has seen nothing: "En banque" is nil and "En comptabilité" is the
// balance the journal's lines add up to. The journal is the CDC's, the one the office's parameters
// name and the demonstration year posts its clients' funds to.
TEST_F(WindowButtons, TheReconciliationOfTheCdcJournalWithNothingPointedLeavesTheBankAtNil)
{
    const QString jl = kvb::ReadPref(kvb::Pref::JlCdcDcn);
    const double lines = value(QStringLiteral("SELECT SUM(MT) FROM ECR WHERE NUMJRL=%1 AND NOECR>1").arg(jl.toInt()));
    ASSERT_GT(lines, 0) << jl.toStdString();
    kvbtest::WhenShownModal<kvb::DChJL>([jl](kvb::DChJL& dialog) {
        const int at = dialog.Combo1->findText(jl + QStringLiteral(" "), Qt::MatchStartsWith);
        ASSERT_GE(at, 0) << jl.toStdString();
        dialog.Combo1->setCurrentIndex(at);
        dialog.Command1[0].click();
    });
    frame->MenuClick(QStringLiteral("MenuCompta"), int(kvb::MenuComptaItem::RapprochementsBancaires));
    kvb::FPt* window = platform::ui::FindForm<kvb::FPt>();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(window->isVisible());
    const double journal = value(QStringLiteral("SELECT DEBIT-CREDIT FROM CPT WHERE JL='%1' AND TYPE=2").arg(jl));
    EXPECT_DOUBLE_EQ(kvb::RoundMtFormat(journal, 0), kvb::RoundMtFormat(lines, 0));
    EXPECT_EQ(window->Label2[0].text().trimmed(), kvb::FormatNum(journal, kvb::AmountFormat()));
    EXPECT_EQ(window->Label2[1].text().trimmed(), QStringLiteral("0,00"));
    window->Unload();
}

// F10 opens "Comptabilité", the first menu of the bar, wherever the keys are.
TEST_F(WindowButtons, F10OpensTheAccountingMenu)
{
    frame->MenuClick(QStringLiteral("MenuConsulte"), 7);
    kvb::FJlGen& journal = kvb::TheFJlGen();
    journal.SSDBGrid1->setFocus();
    QTest::keyClick(journal.SSDBGrid1, Qt::Key_F10);
    QMenu* compta = frame->MenuWidget(QStringLiteral("MenuCompta"));
    ASSERT_NE(compta, nullptr);
    EXPECT_EQ(frame->menuBar()->activeAction(), compta->menuAction());
    EXPECT_EQ(QApplication::activePopupWidget(), compta);
    compta->close();
}

// The entry window's "Consulter" ▸ "Journal général..." shows the journal in front of it.
TEST_F(WindowButtons, TheJournalConsultedFromTheEntryWindowComesInFront)
{
    kvbtest::WhenShownModal<kvb::dDate>([](kvb::dDate& date) { date.Command1_Click(0); });
    frame->MenuClick(QStringLiteral("MenuCompta"), 1);
    auto* entry = platform::ui::FindForm<kvb::FSaisie>();
    ASSERT_NE(entry, nullptr);
    ASSERT_TRUE(entry->isVisible());
    QStringList offered;
    kvbtest::WhenPopupShown(offered, QStringLiteral("Journal général..."));
    entry->SSCommand1(2)->click();
    ASSERT_TRUE(offered.contains(QStringLiteral("Journal général...")));
    QApplication::processEvents();
    ASSERT_NE(frame->Area()->activeSubWindow(), nullptr);
    EXPECT_EQ(frame->Area()->activeSubWindow()->widget(), &kvb::TheFJlGen());
}

// The lease window is one of the main window's inner windows, below its menu bar; the account card
// it opens comes in front of it.
TEST_F(WindowButtons, TheLeaseWindowLiesInTheMainWindowAndTheCardItOpensComesInFront)
{
    frame->MenuClick(QStringLiteral("MenuLoyer"), 1);
    auto* lease = platform::ui::FindForm<kvb::FBail>();
    ASSERT_NE(lease, nullptr);
    ASSERT_TRUE(lease->isVisible());
    ASSERT_TRUE(lease->IsMdiChild());
    EXPECT_TRUE(frame->Area()->viewport()->rect().contains(lease->parentWidget()->geometry()));
    const auto client = qint32(value(QStringLiteral("SELECT MIN(NUM) FROM CPT WHERE CLASSE='4110'")));
    ASSERT_GT(kvb::OpenFicheCpt(client, 0, 2, false, false), 0);
    QApplication::processEvents();
    ASSERT_NE(frame->Area()->activeSubWindow(), nullptr);
    EXPECT_EQ(frame->Area()->activeSubWindow()->widget(), &accountWindow(QStringLiteral("4110")));
}

} // namespace
