/*
 * Drives the accounting inspection window: its opening dates and options, the checks on the dates,
 * the printed graph, the generation of values and the printed cumuls. Most tests call the button
 * handlers directly, with the answers to modal dialogs registered first because such a call
 * returns only after they close. Printing ends in an output object that records titles and counts
 * PDF files. The dates are chosen around the accounting date, 15/05/2024, the latest end date the
 * window accepts.
 */
#include "tasks/ui/auditfile/secondtimewindow.h"

#include "core/records/prefs/prefs.h"
#include "core/users/techintervention.h"
#include "print/ui/dialog/ddateannexe.h"
#include "platform/uiservices/msgbox.h"
#include "platform/vb/variant/conversions.h"
#include "print/charts/serieschart.h"
#include "print/output/outputwindows.h"
#include "tests/declarations/pdfoutput.h"
#include "tests/print/printjobfixture.h"
#include "tests/support/dialogscript.h"
#include "tests/support/whenshownmodal.h"
#include "tests/tasks/taskdbfixture.h"

#include <QDir>
#include <QFile>

#include <QApplication>
#include <QCheckBox>
#include <QTest>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

namespace {

// Replaces the print windows and the chart drawer for the length of a test and keeps the previous
// ones to put them back.
class SecondTimeWindow : public kvbtest::TaskDbTest {
protected:
    void SetUp() override
    {
        TaskDbTest::SetUp();
        kvb::WritePref(kvb::Pref::DateComptable, "15/05/2024");
        kvb::WritePref(kvb::Pref::DateReouvertureExercice, "02/01/2024");
        // The last date for which values were loaded. The window offers it as the end date, and a
        // generation moves it forward.
        kvb::WritePref(kvb::Pref(199), "10/05/2024");
        kvbtest::StartPrintEngine(path(QStringLiteral("work")));
        previous = &kvb::InstalledOutputWindows();
        kvb::InstallOutputWindows(&output);
        // Draws nothing and answers the size it was asked for, so the graph can be laid out
        // without a real chart.
        previousDrawer = kvb::InstallSeriesChartDrawer([](kvb::ChartKind, const QString&, QSize size, int) { return size; });
    }
    void TearDown() override
    {
        kvb::InstallSeriesChartDrawer(std::move(previousDrawer));
        // Must happen before the fixture goes away, since the installed pointer leads to its own
        // output member.
        kvb::InstallOutputWindows(previous); // the print windows the whole run installed
        kvbtest::StopPrintEngine();
        TaskDbTest::TearDown();
    }

    kvbtest::PdfOutput output;
    kvb::OutputWindows* previous = nullptr;
    kvb::SeriesChartDrawer previousDrawer;
};

TEST_F(SecondTimeWindow, OpensWithTheStartDateTheLastLoadedDateAndItsDefaults)
{
    kvb::DInspect window;
    window.Load();
    EXPECT_EQ(window.windowTitle(), "Inspection comptable");
    EXPECT_EQ(window.Text1[0].text(), "02/01/2024");
    EXPECT_EQ(window.Text1[1].text(), "10/05/2024");
    // Options 0 and 7 start unticked, the other eight ticked.
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(window.Option1[i].isChecked(), i != 0 && i != 7) << i;
    EXPECT_TRUE(window.Option2[0].isChecked());
    EXPECT_TRUE(window.Check2->isChecked());
    EXPECT_FALSE(window.Check2->isEnabled());
    EXPECT_FALSE(window.Check1->isChecked());
    EXPECT_FALSE(window.Command1[2].isEnabled()) << "no main menu to run the balances from";
    window.Unload();
}

TEST_F(SecondTimeWindow, TheGraphIsPrintedThroughItsDialogAndARefusedDateKeepsTheWindow)
{
    db.Execute("INSERT INTO VALENR ([DATE], VAR, VAL) VALUES (?, 'N139', 12)", {QDate(2024, 4, 3)});
    kvb::DInspect window;
    window.Load();
    // One day past the accounting date is refused and nothing is printed; the accounting date
    // itself, typed as "15/5" below, is accepted and completed with its year.
    window.Text1[1].setText("16/05/2024");
    {
        kvbtest::DialogScript dialogs;
        dialogs.AnswerMsgBox(platform::ui::vbOK, "La date de fin ne peut être supérieure à la date comptable !");
        window.Command1_Click(0);
    }
    EXPECT_TRUE(output.titles.isEmpty());
    window.Text1[1].setText("15/5");
    window.Command1_Click(0);
    EXPECT_EQ(window.Text1[1].text(), "15/05/2024");
    EXPECT_EQ(output.titles, QStringList{"Analyse pour inspection"});
    EXPECT_EQ(output.pdfs, 1);
    window.Unload();
}

TEST_F(SecondTimeWindow, TheDatesAreCheckedOnEnterAndWhenLeft)
{
    kvb::DInspect window;
    // Shown and active rather than just loaded, because focus and key presses need a window that
    // can receive them.
    window.Show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QLineEdit& to = window.Text1[1];
    to.setFocus();
    to.setText("16/05/2024");
    {
        kvbtest::DialogScript dialogs;
        dialogs.AnswerMsgBox(platform::ui::vbOK, "La date de fin ne peut être supérieure à la date comptable !");
        QTest::keyClick(&to, Qt::Key_Return);
    }
    EXPECT_EQ(QApplication::focusWidget(), &to) << "a refused date keeps the focus";
    to.setText("15/5");
    QTest::keyClick(&to, Qt::Key_Return);
    EXPECT_EQ(to.text(), "15/05/2024");
    EXPECT_TRUE(window.isVisible()) << "Enter presses no button";
    QLineEdit& from = window.Text1[0];
    // The start date still holds the valid 02/01/2024 from opening, so Enter only has to move the
    // focus on.
    from.setFocus();
    QTest::keyClick(&from, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), &to) << "an accepted date moves on";

    // Left with the mouse, it is checked as well.
    from.setFocus();
    from.setText("2/1");
    // Clicking the other box takes the focus away from this one, which runs the same check as
    // Enter and completes "2/1" to 02/01/2024.
    QTest::mouseClick(&to, Qt::LeftButton);
    EXPECT_EQ(from.text(), "02/01/2024");
    window.Unload();
}

TEST_F(SecondTimeWindow, TheGenerationKeepsTheValuesFromTheDateAnsweredAndShowsTheLastDateKept)
{
    QDir().mkpath(path("data/Anx"));
    QFile formulas(path("data/Anx/TDB_2011.ANX"));
    ASSERT_TRUE(formulas.open(QIODevice::WriteOnly));
    // Defines one value, N172, from account 4110, the one that the fixture's dupont belongs to.
    // The entries below therefore give it an amount.
    formulas.write("N172=NUM4110\r\n");
    formulas.close();
    // One entry on each side of 11/05/2024, the date answered in the dialog.
    for (const QDate& day : {QDate(2024, 5, 10), QDate(2024, 5, 12)})
        db.Execute("INSERT INTO ECR (NOECR, DATE, AVANCE, NUMCPT, MT, NUMJRL, LIBELLE) VALUES (1, ?, 0, ?, -10, 1, 'X')", {day, dupont});
    // Shared by the whole process, so it is switched off again right after the generation.
    kvb::SetTechSessionOn(true);
    kvb::DInspect window;
    window.Load();
    // Registered before the click, as the handler waits inside the modal dialog until this
    // callback accepts it.
    kvbtest::WhenShownModal<kvb::DdateAnnexe>([](kvb::DdateAnnexe& dialog) {
        EXPECT_EQ(dialog.Label1->text(), "Générer les valeurs à partir du ");
        EXPECT_EQ(dialog.Text1->text(), "02/01/2024");
        dialog.Text1->setText("11/05/2024");
        dialog.Command1_Click(0);
    });
    window.Command1_Click(5);
    kvb::SetTechSessionOn(false);
    EXPECT_EQ(kvb::ReadPref(kvb::Pref(204)), "11/05/2024");
    // The last date that received a value, 12/05/2024, which the end box then shows. The answered
    // date goes to preference 204, and the start box keeps its own.
    EXPECT_EQ(kvb::ReadPref(kvb::Pref(199)), "12/05/2024");
    EXPECT_EQ(window.Text1[0].text(), "02/01/2024");
    EXPECT_EQ(window.Text1[1].text(), "12/05/2024");
    // A single row is expected: the entry of 10/05/2024 lies before the answered date and leaves
    // no value.
    platform::db::Recordset rs = db.OpenRecordset("SELECT [DATE] FROM VALENR WHERE VAR='N172'", 4);
    ASSERT_FALSE(rs.Eof());
    EXPECT_EQ(platform::DateOfSerial(platform::CDate(rs.Value("DATE")).dateSerial()), QDate(2024, 5, 12)) << "only from the date answered";
    rs.MoveNext();
    EXPECT_TRUE(rs.Eof());
    rs.Close();
    window.Unload();
}

// The date, the print dialog, then the question: No prints nothing, Yes runs the ledgers and
// balances and prints their cumuls.
TEST_F(SecondTimeWindow, TheCumulsArePrintedAfterTheDateThePrintDialogAndTheQuestion)
{
    db.Execute("INSERT INTO ECR (NOECR, DATE, AVANCE, NUMCPT, MT, NUMJRL, LIBELLE) VALUES (1, ?, 0, ?, -10, 1, 'X')",
               {QDate(2024, 5, 2), dupont});
    // A copy of the whole record, put back at the end because the profile changed below belongs to
    // the process and not to the window.
    const kvb::CurrentUserRecord before = kvb::CurrentUser();
    kvb::CurrentUser().PROFIL = 1; // the accountant, let into the general accounts
    kvb::DInspect window;
    window.Load();
    // Both answers go through the same window, so the No round also shows that it can be used
    // again.
    for (const int answer : {platform::ui::vbNo, platform::ui::vbYes}) {
        kvbtest::WhenShownModal<kvb::DdateAnnexe>([](kvb::DdateAnnexe& dialog) {
            EXPECT_EQ(dialog.windowTitle(), "Module 'Inspection comptable'");
            EXPECT_EQ(dialog.Text1->text(), "15/05/2024");
            dialog.Command1_Click(0);
        });
        kvbtest::DialogScript dialogs;
        dialogs.AnswerMsgBox(answer, "Voulez-vous continuer ?");
        window.Command1_Click(1);
    }
    // The title is recorded in both rounds, since the print dialog comes before the question; only
    // Yes goes on to a PDF.
    EXPECT_EQ(output.titles, (QStringList{"Cumuls pour inspection", "Cumuls pour inspection"}));
    EXPECT_EQ(output.pdfs, 1) << "after Yes only";
    window.Unload();
    kvb::CurrentUser() = before;
}

TEST_F(SecondTimeWindow, QuitEndsTheShowLoop)
{
    kvb::DInspect window;
    window.Load();
    // Set by hand as if the window were to be shown again after hiding; the quit button must clear
    // it, or a loop that tests it would go on.
    window.bShowAfterHide = true;
    window.Command1_Click(3);
    EXPECT_FALSE(window.bShowAfterHide);
    window.Unload();
}

} // namespace
