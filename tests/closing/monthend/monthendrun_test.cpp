// The end-of-month documents in one job: in box order with their bookmarks, the ledger and the
// balances for the month chosen, one balance per auxiliary class; a document that fails stops
// the walk and the job goes nowhere. Then the menu entry through its dialog.
#include "closing/monthend/monthendrun.h"
#include "closing/ui/closingmenucommands.h"
#include "closing/ui/daily/dclotm.h"
#include "declarations/ui/profession/fformulcsn.h"

#include "accounts/records/classtable.h"
#include "core/records/year/maindb.h"
#include "platform/os/ini/inifile.h"
#include "print/job/format/printjobwriters.h"
#include "tests/closing/daily/closingfixture.h"
#include "tests/core/questionscript.h"
#include "tests/support/whenshownmodal.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>

namespace {

using kvbtest::JobText;

class MonthEndRunTest : public kvbtest::ClosingTest {
protected:
    void SetUp() override
    {
        ClosingTest::SetUp();
        kvb::LoadClassesAux(db);
        reports.ledger = [](int month, bool onePerPage) {
            return page(QStringLiteral("GRAND-LIVRE %1 %2").arg(month).arg(onePerPage));
        };
        reports.balance = [this](int type, int month) {
            balances << type;
            return page(QStringLiteral("BALANCE %1 %2").arg(type).arg(month));
        };
    }

    void TearDown() override
    {
        kvb::SetClassesAux({});
        ClosingTest::TearDown();
    }

    static bool page(const QString& text)
    {
        kvb::NewPrintPage();
        kvb::PrintJobText({10, 10, 300, 20}, text, kvb::PrintJobAlign::Left);
        kvb::EndPrintPage();
        return true;
    }

    static QStringList bookmarks()
    {
        const QString ini = kvb::PrintJobIniPath(kvb::PrintJobEngine().JobPath);
        const int count = platform::GetPrivateProfileString("JOB", "COUNT", "0", ini).toInt();
        QStringList found;
        for (int n = 1; n <= count; ++n)
            found << platform::GetPrivateProfileString("JOB", QStringLiteral("SECTION%1").arg(n), "", ini)
                         .replace(u'\t', u'@');
        return found;
    }

    QStringList printed() const
    {
        QStringList order;
        for (const JobText& t : texts(kvb::PrintJobEngine().JobPath))
            order << QStringLiteral("%1:%2").arg(t.page).arg(t.text);
        return order;
    }

    kvb::MonthEndReports reports;
    QList<int> balances;
};

TEST_F(MonthEndRunTest, TheMandatoryDocumentsOfTheMonthInOneJob)
{
    kvb::MonthEndChoices choices = kvb::MonthEndChoicesAtOpening(QString());
    choices.month = 1;
    choices.onePerPage = true;
    ASSERT_TRUE(kvb::RunMonthEndPrints(choices, "Editions de fin de mois...", reports));
    EXPECT_EQ(windows.titles, QStringList{"Editions de fin de mois..."});
    EXPECT_EQ(windows.saved, 1);
    EXPECT_EQ(printed(), (QStringList{"1:GRAND-LIVRE 2 1", "2:BALANCE 1 2", "3:BALANCE 2 2", "4:BALANCE 3 2"}));
    EXPECT_EQ(bookmarks(), (QStringList{"Grand-livre des comptes généraux du mois@1", "Balance des comptes généraux@2",
                                        "Balance des comptes 4110@3", "Balance des comptes 4112@4"}));
}

TEST_F(MonthEndRunTest, AFailingClassStopsTheWalkAndTheJobGoesNowhere)
{
    reports.balance = [this](int type, int) {
        balances << type;
        return type != 2;
    };
    kvb::MonthEndChoices choices;
    choices.documents[kvb::monthenddoc::GeneralBalance] = true;
    choices.documents[kvb::monthenddoc::ClassBalances] = true;
    EXPECT_FALSE(kvb::RunMonthEndPrints(choices, "Editions de fin de mois...", reports));
    EXPECT_EQ(balances, (QList<int>{1, 2})) << "the third class is not tried";
    EXPECT_EQ(windows.saved, 0);

    // Cancelled at the print dialog: nothing is printed.
    windows.answer = QStringLiteral("2");
    balances.clear();
    EXPECT_FALSE(kvb::RunMonthEndPrints(choices, "Editions de fin de mois...", reports));
    EXPECT_TRUE(balances.isEmpty());
}

TEST_F(MonthEndRunTest, TheVatAidAndTheStampStatisticsOfTheMonth)
{
    kvb::MonthEndChoices choices;
    choices.month = 1;
    choices.documents[kvb::monthenddoc::StampStatistics] = true;
    choices.documents[kvb::monthenddoc::VatAid] = true;
    ASSERT_TRUE(kvb::RunMonthEndPrints(choices, "Editions de fin de mois...", reports));
    // No stamp in February: that section prints nothing; the aid prints its recap at least.
    EXPECT_TRUE(printed().contains(QStringLiteral("1:TVA Déductible : FÉVRIER"))) << printed().join(u'\n').toStdString();
    EXPECT_TRUE(bookmarks().contains(QStringLiteral("Aide à la déclaration TVA@1")));
}

TEST_F(MonthEndRunTest, TheFeeSurveyOfTheMonthsQuarterJoinsTheBatch)
{
    kvbtest::QuestionScript questions;
    questions.SetItems("Combo1(1)", {"Trimestre n°1", "Trimestre n°2", "Trimestre n°3", "Trimestre n°4"});
    questions.Answer(6, 1, {{"Combo1(1)", "Trimestre n°2"}, {"Text1(13)", "4"}, {"Text1(14)", "1"}}, {{"Option1(1)", true}});
    kvb::MonthEndChoices choices;
    choices.month = 5;
    choices.documents[kvb::monthenddoc::FeeSurvey] = true;
    ASSERT_TRUE(kvb::RunMonthEndPrints(choices, "Editions de fin de mois...", reports));
    EXPECT_EQ(questions.LastShown().listIndexes.value("Combo1(1)"), 1) << "June proposes the second quarter";
    EXPECT_EQ(windows.titles, QStringList{"Editions de fin de mois..."}) << "one print dialog for the batch";
    EXPECT_TRUE(printed().contains(QStringLiteral("1:Période du : 01.01.2026 au 30.06.2026")));
    EXPECT_TRUE(printed().contains(QStringLiteral("2:Les ventes immobilières")));
    EXPECT_EQ(bookmarks(), QStringList{"Statistique des émoluments (CSN)@1"});

    // Its options come before the print dialog: refused, no dialog and nothing printed.
    windows.titles.clear();
    questions.Answer(6, 0);
    EXPECT_FALSE(kvb::RunMonthEndPrints(choices, "Editions de fin de mois...", reports));
    EXPECT_TRUE(windows.titles.isEmpty());
}

TEST_F(MonthEndRunTest, TheMenuEntryAsksTheMonthAndKeepsTheChoices)
{
    kvb::MenuCommands commands;
    kvb::closing::RegisterMenuCommands(commands);
    kvb::WritePref(kvb::Pref(212), "/5=1//CHECK2=1/");
    int checked = 0;
    kvbtest::WhenShownModal<kvb::DClotM>([&checked](kvb::DClotM& dialog) {
        EXPECT_EQ(dialog.Caption(), "Editions mensuelles");
        EXPECT_EQ(dialog.Combo1->count(), 3);
        EXPECT_EQ(dialog.Combo1->currentText(), "Mars");
        EXPECT_FALSE(dialog.Check1[0].isEnabled());
        EXPECT_TRUE(dialog.Check1[0].isChecked());
        EXPECT_TRUE(dialog.Check1[5].isChecked());
        EXPECT_TRUE(dialog.Check1[7].isEnabled());
        EXPECT_TRUE(dialog.Check2->isChecked());
        EXPECT_TRUE(dialog.Check1[3].isHidden());
        ++checked;
        // February: no question about the month's entries. "Annuler" keeps the boxes too.
        dialog.Check1[5].setChecked(false);
        dialog.Combo1->setCurrentIndex(1);
        dialog.Command1[1].click();
    });
    EXPECT_TRUE(commands.Run("MenuEtat", 2));
    EXPECT_EQ(checked, 1);
    EXPECT_TRUE(windows.titles.isEmpty());
    EXPECT_EQ(kvb::ReadPref(kvb::Pref(212)), "/0=1//1=1//2=1//3=0//4=0//5=0//6=0//7=0//8=0//9=0//10=0//11=1//CHECK2=1/");

    // "Ok" on the last month asks about its entries; "Non" turns it into "Annuler".
    dialogs.AnswerMsgBox(platform::ui::vbNo, "Etes-vous sûr d'avoir bien comptabilisé toutes les écritures du mois "
                                             "(paie, écriture modèles...) ?");
    kvbtest::WhenShownModal<kvb::DClotM>([](kvb::DClotM& dialog) { dialog.Command1[0].click(); });
    EXPECT_TRUE(commands.Run("MenuEtat", 2));
    EXPECT_TRUE(windows.titles.isEmpty());
    EXPECT_EQ(platform::ui::FindForm<kvb::DClotM>(), nullptr);

    // "Oui": the ledger and the balances of March to PDF.
    post(1, QDate(2026, 3, 2), "12", {{client, 100, "REMISE DUPONT"}});
    dialogs.AnswerMsgBox(platform::ui::vbYes, "Etes-vous sûr d'avoir bien comptabilisé toutes les écritures du mois "
                                              "(paie, écriture modèles...) ?");
    kvbtest::WhenShownModal<kvb::DClotM>([](kvb::DClotM& dialog) { dialog.Command1[0].click(); });
    EXPECT_TRUE(commands.Run("MenuEtat", 2));
    EXPECT_EQ(windows.titles, QStringList{"Editions de fin de mois..."});
    EXPECT_EQ(windows.saved, 1);
    const QStringList marks = bookmarks();
    ASSERT_EQ(marks.size(), 4) << marks.join(" | ").toStdString();
    EXPECT_TRUE(marks[0].startsWith("Grand-livre des comptes généraux du mois@"));
    EXPECT_TRUE(marks[3].startsWith("Balance des comptes 4112@"));
}

TEST_F(MonthEndRunTest, ATickedConjunctureBoxBringsTheFormUpAfterThePrintsOnTheSameMonth)
{
    kvb::MenuCommands commands;
    kvb::closing::RegisterMenuCommands(commands);
    post(1, QDate(2026, 3, 2), "12", {{client, 100, "REMISE DUPONT"}});
    dialogs.AnswerMsgBox(platform::ui::vbYes, "Etes-vous sûr d'avoir bien comptabilisé toutes les écritures du mois "
                                              "(paie, écriture modèles...) ?");
    kvbtest::WhenShownModal<kvb::DClotM>([](kvb::DClotM& dialog) {
        // The box is hidden and never checked by the dialog itself: the test ticks it.
        EXPECT_TRUE(dialog.Check1[3].isHidden());
        EXPECT_FALSE(dialog.Check1[3].isChecked());
        dialog.Check1[3].setChecked(true);
        dialog.Command1[0].click();
    });
    QString month;
    kvbtest::WhenShownModal<kvb::FFormulCSN>([&month](kvb::FFormulCSN& form) {
        month = form.Combo1->currentText();
        form.CmdFermer->click();
    });
    EXPECT_TRUE(commands.Run("MenuEtat", 2));
    EXPECT_EQ(windows.titles, QStringList{"Editions de fin de mois..."});
    EXPECT_TRUE(month.startsWith("Mars")) << month.toStdString();
    EXPECT_EQ(platform::ui::FindForm<kvb::FFormulCSN>(), nullptr);
}

} // namespace
