// The IFU history window from the prints menu on a month of levies: the grids filled, a
// beneficiary chosen, an account found, the summary and the 2777 aid printed, and the road by
// which the entry window reaches the window for a month.
#include "core/settings/officefolders.h"
#include "declarations/ui/declarationsmenucommands.h"
#include "declarations/ui/ifu/fhistoifu.h"
#include "declarations/ui/ifu/ifuofficeparams.h"
#include "entry/levies/ifuhistorylink.h"
#include "print/job/format/printjobplayer.h"
#include "print/job/printjobstate.h"
#include "print/layout/reportheaderentryno.h"
#include "print/output/outputwindows.h"
#include "tests/declarations/pdfoutput.h"
#include "platform/ui/windows/forms.h"
#include "tests/declarations/ifu/ifuhistoryfixture.h"
#include "tests/print/printjobfixture.h"

#include <QMdiArea>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class FHistoIfuTest : public kvbtest::IfuHistoryTest {
protected:
    void SetUp() override
    {
        IfuHistoryTest::SetUp();
        kvbtest::StartPrintEngine(path(QStringLiteral("work")));
        kvb::InstallOutputWindows(&output);
        kvb::InstallReportLastEntryNo([](const QString&, platform::db::Database) { return qint32(1); });
        kvb::InitOfficeFolders();
        kvb::WritePref(kvb::Pref::DateComptable, QStringLiteral("15/03/2024"));
        // The administrator's profile holds every right, the fiscal data's included.
        kvb::CurrentUser().PROFIL = 99;
        area.show();
        kvb::declarations::RegisterMenuCommands(commands, [this] { return &area; });
        martin = benef("MARTIN", "PAUL");
        durand = benef("DURAND", "ANNE");
        usual(martin, QDate(2024, 2, 10), 5);
        levy({.benef = durand, .date = QDate(2024, 2, 11), .noEcr = 6, .interet = 50, .assiette = 50, .prel1 = 6.4, .prel2 = 8.6,
              .components = {4.6, 0.25, 3.75}, .snapshot = "IFU_STATUT=0\tIFU_NOM=DURAND\tIFU_PREN=ANNE", .numCpt = client2});
        usual(martin, QDate(2024, 2, 12), 7);
        // A simulation's row is thrown away as the window opens.
        levy({.benef = martin, .date = QDate(2024, 2, 13), .interet = 1, .assiette = 1});
        db.Execute("UPDATE IFU_IMPOT SET SIMULATION=1 WHERE ECR_NOECR=1");
        db.Execute("INSERT INTO IFU_VRT (DATE, MT) VALUES (?, 45)", {QDate(2024, 2, 1)});
    }

    void TearDown() override
    {
        if (auto* open = platform::ui::FindForm<kvb::FHistoIFU>())
            open->Unload();
        kvb::InstallIfuHistoryLink({});
        kvb::InstallIfuOfficeParams({});
        kvb::InstallOutputWindows(nullptr);
        kvb::InstallReportLastEntryNo(nullptr);
        kvbtest::StopPrintEngine();
        IfuHistoryTest::TearDown();
    }

    kvb::FHistoIFU& opened()
    {
        EXPECT_TRUE(commands.Run("MenuEtat", 28));
        kvb::FHistoIFU* window = platform::ui::FindForm<kvb::FHistoIFU>();
        EXPECT_NE(window, nullptr);
        return *window;
    }

    QMdiArea area;
    kvb::MenuCommands commands;
    kvbtest::PdfOutput output;
    qint32 martin = 0, durand = 0;
};

TEST_F(FHistoIfuTest, TheMonthFromTheMenu)
{
    kvb::FHistoIFU& window = opened();
    EXPECT_EQ(window.Caption(), "Prélèvements sur intérêts et Déclarations IFU...");
    EXPECT_EQ(number("SELECT COUNT(*) FROM IFU_IMPOT WHERE SIMULATION=1"), 0);
    EXPECT_EQ(window.Combo1->currentText(), "03/2024");
    EXPECT_EQ(window.Combo3->currentText(), "2024");
    window.SelectMois("02/2024");
    EXPECT_EQ(window.SSDBGrid1->rowCount(), 3);
    EXPECT_EQ(window.SSDBGrid1->item(0, 9)->text(), "100,00 * 12,8% = 12,80");
    EXPECT_EQ(window.SSDBGrid2->rowCount(), 2);
    EXPECT_EQ(window.SSDBGrid2->item(0, 2)->text(), "MARTIN PAUL");
    EXPECT_EQ(window.lTot2777->text(), "75,00");
    EXPECT_EQ(window.lTot2777_1->text(), "43,00");
    EXPECT_EQ(window.lTot2777_2->text(), "32,00");
    EXPECT_EQ(window.SSDBGrid3->rowCount(), 2) << "the first beneficiary's lines";
    EXPECT_EQ(window.lTotBrut->text(), "200,00");

    window.SSTab1->setCurrentIndex(1);
    EXPECT_TRUE(window.lTotBrut->isVisible());
    EXPECT_EQ(window.Combo2[1].currentIndex(), 1) << "tab 1 searches beneficiaries once first shown";
    window.SSDBGrid2->setCurrentCell(1, 2);
    EXPECT_EQ(window.SSDBGrid3->rowCount(), 1);
    EXPECT_EQ(window.lTotNet->text(), "35,00");
    EXPECT_TRUE(window.Text2->toPlainText().startsWith("FICHE HISTORISEE : 11/02/2024 - Ecr. 000006\nBénéficiaire : DURAND ANNE"))
        << window.Text2->toPlainText().toStdString();
    window.SSTab1->setCurrentIndex(0);
    EXPECT_FALSE(window.lTotBrut->isVisible());
}

TEST_F(FHistoIfuTest, AnAccountFoundByItsName)
{
    kvb::FHistoIFU& window = opened();
    window.SelectMois("02/2024");
    window.Text3[0].setText("DURAND");
    QString message;
    EXPECT_TRUE(window.ValidControl(0, message));
    EXPECT_EQ(window.Text3[0].text(), "4110-000124 DURAND");
    EXPECT_EQ(window.AccountTarget(), client2);
    EXPECT_EQ(window.SSDBGrid1->currentRow(), 1);
    dialogs.AnswerMsgBox(platform::ui::vbOK, "La fin de la liste est atteinte !");
    window.Command2_Click(4);
    EXPECT_EQ(window.SSDBGrid1->currentRow(), 1) << "the only match stays selected";
    EXPECT_EQ(window.AccountTarget(), client2);
    window.Text3[0].setText("X");
    EXPECT_EQ(window.AccountTarget(), 0) << "a change of the text forgets the target";
}

TEST_F(FHistoIfuTest, AccountsOnTheBeneficiaryTabAndTheSearchBox)
{
    kvb::FHistoIFU& window = opened();
    window.SelectMois("02/2024");
    window.SSTab1->setCurrentIndex(1);
    window.Combo2[1].setCurrentIndex(0);
    window.Text3[1].setText("DURAND");
    QString message;
    EXPECT_TRUE(window.ValidControl(1, message));
    EXPECT_EQ(window.SSDBGrid2->currentRow(), 1) << "the beneficiary whose accounts hold it";
    EXPECT_EQ(window.SSDBGrid3->rowCount(), 1);
    window.Text3[1].clear();
    window.Command2_Click(0);
    EXPECT_TRUE(window.Text3[1].text().isEmpty()) << "an empty box is only given the focus";
    QTest::keyClicks(&window.Text3[1], "dur");
    EXPECT_EQ(window.Text3[1].text(), "DUR");
}

TEST_F(FHistoIfuTest, TabsAndCaptionsByYearAndVintage)
{
    struct Case {
        const char* date;
        const char* vintage;
        bool tab3, tab4;
        const char* command1;
    };
    const Case cases[] = {
        {"15/03/2015", "[2777]\r\nMILLESIME=2017\r\n", true, false, "Déclaration mensuelle '2777'..."},
        {"15/03/2016", "[2777]\r\nMILLESIME=2018\r\n", false, true, "Imprimer l'aide à la télédéclaration 2777..."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.date);
        kvb::WritePref(kvb::Pref::DateComptable, c.date);
        makeFile("data/ANX/IFU/IFU.TXT", c.vintage);
        kvb::FHistoIFU& window = opened();
        EXPECT_EQ(window.SSTab1->isTabVisible(3), c.tab3);
        EXPECT_EQ(window.SSTab1->isTabVisible(4), c.tab4);
        EXPECT_EQ(window.Command1->text(), QString::fromUtf8(c.command1));
        EXPECT_EQ(window.Check1->isHidden(), c.tab4) << "the cheque payment goes with the paper form";
        window.Unload();
    }
}

TEST_F(FHistoIfuTest, SummaryAndAidPrinted)
{
    kvb::FHistoIFU& window = opened();
    window.SelectMois("02/2024");
    window.Command9->click();
    window.Check1->setChecked(true);
    window.Command1->click();
    EXPECT_EQ(output.titles, QStringList({"PRELEVEMENTS S/INTERETS", "Déclaration mensuelle 2777"}));
    EXPECT_EQ(output.pdfs, 2);
    EXPECT_EQ(number("SELECT VRTCHQ FROM IFU_VRT"), 101);
}

TEST_F(FHistoIfuTest, TheEntryWindowsRoadToTheMonthsAid)
{
    const kvb::IfuHistoryLink& link = kvb::InstalledIfuHistoryLink();
    ASSERT_TRUE(link.selectMonth && link.print2777);
    EXPECT_TRUE(link.selectMonth("02/2024"));
    kvb::FHistoIFU* window = platform::ui::FindForm<kvb::FHistoIFU>();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->SSDBGrid2->rowCount(), 2);
    window->Unload();
    link.print2777("02/2024");
    EXPECT_EQ(output.titles, QStringList({"Déclaration mensuelle 2777"}));
    EXPECT_EQ(platform::ui::FindForm<kvb::FHistoIFU>(), nullptr) << "the aid closes the window";
    EXPECT_EQ(number("SELECT VRTCHQ FROM IFU_VRT"), 100);
}

TEST_F(FHistoIfuTest, AMonthNotListedDoesNothing)
{
    kvb::FHistoIFU& window = opened();
    window.do2777("05/2030");
    EXPECT_NE(platform::ui::FindForm<kvb::FHistoIFU>(), nullptr);
    EXPECT_TRUE(output.titles.isEmpty());
}

} // namespace
